#pragma once
// The monitors of the X display as RandR describes them, and where screen coordinates start on it.

#include <X11/Xlib.h>

#include <vector>

#include "toolkit/platform/x11/forms/screen_origin.h"

namespace toolkit {

// RandR's monitors (version 1.5), else the active CRTCs with the primary output's one marked;
// empty without RandR.
std::vector<Monitor> ReadMonitors(Display* display);

// Asked afresh on each call: the user may rearrange the monitors at any time.
TPoint ScreenOriginNow(Display* display);

}  // namespace toolkit
