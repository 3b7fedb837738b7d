/*
 * Paints a trackbar's channel from the control's custom-draw notifications: the first stage asks
 * to hear of each item, the channel is then drawn here in place of the control's own, and the
 * other items keep their default look. The band's ends go through the same position-to-pixel
 * mapping that other code can call.
 */
#include "BandDrawing.h"

#include <algorithm>

namespace ostrel::win32 {

namespace {

// Thickness of the channel's sunken edge, in pixels.
constexpr int kEdge = 2;

void DrawChannel(HWND trackbar, HDC device, RECT channel) {
    DrawEdge(device, &channel, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(device, &channel, GetSysColorBrush(COLOR_WINDOW));
    const auto start = static_cast<int>(SendMessageW(trackbar, TBM_GETSELSTART, 0, 0));
    const auto end = static_cast<int>(SendMessageW(trackbar, TBM_GETSELEND, 0, 0));
    // An empty or reversed selection leaves the bare channel.
    if (end <= start) return;
    RECT band = channel;
    band.left = std::max<LONG>(channel.left, ChannelPixel(trackbar, start));
    // FillRect leaves out the right edge, so the extra pixel keeps the end position itself inside
    // the band.
    band.right = std::min<LONG>(channel.right, ChannelPixel(trackbar, end) + 1);
    if (band.right > band.left) FillRect(device, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
}

}  // namespace

int ChannelPixel(HWND trackbar, int position) {
    RECT channel;
    SendMessageW(trackbar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    RECT thumb;
    SendMessageW(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const auto minimum = static_cast<int>(SendMessageW(trackbar, TBM_GETRANGEMIN, 0, 0));
    const auto maximum = static_cast<int>(SendMessageW(trackbar, TBM_GETRANGEMAX, 0, 0));
    const int thumbWidth = thumb.right - thumb.left;
    const int travel = channel.right - channel.left - thumbWidth;
    if (maximum <= minimum) return channel.left + thumbWidth / 2;
    // A channel from 0 to 210, a thumb 10 wide and a range of 0 to 100 put position 25 at 200 * 25
    // / 100 = 50, so at pixel 55. The product is taken in 64 bits because a wide range could
    // overflow an int.
    const long long offset = static_cast<long long>(travel) *
                             (std::clamp(position, minimum, maximum) - minimum) /
                             (maximum - minimum);
    return channel.left + thumbWidth / 2 + static_cast<int>(offset);
}

LRESULT DrawSliderBand(NMCUSTOMDRAW& draw) {
    if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.dwDrawStage == CDDS_ITEMPREPAINT && draw.dwItemSpec == TBCD_CHANNEL) {
        // A thin channel gets room for the band inside its edge.
        RECT channel = draw.rc;
        if (channel.bottom - channel.top < 3 * kEdge) InflateRect(&channel, 0, kEdge);
        DrawChannel(draw.hdr.hwndFrom, draw.hdc, channel);
        return CDRF_SKIPDEFAULT;
    }
    return CDRF_DODEFAULT;
}

}  // namespace ostrel::win32
