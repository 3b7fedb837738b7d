/*
 * Turns presses on two arrow buttons, and Up and Down in a buddy edit, into stepped signals; it
 * holds no value itself. A press steps once and starts a single timer, which first waits the delay
 * and then repeats at the interval, with larger steps the longer the arrow is held. Release, or
 * the control or its buddy becoming disabled, ends the repeat. The buddy is watched through an
 * event filter, so its enabled state also drives the arrows.
 */
#include "HorizontalUpDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimerEvent>
#include <QToolButton>

namespace ostrel {

namespace {

struct Acceleration {
    std::chrono::milliseconds heldFor;
    int steps;
};

// The platform's default acceleration of a held up-down arrow.
constexpr Acceleration kAccelerations[] = {
    {std::chrono::seconds(0), 1}, {std::chrono::seconds(2), 5}, {std::chrono::seconds(5), 20}};

int StepsAfter(std::chrono::milliseconds heldFor) {
    int steps = 1;
    // The last entry reached wins, so the table must stay in ascending order: 1999 ms gives 1
    // step, 2000 ms gives 5 and 5000 ms gives 20.
    for (const Acceleration& acceleration : kAccelerations) {
        if (heldFor >= acceleration.heldFor) steps = acceleration.steps;
    }
    return steps;
}

std::chrono::milliseconds SteadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

HorizontalUpDown::HorizontalUpDown(QWidget* parent)
    : QWidget(parent),
      leftArrow(MakeArrow(Qt::LeftArrow, kDecreasingDelta)),
      rightArrow(MakeArrow(Qt::RightArrow, kIncreasingDelta)),
      clock(SteadyNow) {
    setFocusPolicy(Qt::NoFocus);
}

QToolButton* HorizontalUpDown::MakeArrow(Qt::ArrowType arrow, int delta) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::pressed, this, [this, delta] { OnArrowPressed(delta); });
    connect(button, &QToolButton::released, this, &HorizontalUpDown::OnArrowReleased);
    return button;
}

// Replaces only the clock that measures how long an arrow is held; the repeats themselves still
// run on a real timer.
void HorizontalUpDown::SetClock(Clock newClock) {
    clock = std::move(newClock);
}

// The first step comes with the press, as on the platform; repeats follow while it is held.
void HorizontalUpDown::OnArrowPressed(int delta) {
    heldArrow = delta == kIncreasingDelta ? rightArrow : leftArrow;
    heldDelta = delta;
    pressedAt = clock();
    repeatTimer.start(static_cast<int>(kRepeatDelay.count()), this);
    emit stepped(delta);
}

void HorizontalUpDown::OnArrowReleased() {
    repeatTimer.stop();
    heldArrow = nullptr;
}

void HorizontalUpDown::timerEvent(QTimerEvent* event) {
    // Timers other than the repeat timer belong to the base class.
    if (!repeatTimer.isActive() || event->timerId() != repeatTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    OnRepeat();
}

void HorizontalUpDown::OnRepeat() {
    // Checked on each repeat, since the control or its buddy may be disabled while the arrow is
    // held.
    if (!heldArrow || !IsActive()) {
        OnArrowReleased();
        return;
    }
    // Restarted before the signal, so a slot that leads to a release can still stop it, and before
    // the return below, so the repeat survives the pointer leaving the arrow.
    repeatTimer.start(static_cast<int>(kRepeatInterval.count()), this);
    // The pointer slid off the arrow: the repeat waits until it comes back.
    if (!heldArrow->isDown()) return;
    // Time spent off the arrow counts too, as pressedAt is set only by the press.
    emit stepped(heldDelta * StepsAfter(clock() - pressedAt));
}

void HorizontalUpDown::SetBuddy(QLineEdit* edit) {
    // The former buddy is unhooked first, so its keys no longer step this control; a null edit
    // just detaches.
    if (buddy) {
        buddy->removeEventFilter(this);
        disconnect(buddy, &QObject::destroyed, this, nullptr);
    }
    buddy = edit;
    if (buddy) {
        buddy->installEventFilter(this);
        // Clears the pointer when the edit is destroyed first; from then on the control acts as
        // one without a buddy.
        connect(buddy, &QObject::destroyed, this, [this] { buddy = nullptr; });
    }
    FollowBuddyEnabled();
}

QLineEdit* HorizontalUpDown::Buddy() const {
    return qobject_cast<QLineEdit*>(buddy);
}

bool HorizontalUpDown::IsActive() const {
    return isEnabled() && (!buddy || buddy->isEnabled());
}

void HorizontalUpDown::FollowBuddyEnabled() {
    // Looks at the buddy alone: Qt already disables the arrows along with this widget, their
    // parent.
    const bool active = !buddy || buddy->isEnabled();
    leftArrow->setEnabled(active);
    rightArrow->setEnabled(active);
}

bool HorizontalUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy) {
        // The change is only observed; the event still reaches the edit.
        if (event->type() == QEvent::EnabledChange) FollowBuddyEnabled();
        if (event->type() == QEvent::KeyPress &&
            StepFromBuddyKey(static_cast<QKeyEvent*>(event)->key())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool HorizontalUpDown::StepFromBuddyKey(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    if (IsActive()) emit stepped(key == Qt::Key_Up ? kIncreasingDelta : kDecreasingDelta);
    // Up and Down are kept from the edit even while inactive, when they step nothing.
    return true;
}

void HorizontalUpDown::resizeEvent(QResizeEvent* /*event*/) {
    const int half = width() / 2;
    leftArrow->setGeometry(0, 0, half, height());
    // The right arrow takes the odd pixel: a width of 35 splits into 17 and 18.
    rightArrow->setGeometry(half, 0, width() - half, height());
}

}  // namespace ostrel
