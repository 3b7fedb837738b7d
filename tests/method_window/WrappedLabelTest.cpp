// The warnings' label answers for its size as the standard label does, and for the text it
// shows now.
#include "method_window/WrappedLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <vector>

namespace ostrel {
namespace {

const char* const kTexts[] = {
    "",
    "One short line",
    "Постоянное давление: средняя скорость до 44.0 см/с выше оптимального диапазона газа "
    "«Гелий», 16–38 см/с\nПостоянный поток: средняя скорость до 61.7 см/с выше оптимального "
    "диапазона газа «Гелий», 16–38 см/с",
    "Constant pressure: inlet pressure up to 700.0 kPa above the instrument's limit, 689.5 kPa",
    "a-word-far-longer-than-any-other-in-this-text short\n\nafter an empty line",
};

// Every width from none to past the widest paragraph, in the window's font and in one of a
// fractional size, where rounding would show.
TEST(WrappedLabelTest, AnswersAsTheStandardLabel) {
    QFont fractional = QApplication::font();
    fractional.setPointSizeF(fractional.pointSizeF() * 1.37);
    for (const QFont& font : {QApplication::font(), fractional}) {
        for (const char* text : kTexts) {
            SCOPED_TRACE(text);
            QLabel standard(QString::fromUtf8(text));
            standard.setFont(font);
            standard.setWordWrap(true);
            standard.setAlignment(Qt::AlignLeft | Qt::AlignTop);
            WrappedLabel wrapped;
            wrapped.setFont(font);
            wrapped.setText(QString::fromUtf8(text));
            wrapped.setAlignment(Qt::AlignLeft | Qt::AlignTop);
            EXPECT_EQ(wrapped.minimumSizeHint(), standard.minimumSizeHint());
            EXPECT_EQ(wrapped.sizeHint(), standard.sizeHint());
            std::vector<int> widths{2000, 5000, QWIDGETSIZE_MAX};
            for (int width = 0; width < 1400; ++width) widths.push_back(width);
            for (const int width : widths) {
                ASSERT_EQ(wrapped.heightForWidth(width), standard.heightForWidth(width)) << width;
            }
        }
    }
}

QImage Painted(QLabel& label, const QString& text, QSize size) {
    label.setStyleSheet(QStringLiteral("color: #8a5a00"));
    label.setAutoFillBackground(true);
    label.setText(text);
    label.resize(size);
    return label.grab().toImage();
}

// The same pixels as the standard label, wide enough for a line per paragraph or not, as tall as
// its text or taller, in the warnings' colour.
TEST(WrappedLabelTest, PaintsAsTheStandardLabel) {
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        QLabel standard;
        standard.setWordWrap(true);
        standard.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        WrappedLabel wrapped;
        const QString shown = QString::fromUtf8(text);
        for (const QSize size :
             {QSize(1400, 60), QSize(900, 40), QSize(300, 120), QSize(60, 200)}) {
            EXPECT_EQ(Painted(wrapped, shown, size), Painted(standard, shown, size))
                << size.width();
        }
    }
}

// What the check above stands on: another text shows.
TEST(WrappedLabelTest, AnotherTextIsSeen) {
    QLabel standard;
    standard.setWordWrap(true);
    standard.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WrappedLabel wrapped;
    EXPECT_NE(Painted(wrapped, "44.0 см/с", QSize(400, 40)),
              Painted(standard, "43.9 см/с", QSize(400, 40)));
}

// Its answers kept for one text are never those of the next.
TEST(WrappedLabelTest, AnswersForTheTextShownNow) {
    WrappedLabel label;
    label.setText("one line");
    const int oneLine = label.heightForWidth(300);
    const QSize narrowest = label.minimumSizeHint();
    label.setText("one line\nand\nthree more\nlines");
    EXPECT_GT(label.heightForWidth(300), oneLine);
    EXPECT_GT(label.minimumSizeHint().height(), narrowest.height());
    label.setText("one line");
    EXPECT_EQ(label.heightForWidth(300), oneLine);
    QFont larger = label.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    label.setFont(larger);
    EXPECT_GT(label.heightForWidth(300), oneLine);
    EXPECT_GT(label.minimumSizeHint().width(), narrowest.width());
}

}  // namespace
}  // namespace ostrel
