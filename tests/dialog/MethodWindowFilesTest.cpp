// The oven program window's saved files: the offered name, the table, plot and chromatogram
// files, and the conditions they carry in the window's language.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "MethodWindowFixture.h"
#include "ids/MethodWindowIds.h"
#include "method_window/CMethodWindow.h"
#include "method_window/ProgramPlot.h"
#include "method_window/TranslationPanel.h"

namespace ostrel {
namespace {

// Each Save dialog offers a name with its type's extension, and a name typed without an
// extension is saved with it.
TEST_F(MethodWindowTest, SaveOffersANameAndAddsTheExtension) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    const struct {
        int button;
        const char* extension;
    } cases[] = {{method_ids::kSaveCsvButton, "csv"},
                 {method_ids::kSavePngButton, "png"},
                 {method_ids::kSaveSvgButton, "svg"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.extension);
        QTemporaryDir folder;
        const QString typed = folder.filePath(QStringLiteral("prog1"));
        QString offered;
        // Runs once the dialog is up; a dialog of another kind is closed so the test goes on.
        QTimer::singleShot(0, window, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                if (modal) modal->close();
                return;
            }
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(typed);
            static_cast<QDialog*>(dialog)->accept();  // the file dialog's own, virtual
        });
        window->findChild<QAbstractButton*>(QString::number(test.button))->click();
        EXPECT_EQ(QFileInfo(offered).suffix(), test.extension) << offered.toStdString();
        EXPECT_FALSE(QFileInfo(offered).completeBaseName().isEmpty());
        EXPECT_TRUE(QFile::exists(typed + '.' + test.extension));
        EXPECT_FALSE(QFile::exists(typed));
    }
}

TEST_F(MethodWindowTest, SavesTheTableAsCsvAndThePlotAsPngAndSvg) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    const QString csv = folder.filePath("table.csv");
    const QString png = folder.filePath("plot.png");
    const QString svg = folder.filePath("plot.svg");
    ASSERT_TRUE(window->SaveTableCsv(csv));
    ASSERT_TRUE(window->SavePlotPng(png));
    ASSERT_TRUE(window->SavePlotSvg(svg));

    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts);
    const int comments = static_cast<int>(lines.filter(QRegularExpression("^# ")).size());
    EXPECT_EQ(comments, 7);
    EXPECT_EQ(lines.size(), comments + window->Table()->model()->rowCount() + 1);
    EXPECT_EQ(lines.at(comments + 1).split(',').size(), 8);
    EXPECT_TRUE(lines.at(comments + 1).startsWith("0.00,50.0,"));

    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(1200, 700));
    QFile vector(svg);
    ASSERT_TRUE(vector.open(QIODevice::ReadOnly));
    const QByteArray svgText = vector.readAll();
    EXPECT_TRUE(svgText.contains("<svg"));
    EXPECT_TRUE(svgText.contains("path"));
    // Saving into a folder that does not exist fails visibly instead of claiming success.
    EXPECT_FALSE(window->SaveTableCsv(folder.filePath("missing/table.csv")));
}

// The chromatogram as a quantity of the plot: peaks named at their apexes, their table beside
// the plot while it is shown, and the plot saved with its labels.
TEST_F(MethodWindowTest, ShowsTheChromatogramWithItsPeakTableAndSavesIt) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Peaks()->isVisibleTo(window));
    window->Quantity()->setCurrentIndex(window->Quantity()->count() - 1);
    const PlotData& data = window->Plot()->Data();
    ASSERT_FALSE(data.labels.empty());
    EXPECT_EQ(data.labels.front().text, "C9");
    EXPECT_TRUE(window->Peaks()->isVisibleTo(window));
    ASSERT_EQ(window->Peaks()->rowCount(), 22);
    EXPECT_EQ(Cell(window->Peaks(), 0, 0), "C9");
    EXPECT_EQ(Cell(window->Peaks(), 0, 1), QString::number(data.labels.front().at.x(), 'f', 3));
    // The program ends at 300 C after 28 min: the heaviest alkanes elute after it, at that
    // temperature, and both the table and the warnings say so.
    EXPECT_EQ(window->Peaks()->columnCount(), 5);
    EXPECT_EQ(Cell(window->Peaks(), 0, 4), "");
    EXPECT_EQ(Cell(window->Peaks(), 21, 0), "C30");
    EXPECT_EQ(Cell(window->Peaks(), 21, 4), QString::fromUtf8("после программы, 300.0 °C"));
    EXPECT_GT(Cell(window->Peaks(), 21, 1).toDouble(), 28);
    auto* warnings = window->findChild<QLabel*>(QString::number(method_ids::kWarningsText));
    ASSERT_NE(warnings, nullptr);
    EXPECT_TRUE(warnings->text().contains(QString::fromUtf8(
        "C30: после конца программы (28.00 мин), при её конечной температуре 300.0 °C")))
        << warnings->text().toStdString();

    QTemporaryDir folder;
    const QString png = folder.filePath("chromatogram.png");
    const QString svg = folder.filePath("chromatogram.svg");
    ASSERT_TRUE(window->SavePlotPng(png));
    ASSERT_TRUE(window->SavePlotSvg(svg));
    EXPECT_EQ(QImage(png).size(), QSize(1200, 700));
    QFile vector(svg);
    ASSERT_TRUE(vector.open(QIODevice::ReadOnly));
    const QByteArray svgText = vector.readAll();
    EXPECT_TRUE(svgText.contains(">C9</text>"));
    EXPECT_TRUE(svgText.contains(">C30</text>"));

    const int solutes = window->Compounds()->findText("Leppert2023, Rxi5SilMS");
    ASSERT_GE(solutes, 0);
    window->Compounds()->setCurrentIndex(solutes);
    EXPECT_EQ(window->Peaks()->rowCount(), 12);
    window->Quantity()->setCurrentIndex(0);
    EXPECT_FALSE(window->Peaks()->isVisibleTo(window));
    EXPECT_TRUE(window->Plot()->Data().labels.empty());
}

// The files say what their figures were computed for, in the window's language: the CSV in
// comment lines over its header, the plots in a caption under the plot.
TEST_F(MethodWindowTest, TheFilesCarryTheConditionsInTheWindowsLanguage) {
    CMethodWindow* window = OpenFromCalculator();
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    const QString csv = folder.filePath("table.csv");
    const QString png = folder.filePath("plot.png");
    const QString svg = folder.filePath("plot.svg");
    ASSERT_TRUE(window->SaveTableCsv(csv));
    ASSERT_TRUE(window->SavePlotPng(png));
    ASSERT_TRUE(window->SavePlotSvg(svg));

    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(table.readAll()).split('\n');
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(lines[0], "# Колонка: 30.00 м × 0.250 мм × 0.250 мкм");
    EXPECT_TRUE(lines[1].startsWith("# Газ-носитель: ")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "# Выход колонки: 1 атм.");
    EXPECT_EQ(lines[3], "# Постоянное давление: на входе 100.0 кПа, избыточное");
    EXPECT_EQ(lines[5],
              "# Программа: 50.0 °C, выдержка 2.00 мин; 10.00 °C/мин до 200.0 °C, выдержка "
              "1.00 мин; 20.00 °C/мин до 300.0 °C, выдержка 5.00 мин");
    EXPECT_EQ(lines[6], "# Потоки приведены к 25 °C и 1 атм");
    EXPECT_TRUE(lines[7].startsWith("\"Время, мин\",")) << lines[7].toStdString();

    const std::vector<QString>& caption = window->Plot()->Data().caption;
    ASSERT_FALSE(caption.empty());
    EXPECT_TRUE(caption.front().startsWith("Колонка: 30.00 м × 0.250 мм × 0.250 мкм; Газ-"));
    QFile vector(svg);
    ASSERT_TRUE(vector.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(vector.readAll());
    for (const QString& line : caption) {
        EXPECT_TRUE(svgText.contains('>' + line.toHtmlEscaped() + "</text>")) << line.toStdString();
    }
    // The image keeps its size; the caption's text lies along its bottom left, where the plot
    // alone leaves the image white.
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(1200, 700));
    int dark = 0;
    for (int y = 700 - 24; y < 700; ++y) {
        for (int x = 0; x < 300; ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 50);
}

}  // namespace
}  // namespace ostrel
