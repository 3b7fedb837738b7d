// The chromatogram's peak names in the oven program window: each tied to its apex, inside the
// plot, every peak named; the peak table as wide as its columns.
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableWidget>

#include "CalculatorWindow.h"
#include "method_window/CMethodWindow.h"
#include "method_window/ProgramPlot.h"

namespace ostrel {
namespace {

class MethodWindowLabelsTest : public CalculatorWindow {
protected:
    // The 30 m column of the calculator, the window opened from its menu shortcut at the given
    // size, and the chromatogram of a library shown.
    CMethodWindow* OpenChromatogram(const QString& library, QSize size = {}) {
        auto* window = OpenFromCalculator();
        if (!window) return nullptr;
        if (size.isValid()) window->resize(size);
        window->Quantity()->setCurrentIndex(window->Quantity()->count() - 1);
        const int chosen = window->Compounds()->findText(library);
        EXPECT_GE(chosen, 0) << library.toStdString();
        window->Compounds()->setCurrentIndex(chosen);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::processEvents();
        return window;
    }
};

bool Inked(QRgb pixel) {
    return qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200;
}

// Every peak named, as the Win32 window names every one; each name drawn where it is placed,
// inside the plotting area; a lifted one drawn with its leader down to just above its apex.
void ExpectEveryPeakNamedAtItsApex(ProgramPlot* plot) {
    const PlotData& data = plot->Data();
    ASSERT_FALSE(data.labels.empty());
    const std::vector<PlacedLabel> placed = plot->ScreenLabels();
    EXPECT_EQ(placed.size(), data.labels.size());
    const PlotLayout layout = plot->Layout();
    const QImage image = plot->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto at = [&](double x, double y) {
        return image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    int lifted = 0;
    for (const PlacedLabel& label : placed) {
        const PlotTextLabel& wanted = data.labels[label.request];
        SCOPED_TRACE(wanted.text.toStdString());
        EXPECT_GT(label.box.left, layout.area.left());
        EXPECT_LT(label.box.right, layout.area.right());
        EXPECT_GT(label.box.top, layout.area.top());
        int ink = 0;
        for (double y = label.box.top; y < label.box.bottom; ++y) {
            for (double x = label.box.left; x < label.box.right; ++x) ink += Inked(at(x, y));
        }
        EXPECT_GT(ink, 10);
        const QPointF apex = layout.Map(wanted.at.x(), wanted.at.y());
        if (label.leader.empty()) {
            EXPECT_GE(apex.x(), label.box.left - kLabelEdgeGapPx - 1);
            EXPECT_LE(apex.x(), label.box.right + kLabelEdgeGapPx + 1);
            EXPECT_NEAR(label.box.bottom, apex.y() - kLabelPointGapPx, 1.5);
            continue;
        }
        ++lifted;
        // The leader's last pixels, just above the apex, are drawn.
        int leaderInk = 0;
        for (double y = apex.y() - 5; y <= apex.y() - 3; ++y) leaderInk += Inked(at(apex.x(), y));
        EXPECT_GT(leaderInk, 0) << apex.x() << ',' << apex.y();
    }
    EXPECT_GT(lifted, 0);
}

// The alkanes in a window on a laptop's screen.
TEST_F(MethodWindowLabelsTest, EveryAlkaneIsNamedAtItsApex) {
    CMethodWindow* window =
        OpenChromatogram(QStringLiteral("Leppert2020b, FS5ms"), QSize(1366, 768));
    ASSERT_NE(window, nullptr);
    ExpectEveryPeakNamedAtItsApex(window->Plot());
}

// Twelve long names within five minutes, in a wide window.
TEST_F(MethodWindowLabelsTest, EveryCrowdedPeakIsNamedAtItsApexInAWideWindow) {
    CMethodWindow* window =
        OpenChromatogram(QStringLiteral("Leppert2023, Rxi5SilMS"), QSize(1900, 1000));
    ASSERT_NE(window, nullptr);
    ExpectEveryPeakNamedAtItsApex(window->Plot());
}

// A wide window gives the peak table the width of its columns: none cut, no scrolling.
TEST_F(MethodWindowLabelsTest, ThePeakTableShowsEveryColumnInAWideWindow) {
    CMethodWindow* window =
        OpenChromatogram(QStringLiteral("Leppert2023, Rxi5SilMS"), QSize(1900, 1000));
    ASSERT_NE(window, nullptr);
    QTableWidget* peaks = window->Peaks();
    ASSERT_TRUE(peaks->isVisible());
    EXPECT_EQ(peaks->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(peaks->horizontalHeader()->length(), peaks->viewport()->width());
    EXPECT_GT(window->Plot()->width(), peaks->width());  // the plot keeps most of the row
}

}  // namespace
}  // namespace ostrel
