#pragma once
// The monitors of the X display as RandR describes them.

#include <X11/Xlib.h>

#include <vector>

#include "toolkit/forms/monitor.h"

namespace toolkit {

// RandR's monitors (version 1.5), else the active CRTCs with the primary output's one marked;
// empty without RandR. Read from the server on every call: the user may rearrange the monitors at
// any time.
std::vector<Monitor> ReadMonitors(Display* display);

}  // namespace toolkit
