#pragma once
// What every drawing device must leave on a blank page for the canvas's Rectangle and Draw: the
// tables of cases the raster surface's tests and the GDI device's tests both run.

#include <gtest/gtest.h>

#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/core/color.h"
#include "toolkit/core/rect.h"

namespace toolkit::device_cases {

inline constexpr TColor kPaper = RGB(1, 2, 3);
inline constexpr TColor kPen = RGB(200, 0, 0);
inline constexpr TColor kFill = RGB(0, 0, 200);
// The page both tables draw on.
inline constexpr TSize kRectanglePage{12, 10};
inline constexpr TSize kDrawPage{8, 6};

struct RectangleCase {
  const char* name;
  int x1, y1, x2, y2;
  bool solid;
};

inline constexpr RectangleCase kRectangleCases[] = {
    {"Normal", 2, 3, 8, 7, true},
    {"Reversed", 8, 7, 2, 3, true},
    {"ReversedX", 8, 3, 2, 7, true},
    {"ClearBrush", 2, 3, 8, 7, false},
    {"OnePixel", 4, 4, 5, 5, true},
    {"OneColumn", 4, 2, 5, 8, true},
    {"OneRow", 1, 5, 9, 6, true},
    {"TwoPixels", 4, 4, 6, 6, true},
    {"ThreePixels", 4, 4, 7, 7, true},
    {"ZeroWidth", 4, 2, 4, 8, true},
    {"ZeroHeight", 1, 5, 9, 5, true},
    {"ClippedTopLeft", -3, -2, 4, 5, true},
    {"ClippedBottomRight", 6, 5, 20, 30, true},
    {"CoversSurface", -1, -1, 13, 11, true},
    {"OutsideSurface", 20, 20, 30, 30, true},
    {"NegativeOutside", -9, -9, -2, -2, true},
};

// The pen on the outline of the ordered half-open rectangle, the brush inside (when solid), the
// paper elsewhere.
inline TColor ExpectedRectanglePixel(const Rect& r, bool solid, int x, int y) {
  if (r.Empty() || x < r.left || x >= r.right || y < r.top || y >= r.bottom) return kPaper;
  if (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1) return kPen;
  return solid ? kFill : kPaper;
}

struct DrawCase {
  const char* name;
  int x, y;
};

inline constexpr DrawCase kDrawCases[] = {
    {"Inside", 1, 1},         {"NegativeX", -2, 1},      {"NegativeY", 1, -2},
    {"NegativeBoth", -3, -2}, {"PastRightBottom", 6, 4}, {"FarOutside", 100, -100},
    {"FarNegative", -5, -4},
};

// Each pixel names its own position, so a misplaced or flipped copy shows.
inline constexpr TSize kPictureSize{5, 4};
inline TBitmap NumberedPicture(TSize size = kPictureSize) {
  TBitmap picture(MessageWording::Detailed);
  picture.Pixels().Reset(size.cx, size.cy);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      picture.Pixels().Row(y)[x] =
          RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 99);
    }
  }
  return picture;
}

// What Draw of the numbered picture at `at` leaves at (x, y).
inline TColor ExpectedDrawPixel(const DrawCase& at, int x, int y) {
  const int px = x - at.x;
  const int py = y - at.y;
  const bool inside = px >= 0 && px < kPictureSize.cx && py >= 0 && py < kPictureSize.cy;
  return inside ? RGB(static_cast<std::uint8_t>(px), static_cast<std::uint8_t>(py), 99) : kPaper;
}

template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace toolkit::device_cases
