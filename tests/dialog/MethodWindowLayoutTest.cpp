// The oven program window's layout in both languages: its width, its column titles, its plot.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "CalculatorWindow.h"
#include "ids/MethodWindowIds.h"
#include "method_window/CMethodWindow.h"
#include "method_window/PlotLayout.h"
#include "method_window/ProgramPlot.h"
#include "method_window/TranslationPanel.h"

namespace ostrel {
namespace {

// The width of a 1366 px laptop screen less room to spare.
constexpr int kScreenWidth = 1280;

// Each test opens the window through OpenIn, brings a tab to the front with ShowTab and then
// compares real geometry with what fonts, style and size hints ask for. The order matters: a page
// that has not been shown may not have its final sizes yet. No column is typed by OpenIn, so the
// window starts from the calculator's first display.
class MethodWindowLayoutTest : public CalculatorWindow {
protected:
    // The window opened from the calculator on resources, shown and laid out.
    CMethodWindow* OpenIn(const ResourceDocument& resources) {
        Open(resources);
        QTest::keyClick(dialog.get(), Qt::Key_M, Qt::ControlModifier);
        auto* window = dialog->MethodWindow();
        // A null window is reported here and still returned; callers stop on it with ASSERT_NE,
        // which this function cannot use because it returns a value.
        EXPECT_NE(window, nullptr);
        if (window) {
            // Geometry read before the window is exposed may be that of a layout not yet applied.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }

    // Index 0 is the program tab, 1 the translation tab. Processing events lets the pending layout
    // of the newly shown page run, so callers can measure straight away.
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
            // Titles carry their own line breaks, so the widest single line decides the width, not
            // the title's full length.
            const QStringList lines =
                table->model()->headerData(section, Qt::Horizontal).toString().split('\n');
            for (const QString& line : lines) {
                EXPECT_LE(metrics.horizontalAdvance(line) + 2 * margin,
                          header->sectionSize(section))
                    << line.toStdString();
            }
            // The lines stack: three lines of 15 px need a header of at least 45 px.
            EXPECT_LE(metrics.height() * lines.size(), header->height())
                << lines.join(' ').toStdString();
        }
    }
};

// Every text shown whole: a button, a choice and a one-line label at least as wide as their
// texts ask, a wrapped label as tall as its lines at its width.
void ExpectTextsFit(QWidget* window) {
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // findChildren also returns the widgets of the tab that is not in front. They are skipped
        // as invisible, so a caller has to show each tab and call again to cover both.
        if (!button->isVisible() || button->text().isEmpty()) continue;
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_GE(button->height(), button->sizeHint().height()) << button->text().toStdString();
    }
    for (const QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->isVisible()) continue;
        EXPECT_GE(combo->width(), combo->sizeHint().width()) << combo->currentText().toStdString();
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        if (label->wordWrap()) {
            // A wrapped label trades width for height, so the height it needs is asked for at the
            // width it really has; its size hint assumes a width of its own.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << label->text().toStdString();
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
        }
    }
}

// Run on screens of 1366 x 768 at 100 %, 1600 x 1000 at 150 % and 1920 x 1080 at 200 % too.
TEST_F(MethodWindowLayoutTest, OpensWithinTheScreenAndShrinksByScrollingNotClipping) {
    for (const ResourceDocument& resources : {BuiltInDocument(), EnglishModule()}) {
        CMethodWindow* window = OpenIn(resources);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        // The available geometry leaves out task bars and the like, and frameGeometry() includes
        // the title bar and borders, so the whole window has to fit in the usable part of the
        // screen.
        const QRect room = window->screen()->availableGeometry();
        SCOPED_TRACE(
            QStringLiteral("screen %1 x %2").arg(room.width()).arg(room.height()).toStdString());
        EXPECT_TRUE(room.contains(window->frameGeometry()));
        // For example, a room of 1366 x 768 gives 683 x 384.
        const QSize half = room.size() / 2;
        // The opened size is checked first, because the resize is not undone; the next language
        // gets a newly opened window.
        for (const bool shrunk : {false, true}) {
            SCOPED_TRACE(shrunk ? "half the screen" : "as opened");
            if (shrunk) {
                window->resize(half);
                QApplication::processEvents();
                // resize() cannot go below the window's minimum size, so these two checks fail if
                // some content forces a larger minimum.
                EXPECT_LE(window->width(), half.width());
                EXPECT_LE(window->height(), half.height());
            }
            for (const int tab : {0, 1}) {
                ShowTab(window, tab);
                // The texts must keep their full size in the small window too: the page has to
                // scroll, not squeeze its controls.
                ExpectTextsFit(window);
            }
        }
    }
}

TEST_F(MethodWindowLayoutTest, FitsALaptopScreenInBothLanguages) {
    for (const ResourceDocument& resources : {BuiltInDocument(), EnglishModule()}) {
        CMethodWindow* window = OpenIn(resources);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_LE(window->frameGeometry().width(), kScreenWidth);
        // The opened width alone is not enough: a minimum wider than the screen would keep the
        // user from narrowing the window.
        EXPECT_LE(window->minimumSizeHint().width(), kScreenWidth);
        ShowTab(window, 1);
        // Measured again because showing the second page could push the window wider.
        EXPECT_LE(window->frameGeometry().width(), kScreenWidth);
    }
}

TEST_F(MethodWindowLayoutTest, EveryColumnTitleFitsItsColumnInBothLanguages) {
    for (const ResourceDocument& resources : {BuiltInDocument(), EnglishModule()}) {
        CMethodWindow* window = OpenIn(resources);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        // The figure and ramp tables stand on the program tab, so they are measured before the
        // switch; the translated program's table is measured once its own page is laid out.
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
    // The plotted quantities differ in range and title, so the layout is taken anew after each
    // choice. The last choice is the chromatogram.
    for (int shown = 0; shown < quantity->count(); ++shown) {
        quantity->setCurrentIndex(shown);
        const PlotLayout layout = window->Plot()->Layout();
        SCOPED_TRACE(quantity->currentText().toStdString());
        // Without ticks the loop below would check nothing and pass.
        ASSERT_FALSE(layout.yTicks.empty());
        for (const TickLabel& tick : layout.yTicks) {
            EXPECT_FALSE(tick.rect.intersects(layout.yTitle)) << tick.text.toStdString();
            // A long label could clear the title and still be cut off at the plot's left edge,
            // which is 0 in these coordinates.
            EXPECT_GE(tick.rect.left(), 0);
        }
        for (const TickLabel& tick : layout.xTicks) {
            EXPECT_FALSE(tick.rect.intersects(layout.xTitle)) << tick.text.toStdString();
        }
    }
}

// The tab's page scroll area, its viewport and page.
QScrollArea* PageArea(CMethodWindow* window) {
    auto* tabs = window->findChild<QTabWidget*>();
    // The tab's page is itself the scroll area. Null comes back if there are no tabs or the page
    // is of another type, and the caller asserts on it.
    return tabs ? qobject_cast<QScrollArea*>(tabs->currentWidget()) : nullptr;
}

// A plot's parts inside the plot: both titles whole, and the legend.
void ExpectPlotWhole(const ProgramPlot* plot) {
    const PlotLayout layout = plot->Layout();
    // The layout is in the plot widget's own pixels, so the widget's size placed at the origin
    // bounds it. contains() is false for a null rectangle, so a title or legend that was not laid
    // out fails as well.
    const QRectF whole(QPointF(0, 0), QSizeF(plot->size()));
    EXPECT_TRUE(whole.contains(layout.yTitle)) << layout.yTitleLines.join('|').toStdString();
    EXPECT_TRUE(whole.contains(layout.xTitle));
    const QRectF legend(QPointF(layout.legend.box.left, layout.legend.box.top),
                        QPointF(layout.legend.box.right, layout.legend.box.bottom));
    EXPECT_TRUE(whole.contains(legend));
    EXPECT_FALSE(layout.yTitle.intersects(layout.area));
}

// Nothing is cut at the right: the page needs no sideways scrolling, each button, choice and
// plot lies within the page's view across, the figure table shows whole rows, and the plots'
// titles and legends show whole.
TEST_F(MethodWindowLayoutTest, EveryPartShowsWholeAcrossThePage) {
    for (const ResourceDocument& resources : {BuiltInDocument(), EnglishModule()}) {
        CMethodWindow* window = OpenIn(resources);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
        for (const int tab : {0, 1}) {
            ShowTab(window, tab);
            QScrollArea* area = PageArea(window);
            ASSERT_NE(area, nullptr);
            // A scroll bar's maximum of 0 means that the page is no wider than its view.
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
            QList<QWidget*> parts;
            for (QAbstractButton* button : area->widget()->findChildren<QAbstractButton*>()) {
                parts << button;
            }
            for (QComboBox* combo : area->widget()->findChildren<QComboBox*>()) parts << combo;
            for (ProgramPlot* plot : area->widget()->findChildren<ProgramPlot*>()) parts << plot;
            for (QWidget* part : parts) {
                if (!part->isVisible()) continue;
                // Position as seen in the view, with scrolling taken into account. Only the
                // sideways extent is compared, since the page may scroll down. QRect::right() is
                // left + width - 1: a button of 100 px at 900 ends at 999.
                const QRect at(part->mapTo(area->viewport(), QPoint(0, 0)), part->size());
                EXPECT_GE(at.left(), 0) << part->objectName().toStdString();
                EXPECT_LE(at.right(), area->viewport()->width())
                    << part->objectName().toStdString();
            }
            for (ProgramPlot* plot : area->widget()->findChildren<ProgramPlot*>()) {
                if (plot->isVisible()) ExpectPlotWhole(plot);
            }
        }
        // The loop ends on the translation tab; the figure table is measured with its own page in
        // front.
        ShowTab(window, 0);
        QTableView* table = window->Table();
        // The viewport leaves out the header and scroll bars, so this is room for rows alone: with
        // rows of 30 px, at least 90 px.
        EXPECT_GE(table->viewport()->height(), 3 * table->verticalHeader()->defaultSectionSize());
    }
}

// Typed over the box's whole text, key by key.
void RetypeBox(CMethodWindow* window, int boxId, const QString& keys) {
    auto* box = window->findChild<QAbstractSpinBox*>(QString::number(boxId));
    // ASSERT leaves only this helper, not the test that called it: the failure is recorded and the
    // test goes on with the box unchanged.
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // The text passes through 7 and 70 on its way to 700, so the window may react to values in
    // between.
    QTest::keyClicks(box, keys);
}

// Five warnings show whole, with no scrolling; the area shrinks again as they go.
TEST_F(MethodWindowLayoutTest, TheWarningsAreaGrowsToShowFiveWarnings) {
    for (const ResourceDocument& resources : {BuiltInDocument(), EnglishModule()}) {
        CMethodWindow* window = OpenIn(resources);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->windowTitle().toStdString());
        auto* warnings = window->findChild<QLabel*>(QString::number(method_ids::kWarningsText));
        ASSERT_NE(warnings, nullptr);
        // QScrollArea puts its widget inside a viewport, so the area is the label's grandparent.
        // Another container in between would make the cast give null.
        auto* area = qobject_cast<QScrollArea*>(warnings->parentWidget()->parentWidget());
        ASSERT_NE(area, nullptr);
        // The height as opened is the floor that the area must not fall below at the end.
        const int fewLines = area->height();
        RetypeBox(window, method_ids::kInletPressureBox, "700");
        RetypeBox(window, method_ids::kProgramColumn.lengthBox, "30");
        // Faster than the oven heats.
        window->Ramps()->item(0, 0)->setText(QStringLiteral("200"));
        QApplication::processEvents();
        // Each warning takes a line of its own in the label, so counting the lines that are not
        // empty counts the warnings.
        const QStringList shown = warnings->text().split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(shown.size(), 5) << warnings->text().toStdString();
        const int grown = area->height();
        EXPECT_GT(grown, fewLines);
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << warnings->text().toStdString();
        // Compares the view with the height the wrapped text needs at that width, so a long
        // warning that takes two lines counts as two.
        EXPECT_GE(area->viewport()->height(), warnings->heightForWidth(area->viewport()->width()));
        ExpectTextsFit(window);

        // The ramp rate, diameter and pressure are set to ordinary values; the length stays at the
        // 30 typed above.
        window->Ramps()->item(0, 0)->setText(QStringLiteral("10"));
        RetypeBox(window, method_ids::kProgramColumn.diameterBox, "0.25");
        RetypeBox(window, method_ids::kInletPressureBox, "100");
        QApplication::processEvents();
        // Only a smaller area is asked for, not the opening height, so a warning may remain after
        // these edits.
        EXPECT_LT(area->height(), grown) << warnings->text().toStdString();
        EXPECT_GE(area->height(), fewLines);
    }
}

}  // namespace
}  // namespace ostrel
