/*
 * Keeps Tab and arrow keys working on a button group as a whole. Whenever a button's check state
 * changes, the Tab stops of all group members are set anew from their checked states, and an arrow
 * key moves focus and check together. The order walked is that in which the buttons were added to
 * the group.
 */
#include "DialogRadioButton.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace ostrel {

DialogRadioButton::DialogRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
    setAutoExclusive(false);  // its button group decides
}

void DialogRadioButton::checkStateSet() {
    QRadioButton::checkStateSet();
    MakeCheckedButtonTheTabStop();
}

// Needed beside checkStateSet, which Qt does not call for a change made from within
// nextCheckState, as on a click.
void DialogRadioButton::nextCheckState() {
    QRadioButton::nextCheckState();
    MakeCheckedButtonTheTabStop();
}

// Program checks included: the group is reachable by Tab from the start.
void DialogRadioButton::MakeCheckedButtonTheTabStop() {
    const QList<QAbstractButton*> members =
        group() ? group()->buttons() : QList<QAbstractButton*>{this};
    for (QAbstractButton* member : members) {
        const Qt::FocusPolicy policy = member->focusPolicy();
        // Only the Tab bit changes, so focus by click stays as it was set.
        member->setFocusPolicy(member->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                   : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void DialogRadioButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            MoveWithinGroup(-1);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            MoveWithinGroup(1);
            return;
        default:
            QRadioButton::keyPressEvent(event);
    }
}

void DialogRadioButton::MoveWithinGroup(int step) {
    if (!group()) return;
    const QList<QAbstractButton*> members = group()->buttons();  // in template order
    const qsizetype count = members.size();
    const qsizetype own = members.indexOf(this);
    for (qsizetype i = 1; i < count; ++i) {
        // Adding count before the second % keeps the index from going negative: from button 0 of
        // 3, step -1 gives (-1 + 3) % 3 = 2. Since i stops below count, the walk never returns to
        // this button, and nothing happens if no other can be used.
        QAbstractButton* next = members.at(((own + step * i) % count + count) % count);
        if (!next->isEnabled() || !next->isVisible()) continue;
        next->setFocus(Qt::OtherFocusReason);
        // click() rather than setChecked(), so that clicked handlers run as for the mouse.
        if (!next->isChecked()) next->click();
        return;
    }
}

}  // namespace ostrel
