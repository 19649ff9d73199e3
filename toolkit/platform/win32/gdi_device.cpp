#include "toolkit/platform/win32/gdi_device.h"

#include <algorithm>

#include "toolkit/platform/win32/wide_text.h"
#include "toolkit/platform/win32/windows_api.h"

namespace toolkit {

namespace {

// TColor packs 0x00BBGGRR, as COLORREF does.
COLORREF ColorRef(TColor color) { return static_cast<COLORREF>(color); }

// A pen or brush made for one operation.
class OwnedObject {
 public:
  explicit OwnedObject(HGDIOBJ object) : object_(object) {}
  ~OwnedObject() {
    if (object_ != nullptr) DeleteObject(object_);
  }
  OwnedObject(const OwnedObject&) = delete;
  OwnedObject& operator=(const OwnedObject&) = delete;
  HGDIOBJ Get() const { return object_; }

 private:
  HGDIOBJ object_;
};

// Selects an object into the DC for one operation and puts the previous one back, so the DC
// never holds an object of ours once the operation is over.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Wine shows drawing done from a handler that has not yet returned only once GDI's batch is
// flushed; the montage draws for as long as it runs without returning. Harmless on Windows.
void FlushToScreen() { GdiFlush(); }

}  // namespace

GdiDevice::GdiDevice(HDC dc) : dc_(dc) {}

GdiDevice::~GdiDevice() = default;

void GdiDevice::Rectangle(const Rect& r, TColor pen, std::optional<TColor> fill) {
  const OwnedObject pen_object(CreatePen(PS_SOLID, 1, ColorRef(pen)));
  const OwnedObject brush_object(fill ? CreateSolidBrush(ColorRef(*fill)) : nullptr);
  const Selection pen_selection(dc_, pen_object.Get());
  const Selection brush_selection(dc_, fill ? brush_object.Get() : GetStockObject(NULL_BRUSH));
  ::Rectangle(dc_, r.left, r.top, r.right, r.bottom);
  FlushToScreen();
}

void GdiDevice::PaintText(int x, int y, const std::string& utf8, const TFont& font,
                          std::optional<TColor> background) {
  const std::wstring text = Utf16(utf8);
  const Selection font_selection(dc_, Font(font));
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  SetTextColor(dc_, ColorRef(font.Color));
  if (background) {
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, ColorRef(*background));
  } else {
    SetBkMode(dc_, TRANSPARENT);
  }
  ExtTextOutW(dc_, x, y, 0, nullptr, text.data(), static_cast<UINT>(text.size()), nullptr);
  FlushToScreen();
}

TSize GdiDevice::MeasureText(const std::string& utf8, const TFont& font) {
  const std::wstring text = Utf16(utf8);
  const Selection font_selection(dc_, Font(font));
  SIZE size{};
  GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

void GdiDevice::PaintPixels(int x, int y, const Pixmap& pixels) {
  if (pixels.Width() == 0 || pixels.Height() == 0) return;
  // A 32-bit BI_RGB DIB holds each pixel's bytes as B, G, R, unused: red and blue trade places.
  const std::span<const TColor> source = pixels.Pixels();
  dib_.resize(source.size());
  std::transform(source.begin(), source.end(), dib_.begin(), [](TColor c) -> std::uint32_t {
    return (c & 0x00FF00u) | (c & 0xFFu) << 16 | (c >> 16 & 0xFFu);
  });
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = pixels.Width();
  info.bmiHeader.biHeight = -pixels.Height();  // top-down, as the Pixmap's rows are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const auto height = static_cast<UINT>(pixels.Height());
  SetDIBitsToDevice(dc_, x, y, static_cast<DWORD>(pixels.Width()), height, 0, 0, 0, height,
                    dib_.data(), &info, DIB_RGB_COLORS);
  FlushToScreen();
}

void GdiDevice::FontDeleter::operator()(HFONT font) const { DeleteObject(font); }

HFONT GdiDevice::Font(const TFont& font) {
  return fonts_.Face(font, [](const TFont& f) {
    // Unsmoothed, so glyphs are in the font's colour alone: Windows draws "MS Sans Serif" from a
    // bitmap font anyway, while Wine substitutes an outline face that it would otherwise smooth.
    return CreateFontW(f.Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, kApiDefaultCharset,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Utf16(f.Name).c_str());
  });
}

}  // namespace toolkit
