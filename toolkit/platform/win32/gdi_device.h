#pragma once
// The Windows builds' canvas device: GDI drawing on a device context it does not own (the form's,
// or a memory DC). The platform's own Rectangle, text output and DIB copy give the pixels; the
// header leaves <windows.h> to the files that need it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/canvas_device.h"
#include "toolkit/font_cache.h"

struct HDC__;
struct HFONT__;

namespace toolkit {

class GdiDevice : public CanvasDevice {
 public:
  explicit GdiDevice(HDC__* dc);
  ~GdiDevice() override;
  GdiDevice(const GdiDevice&) = delete;
  GdiDevice& operator=(const GdiDevice&) = delete;

  void Rectangle(const Rect& r, TColor pen, std::optional<TColor> fill) override;
  void PaintText(int x, int y, const std::string& utf8, const TFont& font,
                 std::optional<TColor> background) override;
  TSize MeasureText(const std::string& utf8, const TFont& font) override;
  void PaintPixels(int x, int y, const Pixmap& pixels) override;

 private:
  HFONT__* Font(const TFont& font);

  struct FontDeleter {
    void operator()(HFONT__* font) const;
  };

  HDC__* dc_;
  FontCache<std::unique_ptr<HFONT__, FontDeleter>> fonts_;
  std::vector<std::uint32_t> dib_;  // the last picture in the DIB's byte order, reused
};

}  // namespace toolkit
