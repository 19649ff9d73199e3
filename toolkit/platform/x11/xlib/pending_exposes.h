#pragma once
// The parts of a window the server has asked to be repainted, taken out of Xlib's event queue ahead
// of the loop, for a window that must answer them while the loop is not served. Every other event,
// the window's own included, stays queued in its order.

#include <X11/Xlib.h>

#include <vector>

#include "toolkit/core/rect.h"

namespace toolkit {

// The rectangles of every Expose and GraphicsExpose for `window` that has arrived so far, in the
// window's coordinates; reads what the connection holds without waiting for more.
std::vector<Rect> TakePendingExposes(Display* display, Window window);

}  // namespace toolkit
