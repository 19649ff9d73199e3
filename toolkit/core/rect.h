#pragma once
// The one rectangle convention of the toolkit: half-open, [left, right) × [top, bottom).

#include <algorithm>

namespace toolkit {

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// What a window manager adds on each side of a window's client area, its border and caption bar:
// the outer size is the client size plus this.
// In the order of a rectangle's edges; write it with designated initializers, as the window
// manager's own property lists the sides in another order.
struct BorderExtents {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// GDI accepts corners in either order and puts them in order before drawing.
inline Rect OrderedRect(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

inline Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  return r.Empty() ? Rect{} : r;
}

}  // namespace toolkit
