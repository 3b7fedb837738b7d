/*
 * Wraps and paints a label's plain text itself instead of leaving that to QLabel. Painting asks
 * for the wrapped lines; the text is split at newlines, each paragraph is filled word by word, and
 * a word wider than the line is cut into pieces. The lines are cached with the text, width and
 * font metrics they were made for, so a repaint with none of these changed measures nothing again.
 */
#include "StaticText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace ostrel {

StaticText::StaticText(Qt::Alignment horizontal, qreal tabStop, QWidget* parent)
    : QLabel(parent), tabStop(tabStop) {
    setAlignment(horizontal | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

qreal StaticText::LineWidth(const QString& line) const {
    return QFontMetricsF(font())
        .size(Qt::TextSingleLine | Qt::TextExpandTabs, line, static_cast<int>(tabStop))
        .width();
}

QStringList StaticText::WrappedLines() const {
    const int width = contentsRect().width();
    const QFontMetricsF metrics(font());
    // The tab stop is no part of the key because it is set only in the constructor.
    if (width == wrappedWidth && text() == wrappedText && metrics == wrappedMetrics) {
        return wrappedLines;
    }
    QStringList lines;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        WrapParagraph(paragraph, width, lines);
    }
    wrappedText = text();
    wrappedMetrics = metrics;
    wrappedWidth = width;
    wrappedLines = lines;
    return lines;
}

// Greedy: as many whole words as fit on each line, the spaces at a break dropped.
void StaticText::WrapParagraph(const QString& paragraph, qreal width, QStringList& lines) const {
    // With room for five characters of a fixed-width font, "ab cd efghijk" gives "ab cd", "efghi"
    // and "jk".
    QString line;
    // Skipping empty parts drops leading spaces and turns a run of spaces into one.
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (LineWidth(longer) <= width) {
            line = longer;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line.clear();
        if (LineWidth(word) <= width) {
            line = word;
        } else {
            BreakWord(word, width, lines);
        }
    }
    // A blank paragraph still adds an empty line, so blank lines in the text keep their height.
    if (!line.isEmpty() || paragraph.trimmed().isEmpty()) lines << line;
}

// A word too wide for any line: as many characters as fit on each line, at least one.
void StaticText::BreakWord(QString word, qreal width, QStringList& lines) const {
    while (!word.isEmpty()) {
        // Starting at one character makes every pass shorten the word, so the loop ends even at
        // width 0.
        qsizetype count = 1;
        while (count < word.size() && LineWidth(word.left(count + 1)) <= width) ++count;
        lines << word.left(count);
        word.remove(0, count);
    }
}

void StaticText::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QTextOption option(alignment());
    // The lines are already broken; a second wrap here could push words out of their one-line
    // rectangle.
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tabStop);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = contentsRect();
    painter.setClipRect(area);
    const qreal lineHeight = QFontMetricsF(font()).lineSpacing();
    qreal top = area.top();
    for (const QString& line : WrappedLines()) {
        painter.drawText(QRectF(area.left(), top, area.width(), lineHeight), line, option);
        top += lineHeight;
    }
}

}  // namespace ostrel
