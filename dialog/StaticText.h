#pragma once

#include <QLabel>

namespace ostrel {

// A static text as dialogs draw it: top-aligned, wrapped at word boundaries, tabs expanded to
// stops every eight average characters, clipped to its rectangle.
class StaticText : public QLabel {
    Q_OBJECT

public:
    StaticText(Qt::Alignment horizontal, qreal tabStop, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal tabStop;
};

}  // namespace ostrel
