#include "BandSlider.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <optional>

namespace ostrel {

namespace {

constexpr int kBandThickness = 4;
// The channel and the thumb keep clear of the ends, so the text of a label just beside the
// slider does not run into them.
constexpr int kEndMargin = 4;

bool IsNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Marks the time the user's own input is being applied, so a position change then is theirs.
class BandSlider::UserInputScope {
public:
    explicit UserInputScope(BandSlider& slider) : slider(slider) { ++slider.userInputDepth; }
    ~UserInputScope() { --slider.userInputDepth; }
    UserInputScope(const UserInputScope&) = delete;
    UserInputScope& operator=(const UserInputScope&) = delete;

private:
    BandSlider& slider;
};

BandSlider::BandSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::NoTicks);
    setContentsMargins(kEndMargin, 0, kEndMargin, 0);
    connect(this, &QAbstractSlider::valueChanged, this, &BandSlider::OnValueChanged);
}

// Drawing, hit testing and the size all go by the contents, inside the end margins.
void BandSlider::initStyleOption(QStyleOptionSlider* option) const {
    QSlider::initStyleOption(option);
    option->rect = contentsRect();
}

void BandSlider::SetBand(int start, int end) {
    bandStart = start;
    bandEnd = end;
    update();
}

void BandSlider::OnValueChanged() {
    if (userInputDepth > 0) emit userScrolled();
}

void BandSlider::keyPressEvent(QKeyEvent* event) {
    UserInputScope scope(*this);
    QSlider::keyPressEvent(event);
}

void BandSlider::keyReleaseEvent(QKeyEvent* event) {
    QSlider::keyReleaseEvent(event);
    if (IsNavigationKey(event->key()) && !event->isAutoRepeat()) emit userScrolled();
}

void BandSlider::mousePressEvent(QMouseEvent* event) {
    UserInputScope scope(*this);
    QSlider::mousePressEvent(event);
    mouseTracking = mouseTracking || event->isAccepted();
}

void BandSlider::mouseMoveEvent(QMouseEvent* event) {
    UserInputScope scope(*this);
    QSlider::mouseMoveEvent(event);
}

void BandSlider::mouseReleaseEvent(QMouseEvent* event) {
    {
        UserInputScope scope(*this);
        QSlider::mouseReleaseEvent(event);
    }
    if (mouseTracking && event->buttons() == Qt::NoButton) {
        mouseTracking = false;
        emit userScrolled();
    }
}

#if QT_CONFIG(wheelevent)
void BandSlider::wheelEvent(QWheelEvent* event) {
    UserInputScope scope(*this);
    QSlider::wheelEvent(event);
}
#endif

// The page steps repeated while the mouse is held on the bar arrive here.
void BandSlider::timerEvent(QTimerEvent* event) {
    UserInputScope scope(*this);
    QSlider::timerEvent(event);
}

void BandSlider::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);

    QStyleOptionSlider groove = option;
    groove.subControls = QStyle::SC_SliderGroove;
    groove.palette = GroovePalette();
    style()->drawComplexControl(QStyle::CC_Slider, &groove, &painter, this);
    if (bandEnabled) {
        PaintBand(painter, style()->subControlRect(QStyle::CC_Slider, &option,
                                                   QStyle::SC_SliderGroove, this));
    }
    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

// Some styles fill the groove up to the handle in the highlight colour; the band alone is
// highlighted here, as the trackbar does.
const QPalette& BandSlider::GroovePalette() const {
    // The style caches the groove's picture by palette: one palette kept for all sliders lets
    // every slider of every window find it there. Only the user-interface thread paints.
    struct KeptGroove {
        QPalette source;
        QPalette groove;
    };
    static std::optional<KeptGroove> kept;
    // A default palette shares the application's, so the first paint cannot go by the key alone.
    if (!kept || kept->source.cacheKey() != palette().cacheKey()) {
        kept = KeptGroove{palette(), palette()};
        kept->groove.setColor(QPalette::Highlight, Qt::transparent);
    }
    return kept->groove;
}

void BandSlider::PaintBand(QPainter& painter, const QRect& groove) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int handleWidth =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).width();
    const int left = PixelOf(std::max(bandStart, minimum()), groove, handleWidth);
    const int right = PixelOf(std::min(bandEnd, maximum()), groove, handleWidth);
    if (right < left) return;
    const QRect band(left, groove.center().y() - kBandThickness / 2, right - left + 1,
                     kBandThickness);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.fillRect(band, palette().color(group, QPalette::Highlight));
}

// The centre of the handle when it stands at position.
int BandSlider::PixelOf(int position, const QRect& groove, int handleWidth) const {
    const int span = groove.width() - handleWidth;
    return groove.left() + handleWidth / 2 +
           QStyle::sliderPositionFromValue(minimum(), maximum(), position, span);
}

}  // namespace ostrel
