#pragma once
// The Linux builds' canvas device: pixels in a raster Surface, text from the desktop's fonts
// through FreeType. The window presents the surface and the offscreen renderer writes it out, so
// both show the same pixels; each finished operation tells the surface what it changed.

#include <memory>

#include "toolkit/canvas.h"
#include "toolkit/canvas_device.h"
#include "toolkit/font_cache.h"

namespace toolkit {

class FontFace;
class Surface;

class RasterDevice : public CanvasDevice {
 public:
  explicit RasterDevice(Surface& surface);
  ~RasterDevice() override;

  void Rectangle(const Rect& r, TColor pen, std::optional<TColor> fill) override;
  void PaintText(int x, int y, const std::string& utf8, const TFont& font,
                 std::optional<TColor> background) override;
  TSize MeasureText(const std::string& utf8, const TFont& font) override;
  void PaintPixels(int x, int y, const Pixmap& pixels) override;

 private:
  FontFace& Face(const TFont& font);

  Surface& surface_;
  FontCache<std::unique_ptr<FontFace>> faces_;
};

// A canvas drawing on `surface`, which it does not own, with the desktop's fonts.
TCanvas RasterCanvas(Surface& surface);

}  // namespace toolkit
