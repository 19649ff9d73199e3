#pragma once
// Where the desktop's screen coordinates start. Programs count the pointer and a window's place
// from the primary monitor's top-left corner, so a monitor left of or above the primary one has
// negative coordinates; X counts from the root window's corner, which is the top-left of the
// whole desktop.

#include <span>

#include "toolkit/core/rect.h"
#include "toolkit/forms/monitor.h"

namespace toolkit {

// The root-window point where screen coordinates are (0, 0): the primary monitor's corner when
// there are several monitors and one of them is primary, else the root window's own corner.
TPoint ScreenOrigin(std::span<const Monitor> monitors);

}  // namespace toolkit
