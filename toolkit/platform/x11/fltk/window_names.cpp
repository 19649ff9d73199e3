#include "toolkit/platform/x11/fltk/window_names.h"

#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>

namespace toolkit {

namespace {

void SetUtf8Property(Window xid, const char* property, const char* utf8) {
  XChangeProperty(fl_display, xid, XInternAtom(fl_display, property, False),
                  XInternAtom(fl_display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8),
                  static_cast<int>(std::strlen(utf8)));
}

}  // namespace

void SetWindowNames(Fl_Window& window) {
  if (!window.shown()) return;
  const Window xid = fl_xid(&window);
  char* name = const_cast<char*>(window.label() ? window.label() : "");
  // The standard style gives STRING (Latin-1) when every character has a Latin-1 code, and
  // COMPOUND_TEXT otherwise, so even the oldest readers decode it.
  XTextProperty text{};
  if (Xutf8TextListToTextProperty(fl_display, &name, 1, XStdICCTextStyle, &text) >= Success) {
    XSetWMName(fl_display, xid, &text);
    XSetWMIconName(fl_display, xid, &text);
    XFree(text.value);
  }
  SetUtf8Property(xid, "_NET_WM_NAME", name);
  SetUtf8Property(xid, "_NET_WM_ICON_NAME", name);
}

}  // namespace toolkit
