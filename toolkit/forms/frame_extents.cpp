/*
 * Asks the X server what the window manager has published: the frame around a window, and a mark
 * on the root window that a manager runs. Both queries look up the property's atom, fetch the
 * value and check its shape before relying on it; a failed step gives nullopt or false.
 */
#include "toolkit/forms/frame_extents.h"

#include <X11/Xatom.h>

namespace toolkit {

namespace {

// The property's 32-bit values come back as longs, whatever their size on this machine.
std::optional<FrameExtents> ReadCardinals(Display* display, Window window, const char* name) {
  // True looks the name up without creating it; None means no client has used it, so no window can
  // carry the property.
  const Atom property = XInternAtom(display, name, True);
  if (property == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // Offset and length count 32-bit units, so this asks for four values at most.
  const int status = XGetWindowProperty(display, window, property, 0, 4, False, XA_CARDINAL, &type,
                                        &format, &count, &remaining, &data);
  std::optional<FrameExtents> extents;
  if (status == Success && type == XA_CARDINAL && format == 32 && count == 4) {
    const auto* values = reinterpret_cast<const long*>(data);
    extents = FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                           static_cast<int>(values[2]), static_cast<int>(values[3])};
  }
  // Freed whatever the checks decided, since data can come back that they reject.
  if (data) XFree(data);
  return extents;
}

}  // namespace

std::optional<FrameExtents> ReadFrameExtents(Display* display, Window window) {
  return ReadCardinals(display, window, "_NET_FRAME_EXTENTS");
}

bool WindowManagerRunning(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &remaining, &data);
  const bool running = status == Success && type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return running;
}

}  // namespace toolkit
