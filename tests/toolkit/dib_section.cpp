#include "tests/toolkit/dib_section.h"

#include <stdexcept>

#include "toolkit/platform/win32/windows_api.h"

namespace toolkit {

namespace {

// The DIB's B, G, R, unused bytes and TColor's R, G, B, 0 differ by red and blue trading places.
unsigned SwapRedAndBlue(unsigned c) {
  return (c & 0x00FF00u) | (c & 0xFFu) << 16 | (c >> 16 & 0xFFu);
}

}  // namespace

DibSection::DibSection(int width, int height, TColor background)
    : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
  if (dc_ == nullptr) throw std::runtime_error("CreateCompatibleDC failed");
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_ == nullptr) throw std::runtime_error("CreateDIBSection failed");
  bits_ = static_cast<unsigned*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
  for (int i = 0; i < width * height; ++i) bits_[i] = SwapRedAndBlue(background);
}

DibSection::~DibSection() {
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

TColor DibSection::At(int x, int y) const {
  GdiFlush();
  return SwapRedAndBlue(bits_[y * width_ + x]);
}

}  // namespace toolkit
