#include "toolkit/raster/surface.h"

#include <algorithm>
#include <cstring>

namespace toolkit {

Surface::Surface(int width, int height, TColor background) : pixels_(width, height, background) {}

void Surface::Reset(int width, int height, TColor background) {
  pixels_.Reset(width, height, background);
}

Rect Surface::Clip(const Rect& r) const { return Intersect(r, Rect{0, 0, Width(), Height()}); }

void Surface::FillRect(const Rect& r, TColor color) {
  const Rect c = Clip(r);
  for (int y = c.top; y < c.bottom; ++y) {
    TColor* row = pixels_.Row(y);
    std::fill(row + c.left, row + c.right, color);
  }
}

void Surface::FrameRect(const Rect& r, TColor color) {
  if (r.Empty()) return;
  FillRect({r.left, r.top, r.right, r.top + 1}, color);
  FillRect({r.left, r.bottom - 1, r.right, r.bottom}, color);
  FillRect({r.left, r.top, r.left + 1, r.bottom}, color);
  FillRect({r.right - 1, r.top, r.right, r.bottom}, color);
}

void Surface::Blit(int x, int y, const Pixmap& src) {
  const Rect c = Clip({x, y, x + src.Width(), y + src.Height()});
  if (c.Empty()) return;
  const std::size_t bytes = static_cast<std::size_t>(c.Width()) * sizeof(TColor);
  for (int row = c.top; row < c.bottom; ++row) {
    std::memcpy(pixels_.Row(row) + c.left, src.Row(row - y) + (c.left - x), bytes);
  }
}

void Surface::FillMask(int x, int y, int width, int height, const unsigned char* bits, int pitch,
                       TColor color) {
  const Rect c = Clip({x, y, x + width, y + height});
  for (int row = c.top; row < c.bottom; ++row) {
    const unsigned char* mask = bits + static_cast<std::ptrdiff_t>(row - y) * pitch;
    TColor* out = pixels_.Row(row);
    for (int col = c.left; col < c.right; ++col) {
      const int bit = col - x;
      if (mask[bit >> 3] & (0x80 >> (bit & 7))) out[col] = color;
    }
  }
}

void Surface::Changed(const Rect& r) {
  const Rect c = Clip(r);
  if (!c.Empty() && listener_) listener_(c);
}

}  // namespace toolkit
