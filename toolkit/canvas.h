#pragma once
// The drawing surface's canvas with the classic GDI semantics: pen, brush and font state, and the
// three operations the montage uses. The pixels are its device's; the rules are the same on every
// platform.

#include <memory>
#include <string>

#include "toolkit/core/rect.h"
#include "toolkit/graphics_objects.h"

namespace toolkit {

class CanvasDevice;
class TBitmap;

class TCanvas {
 public:
  explicit TCanvas(std::unique_ptr<CanvasDevice> device);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Filled with the brush unless it is clear, outlined with the pen; covers x1 <= x < x2 and
  // y1 <= y < y2 once the corners are put in order.
  void Rectangle(int x1, int y1, int x2, int y2);
  // (x, y) is the top-left corner of the text cell; a solid brush paints the cell behind the text.
  void TextOut(int x, int y, const std::string& text);
  TSize TextExtent(const std::string& text);
  void Draw(int x, int y, const TBitmap& picture);

 private:
  std::unique_ptr<CanvasDevice> device_;
};

}  // namespace toolkit
