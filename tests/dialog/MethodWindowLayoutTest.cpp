// The oven program window's layout in both languages: its width, its column titles, its plot.
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "CalculatorWindow.h"
#include "method_window/CMethodWindow.h"
#include "method_window/PlotLayout.h"
#include "method_window/ProgramPlot.h"
#include "method_window/TranslationPanel.h"

namespace ostrel {
namespace {

// The width of a 1366 px laptop screen less room to spare.
constexpr int kScreenWidth = 1280;

ResourceDocument EnglishModule() {
    QFile file(QStringLiteral(OSTREL_ENGLISH_DOCUMENT));
    return file.open(QIODevice::ReadOnly)
               ? ResourceDocument::Parse(file.readAll()).value_or(ResourceDocument())
               : ResourceDocument();
}

class MethodWindowLayoutTest : public CalculatorWindow {
protected:
    // The window opened from the calculator on resources, shown and laid out.
    CMethodWindow* OpenIn(const ResourceDocument& resources) {
        Open(resources);
        QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
        auto* window = dialog->findChild<CMethodWindow*>();
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    static void ShowTab(CMethodWindow* window, int index) {
        window->findChild<QTabWidget*>()->setCurrentIndex(index);
        QApplication::processEvents();
    }

    // Each line of each title within its column, and every line within the header's height.
    static void ExpectTitlesFit(QTableView* table) {
        QHeaderView* header = table->horizontalHeader();
        const QFontMetrics metrics(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QStringList lines =
                table->model()->headerData(section, Qt::Horizontal).toString().split('\n');
            for (const QString& line : lines) {
                EXPECT_LE(metrics.horizontalAdvance(line) + 2 * margin,
                          header->sectionSize(section))
                    << line.toStdString();
            }
            EXPECT_LE(metrics.height() * lines.size(), header->height())
                << lines.join(' ').toStdString();
        }
    }
};

TEST_F(MethodWindowLayoutTest, FitsALaptopScreenInBothLanguages) {
    for (const ResourceDocument& resources : {BuiltInDocument(), EnglishModule()}) {
        CMethodWindow* window = OpenIn(resources);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_LE(window->frameGeometry().width(), kScreenWidth);
        EXPECT_LE(window->minimumSizeHint().width(), kScreenWidth);
        ShowTab(window, 1);
        EXPECT_LE(window->frameGeometry().width(), kScreenWidth);
    }
}

TEST_F(MethodWindowLayoutTest, EveryColumnTitleFitsItsColumnInBothLanguages) {
    for (const ResourceDocument& resources : {BuiltInDocument(), EnglishModule()}) {
        CMethodWindow* window = OpenIn(resources);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        ExpectTitlesFit(window->Table());
        ExpectTitlesFit(window->Ramps());
        ShowTab(window, 1);
        ExpectTitlesFit(window->Translation()->ProgramTable());
    }
}

// The calculator's first display (0.10 m at -85 C) gives long tick labels.
TEST_F(MethodWindowLayoutTest, TheYTitleClearsTheTickLabelsAtTheFirstDisplay) {
    CMethodWindow* window = OpenIn(BuiltInDocument());
    ASSERT_NE(window, nullptr);
    QComboBox* quantity = window->Quantity();
    for (int shown = 0; shown < quantity->count(); ++shown) {
        quantity->setCurrentIndex(shown);
        const PlotLayout layout = window->Plot()->Layout();
        SCOPED_TRACE(quantity->currentText().toStdString());
        ASSERT_FALSE(layout.yTicks.empty());
        for (const TickLabel& tick : layout.yTicks) {
            EXPECT_FALSE(tick.rect.intersects(layout.yTitle)) << tick.text.toStdString();
            EXPECT_GE(tick.rect.left(), 0);
        }
        for (const TickLabel& tick : layout.xTicks) {
            EXPECT_FALSE(tick.rect.intersects(layout.xTitle)) << tick.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace ostrel
