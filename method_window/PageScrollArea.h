#pragma once

#include <QScrollArea>

namespace ostrel {

// A tab page that scrolls when the window is smaller than the page, so that a small or scaled
// screen shows all of it rather than clipping it. It asks for the page's whole size, where a
// scroll area would ask for no more than a few dozen lines of text.
class PageScrollArea : public QScrollArea {
public:
    PageScrollArea(QWidget* page, QWidget* parent);

    QSize sizeHint() const override;
};

}  // namespace ostrel
