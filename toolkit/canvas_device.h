#pragma once
// What a canvas needs of the platform beneath it: the pixels of its four operations. The canvas
// keeps the pen, brush and font and their rules; a device only draws what it is handed. Each
// platform has one: the raster surface (Linux window and offscreen renderer) and GDI (Windows).

#include <optional>
#include <string>

#include "toolkit/core/color.h"
#include "toolkit/core/pixmap.h"
#include "toolkit/core/rect.h"
#include "toolkit/graphics_objects.h"

namespace toolkit {

class CanvasDevice {
 public:
  virtual ~CanvasDevice() = default;

  // r is in order and not empty: a 1-pixel outline in `pen` just inside r, and the inside filled
  // with `fill` when there is one. Covers r.left <= x < r.right, r.top <= y < r.bottom.
  virtual void Rectangle(const Rect& r, TColor pen, std::optional<TColor> fill) = 0;
  // The text with its cell's top-left corner at (x, y), glyphs in the font's colour; with a
  // background the whole cell is painted in it first.
  virtual void PaintText(int x, int y, const std::string& utf8, const TFont& font,
                         std::optional<TColor> background) = 0;
  virtual TSize MeasureText(const std::string& utf8, const TFont& font) = 0;
  // The pixels with their top-left corner at (x, y), clipped to the device.
  virtual void PaintPixels(int x, int y, const Pixmap& pixels) = 0;
};

}  // namespace toolkit
