#include "toolkit/raster/raster_device.h"

#include "toolkit/raster/font_face.h"
#include "toolkit/raster/surface.h"

namespace toolkit {

TCanvas RasterCanvas(Surface& surface) { return TCanvas(std::make_unique<RasterDevice>(surface)); }

RasterDevice::RasterDevice(Surface& surface) : surface_(surface) {}
RasterDevice::~RasterDevice() = default;

void RasterDevice::Rectangle(const Rect& r, TColor pen, std::optional<TColor> fill) {
  if (fill) surface_.FillRect(r, *fill);
  surface_.FrameRect(r, pen);
  surface_.Changed(r);
}

void RasterDevice::PaintText(int x, int y, const std::string& utf8, const TFont& font,
                             std::optional<TColor> background) {
  FontFace& face = Face(font);
  if (background) {
    const TSize cell = face.Extent(utf8);
    surface_.FillRect({x, y, x + cell.cx, y + cell.cy}, *background);
  }
  surface_.Changed(face.Draw(surface_, x, y, utf8, font.Color));
}

TSize RasterDevice::MeasureText(const std::string& utf8, const TFont& font) {
  return Face(font).Extent(utf8);
}

void RasterDevice::PaintPixels(int x, int y, const Pixmap& pixels) {
  surface_.Blit(x, y, pixels);
  surface_.Changed({x, y, x + pixels.Width(), y + pixels.Height()});
}

FontFace& RasterDevice::Face(const TFont& font) {
  return *faces_.Face(font,
                      [](const TFont& f) { return std::make_unique<FontFace>(f.Name, f.Height); });
}

}  // namespace toolkit
