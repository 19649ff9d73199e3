#include "toolkit/platform/web/page_canvas_device.h"

#include "toolkit/platform/web/bridge.h"
#include "toolkit/platform/web/css_font.h"

namespace toolkit {

void PageCanvasDevice::Rectangle(const Rect& r, TColor pen, std::optional<TColor> fill) {
  const int width = r.Width();
  const int height = r.Height();
  if (fill) vorlenta_fill_rect(r.left, r.top, width, height, *fill);
  // The outline as four filled strips: a stroked path would fall between pixels and be smoothed.
  vorlenta_fill_rect(r.left, r.top, width, 1, pen);
  vorlenta_fill_rect(r.left, r.bottom - 1, width, 1, pen);
  vorlenta_fill_rect(r.left, r.top, 1, height, pen);
  vorlenta_fill_rect(r.right - 1, r.top, 1, height, pen);
}

void PageCanvasDevice::PaintText(int x, int y, const std::string& utf8, const TFont& font,
                                 std::optional<TColor> background) {
  vorlenta_fill_text(x, y, utf8.c_str(), CssFont(font.Name, font.Height).c_str(), font.Color,
                     background.has_value() ? 1 : 0, background.value_or(0));
}

TSize PageCanvasDevice::MeasureText(const std::string& utf8, const TFont& font) {
  int size[2] = {0, 0};
  vorlenta_measure_text(utf8.c_str(), CssFont(font.Name, font.Height).c_str(), size);
  return {size[0], size[1]};
}

void PageCanvasDevice::PaintPixels(int x, int y, const Pixmap& pixels) {
  vorlenta_put_pixels(x, y, pixels.Width(), pixels.Height(), pixels.Pixels().data());
}

}  // namespace toolkit
