#pragma once

#include <QScrollArea>

class QBoxLayout;

namespace ostrel {

// A tab page that scrolls when the window is smaller than the page, so that a small or scaled
// screen shows all of it rather than clipping it. It asks for the page's whole size, where a
// scroll area would ask for no more than a few dozen lines of text. A page laid out side by side
// (a box layout) puts its parts one above the other where they do not fit side by side, so that
// it scrolls only up and down and no part is cut at the right.
class PageScrollArea : public QScrollArea {
public:
    PageScrollArea(QWidget* page, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitDirection();
};

// The least width of a box layout's items side by side, its margins and spacing included.
int SideBySideWidth(const QBoxLayout& layout);

}  // namespace ostrel
