#pragma once
// The web builds' canvas device: the client area's canvas in the page, drawn on from the worker
// through the bridge. Solid rectangles, unscaled pixel copies and text as the glyphs' own pixels
// (in the form's face, form_strike.h), so every pixel is exactly the colour the montage asks for
// and the text is the Linux raster's, whatever fonts the browser has.

#include "toolkit/canvas_device.h"

namespace toolkit {

class PageCanvasDevice : public CanvasDevice {
 public:
  void Rectangle(const Rect& r, TColor pen, std::optional<TColor> fill) override;
  void PaintText(int x, int y, const std::string& utf8, const TFont& font,
                 std::optional<TColor> background) override;
  TSize MeasureText(const std::string& utf8, const TFont& font) override;
  void PaintPixels(int x, int y, const Pixmap& pixels) override;
};

}  // namespace toolkit
