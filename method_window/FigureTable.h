#pragma once

#include <QTableView>

class QPainter;

namespace ostrel {

// A read-only table of figures that change as the user types, drawn for that: figures from kept
// glyphs, a header that keeps its size, scroll bars that repaint alone, rows as tall as a line of
// figures, and its grid filled rather than stroked (stroking a one-pixel line costs a blend per
// pixel; a whole viewport's grid cost as much as its figures).
class FigureTable : public QTableView {
    Q_OBJECT

public:
    explicit FigureTable(QWidget* parent = nullptr);

    // Tall enough for its titles and a few whole rows, whatever the window's size.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FollowLayoutDirection();
    void CopyRows() const;
    QList<int> RowsToCopy() const;
    void FillGrid(const QRegion& region);
    void FillRowLines(QPainter& painter, const QRect& area, const QColor& color) const;
    void FillColumnLines(QPainter& painter, const QRect& area, const QColor& color) const;
    QColor GridColor() const;
};

}  // namespace ostrel
