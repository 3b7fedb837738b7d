#pragma once

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "FigureGlyphs.h"
#include "PlotData.h"
#include "PlotLayout.h"
#include "method_model/LabelPlacement.h"

class QPainter;

namespace ostrel {

// Curves against time or temperature with labelled axes, ticks, a legend and a marker, drawn
// with QPainter so that the same drawing goes to the screen and a PNG image. On
// screen the axes, labels, titles and legend are kept in pixmaps while they stay the same, so
// that a new set of curves costs the curves.
class ProgramPlot : public QWidget {
    Q_OBJECT

public:
    explicit ProgramPlot(QWidget* parent = nullptr);

    void SetData(PlotData data);
    const PlotData& Data() const { return plotData; }

    // Draws the whole plot into area as vectors and text, for files.
    void Render(QPainter& painter, const QRectF& area) const;
    // The plot over its caption's lines, as the image file has them.
    void RenderWithCaption(QPainter& painter, const QRectF& whole) const;
    // The bytes of a PNG image of the saved plot's size, with its caption; empty when it cannot
    // be made.
    QByteArray Png() const;
    // The plots one above the other in one PNG image, each of the saved plot's size.
    static QByteArray StackedPng(const std::vector<PlotData>& plots);
    // Where the parts go on screen now.
    PlotLayout Layout() const;
    // The peaks' names on screen now, as the model places them: the ones drawn and where.
    std::vector<PlacedLabel> ScreenLabels() const;

    QSize sizeHint() const override { return {560, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the frame depends on.
    struct FrameKey {
        QSize size;
        qreal pixelRatio = 0;
        QFont font;
        AxisRange x;
        AxisRange y;
        QString xTitle;
        QString yTitle;
        std::vector<QString> curveNames;  // the legend above the area sets the area's top

        bool operator==(const FrameKey&) const = default;
    };
    // What the legend depends on.
    struct LegendKey {
        qreal pixelRatio = 0;
        QFont font;
        std::vector<std::pair<QString, QColor>> entries;
        LegendPlacement placement;  // at the origin

        bool operator==(const LegendKey&) const = default;
    };

    void UpdateFrame();
    void UpdateLegend();

    PlotData plotData;
    FrameKey frameKey;
    PlotLayout frameLayout;
    QPixmap frame;                        // background, axes, ticks, tick labels, titles
    std::optional<FigureGlyphs> figures;  // the tick labels' glyphs
    LegendKey legendKey;
    QPixmap legend;  // drawn above the plotting area
};

}  // namespace ostrel
