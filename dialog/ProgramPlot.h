#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace ostrel {

struct PlotCurve {
    QString name;
    QColor color;
    std::vector<QPointF> points;
};

struct PlotData {
    QString xTitle;  // with its unit
    QString yTitle;
    std::vector<PlotCurve> curves;
    std::optional<double> markerX;  // a vertical line at the current time or temperature
};

// Curves against time or temperature with labelled axes, ticks, a legend and a marker, drawn
// with QPainter so that the same drawing goes to the screen, a PNG image and an SVG file.
class ProgramPlot : public QWidget {
    Q_OBJECT

public:
    explicit ProgramPlot(QWidget* parent = nullptr);

    void SetData(PlotData data);
    const PlotData& Data() const { return plotData; }

    // Draws the plot into area; the widget's own painting calls it too.
    void Render(QPainter& painter, const QRectF& area) const;

    QSize sizeHint() const override { return {560, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlotData plotData;
};

}  // namespace ostrel
