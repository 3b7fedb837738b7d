#pragma once

#include <QWidget>

class QLineEdit;

class QToolButton;

namespace ostrel {

// A horizontal up-down: two arrow buttons side by side, the increasing one on the right.
// It keeps no position; every arrow press (repeated while held) reports the signed step it
// proposes: -1 for the right arrow, +1 for the left one. The Up and Down keys pressed in its
// buddy edit act as the right and the left arrow. While the buddy is disabled the arrows are
// drawn disabled and ignore clicks.
class HorizontalUpDown : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIncreasingDelta = -1;
    static constexpr int kDecreasingDelta = 1;

    explicit HorizontalUpDown(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* edit);
    QLineEdit* Buddy() const;
    bool IsActive() const;

    QToolButton* DecreasingArrow() const { return leftArrow; }
    QToolButton* IncreasingArrow() const { return rightArrow; }

signals:
    void stepped(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* MakeArrow(Qt::ArrowType arrow, int delta);
    void FollowBuddyEnabled();
    bool StepFromBuddyKey(int key);

    QToolButton* leftArrow;
    QToolButton* rightArrow;
    QWidget* buddy = nullptr;  // seen as a plain widget: its events reach us while it dies
};

}  // namespace ostrel
