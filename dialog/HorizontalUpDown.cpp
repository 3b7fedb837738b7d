/*
 * Turns arrow clicks and the buddy edit's Up and Down keys into one signal, stepped. An event
 * filter on the buddy supplies the keys and tells when the buddy is enabled or disabled, which the
 * arrows then copy. The buddy is not owned and may be destroyed first.
 */
#include "HorizontalUpDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace ostrel {

HorizontalUpDown::HorizontalUpDown(QWidget* parent)
    : QWidget(parent),
      leftArrow(MakeArrow(Qt::LeftArrow, kDecreasingDelta)),
      rightArrow(MakeArrow(Qt::RightArrow, kIncreasingDelta)) {
    setFocusPolicy(Qt::NoFocus);
}

QToolButton* HorizontalUpDown::MakeArrow(Qt::ArrowType arrow, int delta) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Auto-repeat emits clicked again and again while the arrow is held, so each repeat is a step.
    connect(button, &QToolButton::clicked, this, [this, delta] { emit stepped(delta); });
    return button;
}

void HorizontalUpDown::SetBuddy(QLineEdit* edit) {
    // The old buddy is unhooked first, so setting the same edit twice leaves one filter and one
    // connection; null just detaches.
    if (buddy) {
        buddy->removeEventFilter(this);
        disconnect(buddy, &QObject::destroyed, this, nullptr);
    }
    buddy = edit;
    if (buddy) {
        buddy->installEventFilter(this);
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
    const bool active = !buddy || buddy->isEnabled();
    leftArrow->setEnabled(active);
    rightArrow->setEnabled(active);
}

bool HorizontalUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy) {
        if (event->type() == QEvent::EnabledChange) FollowBuddyEnabled();
        if (event->type() == QEvent::KeyPress &&
            StepFromBuddyKey(static_cast<QKeyEvent*>(event)->key())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool HorizontalUpDown::StepFromBuddyKey(int key) {
    // Up and Down are consumed even while inactive, when they step nothing; other keys go on to
    // the edit.
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    if (IsActive()) emit stepped(key == Qt::Key_Up ? kIncreasingDelta : kDecreasingDelta);
    return true;
}

void HorizontalUpDown::resizeEvent(QResizeEvent* /*event*/) {
    // The right arrow takes the odd pixel: a width of 33 gives 16 and 17.
    const int half = width() / 2;
    leftArrow->setGeometry(0, 0, half, height());
    rightArrow->setGeometry(half, 0, width() - half, height());
}

}  // namespace ostrel
