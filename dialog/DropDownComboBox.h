#pragma once

#include <QComboBox>

namespace ostrel {

// A non-editable drop-down list that knows whether its list is open.
class DropDownComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownComboBox(QWidget* parent = nullptr);

    bool IsDroppedDown() const { return droppedDown; }

    void showPopup() override;
    void hidePopup() override;

private:
    bool droppedDown = false;
};

}  // namespace ostrel
