#include <optional>
#include <string>

#include "tests/montage/page.h"
#include "tests/toolkit/dib_section.h"
#include "toolkit/canvas.h"
#include "toolkit/platform/win32/gdi_device.h"

namespace montage_test {

namespace {

using toolkit::Rect;

// GDI says nothing of what it drew, so each operation is told here, as the raster surface tells
// it: the rectangle, the text's cell, the picture's extent, clipped to the page.
class TellingDevice : public toolkit::CanvasDevice {
 public:
  TellingDevice(toolkit::DibSection& dib, const Page::ChangeListener& listener)
      : gdi_(dib.Dc()), page_{0, 0, dib.Width(), dib.Height()}, listener_(listener) {}

  void Rectangle(const Rect& r, toolkit::TColor pen, std::optional<toolkit::TColor> fill) override {
    gdi_.Rectangle(r, pen, fill);
    Tell(r);
  }
  void PaintText(int x, int y, const std::string& utf8, const toolkit::TFont& font,
                 std::optional<toolkit::TColor> background) override {
    gdi_.PaintText(x, y, utf8, font, background);
    const toolkit::TSize cell = gdi_.MeasureText(utf8, font);
    Tell({x, y, x + cell.cx, y + cell.cy});
  }
  toolkit::TSize MeasureText(const std::string& utf8, const toolkit::TFont& font) override {
    return gdi_.MeasureText(utf8, font);
  }
  void PaintPixels(int x, int y, const toolkit::Pixmap& pixels) override {
    gdi_.PaintPixels(x, y, pixels);
    Tell({x, y, x + pixels.Width(), y + pixels.Height()});
  }

 private:
  void Tell(const Rect& r) {
    const Rect clipped = toolkit::Intersect(r, page_);
    if (!clipped.Empty() && listener_) listener_(clipped);
  }

  toolkit::GdiDevice gdi_;
  Rect page_;
  const Page::ChangeListener& listener_;
};

}  // namespace

struct Page::Impl {
  Impl(toolkit::TSize size, toolkit::TColor paper)
      : dib(size.cx, size.cy, paper), canvas(std::make_unique<TellingDevice>(dib, listener)) {}
  ChangeListener listener;
  toolkit::DibSection dib;
  toolkit::TCanvas canvas;
};

Page::Page(toolkit::TSize size, toolkit::TColor paper)
    : impl_(std::make_unique<Impl>(size, paper)) {}
Page::~Page() = default;

toolkit::TCanvas& Page::Canvas() { return impl_->canvas; }
toolkit::TColor Page::At(int x, int y) const { return impl_->dib.At(x, y); }
void Page::SetChangeListener(ChangeListener listener) { impl_->listener = std::move(listener); }

}  // namespace montage_test
