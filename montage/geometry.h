#pragma once
// Where the montage puts things, in client coordinates, given the run's W and H.

#include <cstdint>

#include "montage/variant.h"
#include "toolkit/core/rect.h"

namespace montage {

class RunServices;

// W and H: the form's outer size for a variant that follows the window, else its fixed area.
toolkit::TSize Area(const Variant& variant, RunServices& services);

toolkit::TPoint CornerTextPosition(toolkit::TSize area);

// Frame n's corners (x1, y1, x2, y2) as given to Rectangle, not put in order: on a small window
// they cross, and the canvas orders them.
toolkit::Rect FrameCorners(int n, toolkit::TSize area);

// RX and RY: a stamp lands at Round(r * RX) + 1, Round(r * RY) + 1 for r in [0, 1).
toolkit::TSize PlacementRange(const Variant& variant, toolkit::TSize area);

// The stamp's top-left corner for the random draws r1 and r2.
toolkit::TPoint StampPosition(toolkit::TSize range, double r1, double r2);

}  // namespace montage
