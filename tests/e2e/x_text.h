#pragma once
// A window's text property decoded by its own encoding, whichever the program chose: WM_NAME may be
// Latin-1, compound text or UTF-8, _NET_WM_NAME is UTF-8.

#include <X11/Xutil.h>

#include <string>

namespace e2e {

// Empty when the window has no such property.
inline std::string DecodedText(Display* display, Window w, const char* property) {
  XTextProperty text{};
  if (!XGetTextProperty(display, w, &text, XInternAtom(display, property, False))) return {};
  char** list = nullptr;
  int count = 0;
  std::string out;
  if (Xutf8TextPropertyToTextList(display, &text, &list, &count) == Success && count > 0) {
    out = list[0];
  }
  if (list) XFreeStringList(list);
  XFree(text.value);
  return out;
}

}  // namespace e2e
