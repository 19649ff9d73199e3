/*
 * Reads the pointer's position through FLTK, outside any event.
 */
#include "toolkit/forms/cursor.h"

#include <FL/Fl.H>

namespace toolkit {

TPoint GetCursorPos() {
  TPoint p;
  Fl::get_mouse(p.x, p.y);
  return p;
}

}  // namespace toolkit
