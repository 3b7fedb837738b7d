#pragma once

#include <QLabel>
#include <QStringList>

namespace ostrel {

// A static text as dialogs draw it: top-aligned, broken into lines at spaces only (a unit such
// as "(kgf/cm²)" or "сброс/колонка" stays whole; a word wider than the whole line is broken
// where it must), each line break in the text kept, tabs expanded to stops every eight average
// characters, clipped to its rectangle.
class StaticText : public QLabel {
    Q_OBJECT

public:
    StaticText(Qt::Alignment horizontal, qreal tabStop, QWidget* parent = nullptr);

    // The lines drawn, top to bottom, for the current text, font and width.
    QStringList WrappedLines() const;
    // The width of one drawn line, tabs expanded.
    qreal LineWidth(const QString& line) const;
    // The distance from one drawn line to the next.
    qreal LineHeight() const;
    qreal TabStopDistance() const { return tabStop; }
    // How far the face's descenders reach below the descent it states, in whole pixels: the
    // room a label needs below its last line beyond the line height.
    int DescenderOverhang() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void WrapParagraph(const QString& paragraph, qreal width, QStringList& lines) const;
    void BreakWord(QString word, qreal width, QStringList& lines) const;

    qreal tabStop;
};

}  // namespace ostrel
