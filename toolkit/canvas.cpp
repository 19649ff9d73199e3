/*
 * Passes the current pen, brush and font to the device with each call that uses them, so changing
 * them affects only later drawing.
 */
#include "toolkit/canvas.h"

#include <optional>

#include "toolkit/bitmap.h"
#include "toolkit/canvas_device.h"

namespace toolkit {

namespace {

std::optional<TColor> BrushFill(const TBrush& brush) {
  if (brush.Style == bsClear) return std::nullopt;
  return brush.Color;
}

}  // namespace

TCanvas::TCanvas(std::unique_ptr<CanvasDevice> device) : device_(std::move(device)) {}
// Defined here because unique_ptr can only delete a complete CanvasDevice.
TCanvas::~TCanvas() = default;

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const Rect r = OrderedRect(x1, y1, x2, y2);
  // With x1 = x2 = 5 the width is 0, so not even the outline is drawn.
  if (r.Empty()) return;
  device_->Rectangle(r, Pen.Color, BrushFill(Brush));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  device_->PaintText(x, y, text, Font, BrushFill(Brush));
}

TSize TCanvas::TextExtent(const std::string& text) { return device_->MeasureText(text, Font); }

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
  device_->PaintPixels(x, y, picture.Pixels());
}

}  // namespace toolkit
