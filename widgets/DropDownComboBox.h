#pragma once

#include <QComboBox>

namespace ostrel {

// A drop-down list that can tell whether its list is open.
class DropDownComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownComboBox(QWidget* parent = nullptr);

    // Read from the list's window, which also closes without hidePopup (a click elsewhere).
    bool IsDroppedDown() const;
};

}  // namespace ostrel
