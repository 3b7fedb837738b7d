#pragma once

#include <QSlider>

namespace ostrel {

// A horizontal slider without ticks that can highlight a band (the trackbar's selection range).
// userScrolled is raised for every position change that the user's keys, clicks, wheel or drag
// make, each intermediate drag position included, and once more at the end of each (the mouse
// or a navigation key released), as a trackbar reports the end of tracking. Positions set by the
// program raise nothing.
class BandSlider : public QSlider {
    Q_OBJECT

public:
    explicit BandSlider(QWidget* parent = nullptr);

    void EnableBand(bool enabled) { bandEnabled = enabled; }
    // Positions in slider units; the band is drawn only when enabled.
    void SetBand(int start, int end);
    int BandStart() const { return bandStart; }
    int BandEnd() const { return bandEnd; }

signals:
    void userScrolled();

protected:
    void initStyleOption(QStyleOptionSlider* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override;
#endif
    void timerEvent(QTimerEvent* event) override;

private:
    class UserInputScope;

    void OnValueChanged();
    const QPalette& GroovePalette() const;
    void PaintBand(QPainter& painter, const QRect& groove) const;
    int PixelOf(int position, const QRect& groove, int handleWidth) const;

    bool bandEnabled = false;
    int bandStart = 0;
    int bandEnd = 0;
    int userInputDepth = 0;
    bool mouseTracking = false;
};

}  // namespace ostrel
