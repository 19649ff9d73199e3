#pragma once
// A block of pixels in the toolkit's packing (see color.h), rows top-down, no padding.
// Decoded bitmaps and drawing surfaces both keep their pixels in one, so drawing a picture is
// a row-by-row copy.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

#include "toolkit/core/color.h"

namespace toolkit {

class Pixmap {
 public:
  Pixmap() = default;
  Pixmap(int width, int height, TColor fill = 0) { Reset(width, height, fill); }

  // Keeps the allocation when it is large enough, so a decoder can refill the same buffer.
  void Reset(int width, int height) {
    assert(width >= 0 && height >= 0);
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  }
  void Reset(int width, int height, TColor fill) {
    Reset(width, height);
    std::fill(pixels_.begin(), pixels_.end(), fill);
  }

  int Width() const { return width_; }
  int Height() const { return height_; }

  TColor* Row(int y) {
    assert(y >= 0 && y < height_);
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  const TColor* Row(int y) const {
    assert(y >= 0 && y < height_);
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  TColor At(int x, int y) const {
    assert(x >= 0 && x < width_);
    return Row(y)[x];
  }
  std::span<TColor> Pixels() { return pixels_; }
  std::span<const TColor> Pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
};

}  // namespace toolkit
