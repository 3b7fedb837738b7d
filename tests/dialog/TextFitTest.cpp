// Every text of the window shows whole in its control's rectangle, with the window's own font,
// in both resource documents, for every gas and every pressure unit.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include "CalculatorWindow.h"
#include "widgets/StaticText.h"

namespace ostrel {
namespace {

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
    const qreal height = lines.size() * label.fontMetrics().lineSpacing();
    if (height > label.contentsRect().height()) {
        misfits << Describe(label, label.text(),
                            QStringLiteral("%1 lines need %2 px, %3 px tall")
                                .arg(lines.size())
                                .arg(height)
                                .arg(label.contentsRect().height()));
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

void CheckCombo(const QComboBox& combo, QStringList& misfits) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = combo.rect();
    option.frame = true;
    const int room =
        combo.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
            .width();
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.fontMetrics().horizontalAdvance(combo.itemText(i)) > room) {
            misfits << Describe(combo, combo.itemText(i),
                                QStringLiteral("%1 px of text in %2")
                                    .arg(combo.fontMetrics().horizontalAdvance(combo.itemText(i)))
                                    .arg(room));
        }
    }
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
            if (auto* label = qobject_cast<StaticText*>(widget)) CheckStatic(*label, misfits);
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
