#include "toolkit/platform/x11/xlib/pending_exposes.h"

namespace toolkit {

namespace {

// Both kinds name the window in the same place; a GraphicsExpose calls it the drawable.
Bool IsExposeOf(Display*, XEvent* event, XPointer window) {
  return (event->type == Expose || event->type == GraphicsExpose) &&
         event->xany.window == *reinterpret_cast<Window*>(window);
}

Rect ExposedRect(const XEvent& event) {
  if (event.type == Expose) {
    const XExposeEvent& e = event.xexpose;
    return {e.x, e.y, e.x + e.width, e.y + e.height};
  }
  const XGraphicsExposeEvent& e = event.xgraphicsexpose;
  return {e.x, e.y, e.x + e.width, e.y + e.height};
}

}  // namespace

std::vector<Rect> TakePendingExposes(Display* display, Window window) {
  std::vector<Rect> exposed;
  XEvent event;
  // XCheckIfEvent removes only the event it returns, so what the loop later reads keeps its order;
  // when the queue holds no match it flushes and reads what the connection holds, never blocking.
  while (XCheckIfEvent(display, &event, IsExposeOf, reinterpret_cast<XPointer>(&window))) {
    exposed.push_back(ExposedRect(event));
  }
  return exposed;
}

}  // namespace toolkit
