// Every text of the window shows whole in its control's rectangle, with the window's own font,
// in both resource documents, for every gas and every pressure unit.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextOption>

#include "CalculatorWindow.h"
#include "widgets/BandSlider.h"
#include "widgets/StaticText.h"

namespace ostrel {
namespace {

// The least room between a label's text and the channel or thumb of a slider beside it.
constexpr int kSliderGap = 2;

// A line edit leaves this much room at each side of its text, inside the style's contents.
constexpr int kEditTextMargin = 2;

ResourceDocument EnglishModule() {
    QFile file(QStringLiteral(OSTREL_ENGLISH_DOCUMENT));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ResourceDocument::Parse(file.readAll()).value_or(ResourceDocument());
}

QString Describe(const QWidget& widget, const QString& text, const QString& why) {
    return widget.objectName() + " \"" + text + "\": " + why;
}

void CheckStatic(const StaticText& label, QStringList& misfits) {
    const QStringList lines = label.WrappedLines();
    const QString words =
        label.text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).join(' ');
    if (lines.join(' ').simplified() != words) {
        misfits << Describe(label, label.text(), "a word broken: " + lines.join('|'));
    }
    for (const QString& line : lines) {
        if (label.LineWidth(line) > label.contentsRect().width()) {
            misfits << Describe(label, line, "wider than the label");
        }
    }
    const qreal height = lines.size() * label.LineHeight();
    if (height > label.contentsRect().height()) {
        misfits << Describe(label, label.text(),
                            QStringLiteral("%1 lines need %2 px, %3 px tall")
                                .arg(lines.size())
                                .arg(height)
                                .arg(label.contentsRect().height()));
    }
}

// The pixels where two renderings of a widget differ.
QRect DifferingPixels(const QImage& one, const QImage& other) {
    QRect found;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The ink of a label as rendered: the pixels its text changes.
QRect LabelInk(StaticText& label) {
    const QString text = label.text();
    const QImage shown = label.grab().toImage();
    label.setText(QString());
    const QImage blank = label.grab().toImage();
    label.setText(text);
    return DifferingPixels(shown, blank);
}

// The ink of the label's lines with nothing clipped: each line drawn alone where the label puts
// it, in a rectangle reaching far below the label, on a canvas as tall.
QRect UnclippedInk(const StaticText& label) {
    const qreal ratio = label.devicePixelRatioF();
    const QRectF area = label.contentsRect();
    const qreal canvasHeight = label.height() + 4 * label.LineHeight();
    QImage blank((QSizeF(label.width(), canvasHeight) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    blank.setDevicePixelRatio(ratio);
    blank.fill(label.palette().color(label.backgroundRole()));
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(label.foregroundRole()));
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(label.TabStopDistance());
    qreal top = area.top();
    for (const QString& line : label.WrappedLines()) {
        painter.drawText(QRectF(area.left(), top, area.width(), canvasHeight - top), line, option);
        top += label.LineHeight();
    }
    painter.end();
    return DifferingPixels(drawn, blank);
}

// A rectangle of a label's rendering, in its parent's logical pixels.
QRect InParent(const QWidget& label, const QRect& rendered) {
    const qreal ratio = label.devicePixelRatioF();
    return QRectF(QPointF(rendered.topLeft()) / ratio + label.pos(),
                  QSizeF(rendered.size()) / ratio)
        .toAlignedRect();
}

// What a slider draws, its channel and thumb, in its parent's pixels, widened by the gap a
// label's text beside it keeps.
QRect SliderDrawing(BandSlider& slider) {
    const QImage drawn = slider.grab().toImage();
    QImage blank = drawn;
    blank.fill(slider.palette().color(slider.backgroundRole()));
    return InParent(slider, DifferingPixels(drawn, blank)).adjusted(-kSliderGap, 0, kSliderGap, 0);
}

// Where a control hides a label's ink, or the label's text would run into it.
QRect Covering(QWidget& sibling) {
    // Labels draw no background: only another label's ink hides this one's.
    if (auto* otherLabel = qobject_cast<StaticText*>(&sibling)) {
        return InParent(*otherLabel, LabelInk(*otherLabel));
    }
    if (auto* slider = qobject_cast<BandSlider*>(&sibling)) return SliderDrawing(*slider);
    return sibling.geometry();
}

// What a user sees of a label: all its ink, as the lines leave it with nothing clipped (neither
// by the label's edge nor by a neighbouring line), and none of it under another control.
void CheckLabelInk(StaticText& label, QStringList& misfits) {
    if (label.text().isEmpty() || !label.isVisible()) return;
    const QRect ink = LabelInk(label);
    const QRect wholeInk = UnclippedInk(label);
    if (ink != wholeInk) {
        misfits << Describe(label, label.text(),
                            QStringLiteral("ink x %1-%2 y %3-%4 of x %5-%6 y %7-%8")
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(ink.top())
                                .arg(ink.bottom())
                                .arg(wholeInk.left())
                                .arg(wholeInk.right())
                                .arg(wholeInk.top())
                                .arg(wholeInk.bottom()));
    }
    const QRect inkInParent = InParent(label, ink);
    for (QWidget* sibling :
         label.parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (sibling == &label || !sibling->isVisible() || qobject_cast<QGroupBox*>(sibling)) {
            continue;
        }
        if (Covering(*sibling).intersects(inkInParent)) {
            misfits << Describe(label, label.text(), "ink under " + sibling->objectName());
        }
    }
}

void CheckRadio(const QRadioButton& radio, QStringList& misfits) {
    QStyleOptionButton option;
    option.initFrom(&radio);
    option.rect = radio.rect();
    option.text = radio.text();
    const int room =
        radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio).width();
    const int width = radio.fontMetrics().horizontalAdvance(radio.text());
    if (width > room) {
        misfits << Describe(radio, radio.text(),
                            QStringLiteral("%1 px in %2").arg(width).arg(room));
    }
}

void CheckGroupTitle(const QGroupBox& box, QStringList& misfits) {
    const QFontMetrics metrics = box.fontMetrics();
    if (metrics.horizontalAdvance(box.title()) + 2 * metrics.averageCharWidth() > box.width()) {
        misfits << Describe(box, box.title(), "wider than its frame");
    }
}

void CheckButton(const QPushButton& button, QStringList& misfits) {
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    if (button.fontMetrics().horizontalAdvance(button.text()) + margin > button.width()) {
        misfits << Describe(button, button.text(), "wider than the button");
    }
}

// The ink of item index as the closed list renders it: the pixels its text changes.
QRect ItemInk(QComboBox& combo, int index) {
    const QString text = combo.itemText(index);
    combo.setCurrentIndex(index);
    const QImage shown = combo.grab().toImage();
    combo.setItemText(index, QString());
    const QImage blank = combo.grab().toImage();
    combo.setItemText(index, text);
    return DifferingPixels(shown, blank);
}

// What the closed list shows of each item, as rendered: the ink must lie left of the arrow inside
// the edit field, and be as wide as in a list wide enough for it, else part of it is clipped.
void CheckCombo(QComboBox& combo, QStringList& misfits) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = combo.rect();
    option.frame = true;
    const QStyle& style = *combo.style();
    QRect room =
        style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QRect arrow =
        style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo);
    room.setRight(std::min(room.right(), arrow.left() - 1));
    // The rendering counts device pixels.
    const qreal ratio = combo.devicePixelRatioF();
    room = QRectF(room.topLeft() * ratio, room.size() * ratio).toAlignedRect();
    const QSignalBlocker blocker(combo);
    const int current = combo.currentIndex();
    const QSize size = combo.size();
    for (int i = 0; i < combo.count(); ++i) {
        const QRect ink = ItemInk(combo, i);
        combo.resize(size.width() * 3, size.height());
        const QRect wholeInk = ItemInk(combo, i);
        combo.resize(size);
        if (!room.contains(ink) || ink.width() < wholeInk.width()) {
            misfits << Describe(combo, combo.itemText(i),
                                QStringLiteral("ink x %1-%2 (%3 of %4 px) in x %5-%6")
                                    .arg(ink.left())
                                    .arg(ink.right())
                                    .arg(ink.width())
                                    .arg(wholeInk.width())
                                    .arg(room.left())
                                    .arg(room.right()));
        }
    }
    combo.setCurrentIndex(current);
}

int EditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.width() - 2 * kEditTextMargin;
}

struct EditTexts {
    int id;
    QStringList texts;  // the widest each shows within its slider's range, in every unit
};

// Slider ends in each field's format; pressures in kPa, psi, bar and kgf/cm².
const EditTexts kEditTexts[] = {
    {1054, {"150.0", "0.1"}},
    {1055, {"0.75", "0.00"}},
    {1050, {"50.00"}},
    {1016, {"-85", "450"}},
    {1018, {"1035.0", "150.1", "10.350", "10.554"}},
    {1020, {"100.000", "0.010"}},
    {1022, {"200.0"}},
    {1024, {"1035.0", "150.1", "10.350", "10.554"}},
    {1032, {"100.000"}},
    {1031, {"1000.0"}},
    {1030, {"100.000"}},
    {1029, {"450"}},
    {1052, {"100.000"}},
};

class TextFitTest : public CalculatorWindow {
protected:
    QStringList EditMisfits() {
        QStringList misfits;
        for (const EditTexts& edit : kEditTexts) {
            auto* widget = Control<QLineEdit>(edit.id);
            const int room = EditRoom(*widget);
            for (const QString& text : edit.texts) {
                const int width = widget->fontMetrics().horizontalAdvance(text);
                if (width > room) {
                    misfits << Describe(*widget, text,
                                        QStringLiteral("%1 px of text in %2").arg(width).arg(room));
                }
            }
            if (widget->fontMetrics().height() > widget->contentsRect().height()) {
                misfits << Describe(*widget, "", "text taller than the edit");
            }
        }
        return misfits;
    }

    QStringList ControlMisfits() {
        QStringList misfits;
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<StaticText*>(widget)) {
                CheckStatic(*label, misfits);
                CheckLabelInk(*label, misfits);
            }
            if (auto* radio = qobject_cast<QRadioButton*>(widget)) CheckRadio(*radio, misfits);
            if (auto* box = qobject_cast<QGroupBox*>(widget)) CheckGroupTitle(*box, misfits);
            if (auto* button = qobject_cast<QPushButton*>(widget)) CheckButton(*button, misfits);
            if (auto* combo = qobject_cast<QComboBox*>(widget)) CheckCombo(*combo, misfits);
        }
        return misfits;
    }

    // Every gas in every unit: the range text and the pressure labels change with them.
    void ExpectEveryTextFits(const char* document) {
        const QStringList edits = EditMisfits();
        EXPECT_TRUE(edits.isEmpty()) << document << ":\n" << edits.join('\n').toStdString();
        auto* gases = Control<QComboBox>(1025);
        for (int gas = 0; gas < gases->count(); ++gas) {
            gases->setCurrentIndex(gas);
            for (int unit : {1026, 1027, 1028, 1071}) {
                ClickButton(unit);
                const QStringList misfits = ControlMisfits();
                EXPECT_TRUE(misfits.isEmpty())
                    << document << ", gas " << gas << ", unit " << unit << ":\n"
                    << misfits.join('\n').toStdString();
            }
        }
    }
};

TEST_F(TextFitTest, EveryTextOfTheBuiltInDocumentFits) {
    ExpectEveryTextFits("built-in");
}

TEST_F(TextFitTest, EveryTextOfTheEnglishModuleFits) {
    chooser.language = 1033;
    Open(EnglishModule());
    ExpectEveryTextFits("English");
}

TEST_F(TextFitTest, TheLanguageButtonFitsBothNames) {
    for (std::uint16_t language : {1049, 1033}) {
        chooser.language = language;
        Open(BuiltInDocument());
        QStringList misfits;
        CheckButton(*Control<QPushButton>(1001), misfits);
        EXPECT_TRUE(misfits.isEmpty()) << language << ": " << misfits.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace ostrel
