#pragma once

#include <QObject>
#include <QWidget>

namespace ostrel {

// Keeps a widget at most a share of another's width (its row's), whatever its size hint asks:
// a table as wide as its columns beside a plot that keeps the most of a narrow window.
class WidthShare : public QObject {
public:
    WidthShare(QWidget* row, QWidget* kept, int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* row;
    QWidget* kept;
    int percent;
};

}  // namespace ostrel
