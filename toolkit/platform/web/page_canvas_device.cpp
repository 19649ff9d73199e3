#include "toolkit/platform/web/page_canvas_device.h"

#include <vector>

#include "toolkit/platform/web/bridge.h"
#include "toolkit/platform/web/form_strike.h"
#include "toolkit/strike/strike_text.h"

namespace toolkit {

// The bridge reads the runs as the triples they are.
static_assert(sizeof(InkRun) == 3 * sizeof(std::int32_t));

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
  if (background) {
    const TSize cell = StrikeExtent(kFormStrike, utf8);
    vorlenta_fill_rect(x, y, cell.cx, cell.cy, *background);
  }
  const std::vector<InkRun> runs = StrikeInk(kFormStrike, utf8);
  vorlenta_fill_runs(x, y, reinterpret_cast<const std::int32_t*>(runs.data()),
                     static_cast<int>(runs.size()), font.Color);
}

TSize PageCanvasDevice::MeasureText(const std::string& utf8, const TFont& /*font*/) {
  return StrikeExtent(kFormStrike, utf8);
}

void PageCanvasDevice::PaintPixels(int x, int y, const Pixmap& pixels) {
  vorlenta_put_pixels(x, y, pixels.Width(), pixels.Height(), pixels.Pixels().data());
}

}  // namespace toolkit
