// What the window's saved images say under their plots: the conditions in the window's digits,
// with the compounds and only the control a chromatogram was simulated at.
#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>

#include "CalculatorWindow.h"
#include "ids/MethodWindowIds.h"
#include "method_window/CMethodWindow.h"
#include "method_window/TranslationPanel.h"

namespace ostrel {
namespace {

using namespace method_ids;

class MethodWindowImagesTest : public CalculatorWindow {
protected:
    // The calculator's 30 m column at 50 C and 100 kPa, then the window opened from it.
    void SetUp() override {
        CalculatorWindow::SetUp();
        window = OpenFromCalculator();
        ASSERT_NE(window, nullptr);
    }

    // Through the button and its file chooser, as a user saves; the file's bytes.
    QByteArray SaveWith(int button, const QString& name) {
        const QString path = folder.filePath(name);
        QTimer::singleShot(0, window, [&path] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            if (!chooser) {
                if (modal) modal->close();
                return;
            }
            chooser->selectFile(path);
            static_cast<QDialog*>(chooser)->accept();  // the file dialog's own, virtual
        });
        window->findChild<QAbstractButton*>(QString::number(button))->click();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The translation page at a speed gain of 3: holds of 2/3, 1/3 and 5/3 min.
    void TranslateThreeTimesFaster() {
        window->findChild<QTabWidget*>()->setCurrentIndex(1);
        window->Translation()->Criterion()->setCurrentIndex(1);
        window->Translation()->CriterionValue()->setValue(3);
    }

    QByteArray Library() const {
        return ("Соединения: " + window->Compounds()->currentText()).toUtf8();
    }

    CMethodWindow* window = nullptr;
    QTemporaryDir folder;
};

// Dark pixels at the left end of the last rows of each saved plot in the image: the caption's
// place, where the plot alone leaves the image white (its x title is centred).
std::vector<int> DarkUnderEachPlot(const QByteArray& png) {
    const QImage image = QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
    std::vector<int> dark(static_cast<std::size_t>(image.height() / 700));
    for (std::size_t plot = 0; plot < dark.size(); ++plot) {
        const int bottom = static_cast<int>(plot + 1) * 700;
        for (int y = bottom - 24; y < bottom; ++y) {
            for (int x = 0; x < 300; ++x) dark[plot] += qGray(image.pixel(x, y)) < 128;
        }
    }
    return dark;
}

TEST_F(MethodWindowImagesTest, BothTranslatedChromatogramsCarryTheirCaptions) {
    TranslateThreeTimesFaster();
    const std::vector<int> dark =
        DarkUnderEachPlot(SaveWith(kSaveChromatogramsPngButton, "chromatograms.png"));
    ASSERT_EQ(dark.size(), 2u);
    EXPECT_GT(dark[0], 50);
    EXPECT_GT(dark[1], 50);
}

// The translated holds in the program table's digits; both chromatograms name their compounds
// and the constant pressure they were simulated at, no flow.
TEST_F(MethodWindowImagesTest, ChromatogramCaptionsNameTheCompoundsAndTheSimulatedControl) {
    TranslateThreeTimesFaster();
    const QByteArray svg = SaveWith(kSaveChromatogramsSvgButton, "chromatograms.svg");
    const qsizetype second = svg.indexOf("<g transform=\"translate(0 700)\">");
    ASSERT_GT(second, 0);
    EXPECT_TRUE(svg.contains("10.00 °C/мин до 200.0 °C, выдержка 1.00 мин"));
    EXPECT_GT(svg.indexOf("30.00 °C/мин до 200.0 °C, выдержка 0.33 мин", second), second);
    EXPECT_TRUE(svg.contains("50.0 °C, выдержка 0.67 мин"));
    EXPECT_FALSE(svg.contains("0.666667"));
    ASSERT_FALSE(window->Compounds()->currentText().isEmpty());
    EXPECT_LT(svg.indexOf(Library()), second);
    EXPECT_GT(svg.indexOf(Library(), second), second);
    EXPECT_TRUE(svg.contains("Постоянное давление: на входе "));
    EXPECT_FALSE(svg.contains("Постоянный поток: "));
    EXPECT_FALSE(svg.contains("Потоки приведены к "));
}

// On the program page the curves show both controls and no compounds; the chromatogram its own.
TEST_F(MethodWindowImagesTest, TheProgramPagesCaptionFollowsWhatThePlotShows) {
    const struct {
        bool chromatogram;
        bool flow;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chromatogram);
        window->Quantity()->setCurrentIndex(c.chromatogram ? window->Quantity()->count() - 1 : 0);
        const QString name = c.chromatogram ? "chromatogram" : "curves";
        const QByteArray svg = SaveWith(kSaveSvgButton, name + ".svg");
        EXPECT_TRUE(svg.contains(">Колонка: 30.00 м × 0.250 мм × 0.250 мкм"));
        EXPECT_TRUE(svg.contains("Постоянное давление: на входе 100.0 кПа, избыточное"));
        EXPECT_EQ(svg.contains("Постоянный поток: "), c.flow);
        EXPECT_EQ(svg.contains(Library()), c.chromatogram);
        const std::vector<int> dark = DarkUnderEachPlot(SaveWith(kSavePngButton, name + ".png"));
        ASSERT_EQ(dark.size(), 1u);
        EXPECT_GT(dark[0], 50);
    }
}

}  // namespace
}  // namespace ostrel
