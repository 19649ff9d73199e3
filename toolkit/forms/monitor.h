#pragma once
// One monitor of the desktop, as the window system lists them. Plain data, so the rules that place
// things on monitors (screen_origin.h, dialog_place.h) take it without a display.

#include "toolkit/core/rect.h"

namespace toolkit {

// A monitor's area in the window system's own coordinates (X's: from the root window's corner).
struct Monitor {
  Rect area;
  bool primary = false;
};

}  // namespace toolkit
