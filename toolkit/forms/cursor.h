#pragma once
// The pointer's position on the screen, asked of the window system directly: it answers while the
// message loop is not served, which is when a running handler needs it.

#include "toolkit/core/rect.h"

namespace toolkit {

// Screen coordinates of the pointer's hot spot, counted from the primary monitor's corner.
TPoint GetCursorPos();

}  // namespace toolkit
