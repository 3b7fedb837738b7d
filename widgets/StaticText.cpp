#include "StaticText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace ostrel {

namespace {

// Letters and signs that reach below the baseline, in the scripts the windows are written in.
const QString kDescenders = QStringLiteral("gjpqy()[]{}|,;дрфцщуДЦЩ");

// Enough for the texts of every window; a program that shows more starts the table afresh.
constexpr std::size_t kMaxKeptBreaks = 1024;

}  // namespace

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
    // Breaking the lines measures every word, and each window opened shows the same texts: the
    // breaks are kept for all statics. The font's key and resolution decide its measures.
    using Key = std::tuple<QString, QString, int, qreal, int>;
    static std::map<Key, QStringList> kept;
    const int width = contentsRect().width();
    Key key{text(), font().key(), logicalDpiY(), tabStop, width};
    const auto found = kept.find(key);
    if (found != kept.end()) return found->second;

    QStringList lines;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        WrapParagraph(paragraph, width, lines);
    }
    if (kept.size() >= kMaxKeptBreaks) kept.clear();
    kept.emplace(std::move(key), lines);
    return lines;
}

// Greedy: as many whole words as fit on each line, the spaces at a break dropped.
void StaticText::WrapParagraph(const QString& paragraph, qreal width, QStringList& lines) const {
    QString line;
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
    if (!line.isEmpty() || paragraph.trimmed().isEmpty()) lines << line;
}

// A word too wide for any line: as many characters as fit on each line, at least one.
void StaticText::BreakWord(QString word, qreal width, QStringList& lines) const {
    while (!word.isEmpty()) {
        qsizetype count = 1;
        while (count < word.size() && LineWidth(word.left(count + 1)) <= width) ++count;
        lines << word.left(count);
        word.remove(0, count);
    }
}

void StaticText::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tabStop);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = contentsRect();
    painter.setClipRect(area);
    qreal top = area.top();
    for (const QString& line : WrappedLines()) {
        // Each line gets the whole label below it: a rectangle one line tall would clip the
        // descenders of faces whose glyphs reach below the font's descent.
        painter.drawText(QRectF(area.left(), top, area.width(), area.bottom() + 1 - top), line,
                         option);
        top += LineHeight();
    }
}

int StaticText::DescenderOverhang() const {
    const QFontMetricsF metrics(font());
    const qreal reach = metrics.tightBoundingRect(kDescenders).bottom();
    return std::max(0, static_cast<int>(std::ceil(reach - metrics.descent())));
}

qreal StaticText::LineHeight() const {
    // As dialogs step their lines: ascent and descent, whatever leading the face claims.
    return QFontMetricsF(font()).height();
}

}  // namespace ostrel
