#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <chrono>
#include <functional>

class QLineEdit;

class QToolButton;

namespace ostrel {

// A horizontal up-down: two arrow buttons side by side, the increasing one on the right.
// It keeps no position; every arrow press reports the signed step it proposes: -1 for the
// right arrow, +1 for the left one. A held arrow repeats and speeds up as the platform's
// default acceleration does: one step at a time at first, five from two seconds on, twenty
// from five seconds on, each repeat reported as one delta of that size. The Up and Down keys
// pressed in its buddy edit act as the right and the left arrow. While the buddy is disabled
// the arrows are drawn disabled and ignore clicks.
class HorizontalUpDown : public QWidget {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::milliseconds()>;

    static constexpr int kIncreasingDelta = -1;
    static constexpr int kDecreasingDelta = 1;
    static constexpr std::chrono::milliseconds kRepeatDelay{500};
    static constexpr std::chrono::milliseconds kRepeatInterval{50};

    explicit HorizontalUpDown(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* edit);
    QLineEdit* Buddy() const;
    bool IsActive() const;

    QToolButton* DecreasingArrow() const { return leftArrow; }
    QToolButton* IncreasingArrow() const { return rightArrow; }

    // The time a held arrow has been down is read from clock (a steady clock by default).
    void SetClock(Clock clock);
    // Whether a held arrow is repeating, and the id of its timer while it is.
    bool IsRepeating() const { return repeatTimer.isActive(); }
    int RepeatTimerId() const { return repeatTimer.timerId(); }

signals:
    void stepped(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QToolButton* MakeArrow(Qt::ArrowType arrow, int delta);
    void OnArrowPressed(int delta);
    void OnArrowReleased();
    void OnRepeat();
    void FollowBuddyEnabled();
    bool StepFromBuddyKey(int key);

    QToolButton* leftArrow;
    QToolButton* rightArrow;
    QWidget* buddy = nullptr;  // seen as a plain widget: its events reach us while it dies
    Clock clock;
    QBasicTimer repeatTimer;
    QToolButton* heldArrow = nullptr;
    int heldDelta = 0;
    std::chrono::milliseconds pressedAt{0};
};

}  // namespace ostrel
