#include "toolkit/platform/x11/xlib/border_extents.h"

#include <X11/Xatom.h>

#include "toolkit/platform/x11/xlib/x11_property.h"

namespace toolkit {

std::optional<BorderExtents> ReadBorderExtents(Display* display, Window window) {
  const std::vector<long> v = x11::ReadLongs(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
  if (v.size() != 4) return std::nullopt;
  // The property lists left, right, top, bottom.
  return BorderExtents{.left = static_cast<int>(v[0]),
                       .top = static_cast<int>(v[2]),
                       .right = static_cast<int>(v[1]),
                       .bottom = static_cast<int>(v[3])};
}

bool WindowManagerRunning(Display* display) {
  return x11::ReadLongs(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW,
                        1)
             .size() == 1;
}

}  // namespace toolkit
