#pragma once

#include <QTableWidget>

namespace ostrel {

// A read-only table of texts whose rows the user can copy: Ctrl+C puts the column titles and the
// selected rows, or every row when none is selected, on the clipboard as tab-separated lines
// that a spreadsheet pastes into cells.
class CopyableTable : public QTableWidget {
    Q_OBJECT

public:
    explicit CopyableTable(int columns, QWidget* parent = nullptr);

    // What Ctrl+C copies now.
    QString CopiedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ostrel
