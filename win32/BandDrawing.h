#pragma once

#include "Win32Api.h"

namespace ostrel::win32 {

// Custom drawing of a trackbar's channel with its selection range (the band) in the highlight
// colour. Themed trackbars (Wine's among them) leave the band out; this draws it on every look.
// Returns the custom-draw result for the trackbar's NM_CUSTOMDRAW notification.
LRESULT DrawSliderBand(NMCUSTOMDRAW& draw);

// Where a slider position lies on the trackbar's channel, in client pixels, as the trackbar
// places its thumb's centre.
int ChannelPixel(HWND trackbar, int position);

}  // namespace ostrel::win32
