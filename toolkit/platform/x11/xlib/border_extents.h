#pragma once
// What the window manager adds around a top-level window: its border and caption, read from the
// _NET_FRAME_EXTENTS property the manager keeps on the client window. Without a manager there is
// no border, and the outer size is the client size.

#include <X11/Xlib.h>

#include <optional>

#include "toolkit/core/rect.h"

namespace toolkit {

// nullopt while the manager has not framed the window yet.
std::optional<BorderExtents> ReadBorderExtents(Display* display, Window window);

// Whether a window manager announces itself on the root window.
bool WindowManagerRunning(Display* display);

}  // namespace toolkit
