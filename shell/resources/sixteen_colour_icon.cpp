#include "shell/resources/sixteen_colour_icon.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace shell {

namespace {

constexpr int kPaletteSize = 16;
constexpr int kBitsPerPixel = 4;
constexpr std::uint32_t kInfoHeaderSize = 40;     // BITMAPINFOHEADER
constexpr std::uint32_t kDirectorySize = 6 + 16;  // ICONDIR and its one ICONDIRENTRY

class LittleEndian {
 public:
  explicit LittleEndian(std::vector<std::uint8_t>& out) : out_(out) {}
  void U8(unsigned value) { out_.push_back(static_cast<std::uint8_t>(value)); }
  void U16(unsigned value) {
    U8(value & 0xFF);
    U8(value >> 8 & 0xFF);
  }
  void U32(std::uint32_t value) {
    U16(value & 0xFFFF);
    U16(value >> 16);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

std::vector<toolkit::TColor> PaletteOf(const toolkit::Pixmap& picture) {
  std::vector<toolkit::TColor> palette;
  for (const toolkit::TColor colour : picture.Pixels()) {
    if (std::find(palette.begin(), palette.end(), colour) != palette.end()) continue;
    if (palette.size() == kPaletteSize) {
      throw IconError("icon: the picture has more than " + std::to_string(kPaletteSize) +
                      " colours");
    }
    palette.push_back(colour);
  }
  palette.resize(kPaletteSize, toolkit::clBlack);
  return palette;
}

// Both bitmaps of an icon image have their rows padded to 4 bytes.
std::uint32_t RowBytes(int width, int bits_per_pixel) {
  return (static_cast<std::uint32_t>(width) * bits_per_pixel + 31) / 32 * 4;
}

}  // namespace

std::vector<std::uint8_t> SixteenColourIcon(const toolkit::Pixmap& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  if (width < 1 || width > 256 || height < 1 || height > 256) {
    throw IconError("icon: " + std::to_string(width) + " x " + std::to_string(height) +
                    " is not an icon's size");
  }
  const std::vector<toolkit::TColor> palette = PaletteOf(picture);
  const std::uint32_t colour_row = RowBytes(width, kBitsPerPixel);
  const std::uint32_t mask_row = RowBytes(width, 1);
  const std::uint32_t bitmaps_size = (colour_row + mask_row) * height;
  const std::uint32_t image_size = kInfoHeaderSize + kPaletteSize * 4 + bitmaps_size;

  std::vector<std::uint8_t> file;
  file.reserve(kDirectorySize + image_size);
  LittleEndian out(file);

  // ICONDIR: reserved, type 1 (icon), one image.
  out.U16(0);
  out.U16(1);
  out.U16(1);
  // ICONDIRENTRY; a side of 256 is written as 0.
  out.U8(width & 0xFF);
  out.U8(height & 0xFF);
  out.U8(kPaletteSize);
  out.U8(0);
  out.U16(1);  // planes
  out.U16(kBitsPerPixel);
  out.U32(image_size);
  out.U32(kDirectorySize);

  // The image's BITMAPINFOHEADER counts the colour bitmap and the mask as one of double height.
  out.U32(kInfoHeaderSize);
  out.U32(static_cast<std::uint32_t>(width));
  out.U32(static_cast<std::uint32_t>(height) * 2);
  out.U16(1);  // planes
  out.U16(kBitsPerPixel);
  out.U32(0);  // BI_RGB
  out.U32(bitmaps_size);
  out.U32(0);  // pixels per metre, across and down
  out.U32(0);
  out.U32(kPaletteSize);  // colours used
  out.U32(0);             // colours important: all

  for (const toolkit::TColor colour : palette) {  // RGBQUAD: blue, green, red, reserved
    out.U8(toolkit::GetBValue(colour));
    out.U8(toolkit::GetGValue(colour));
    out.U8(toolkit::GetRValue(colour));
    out.U8(0);
  }

  // Rows bottom-up, the leftmost pixel of each pair in the high nibble.
  for (int y = height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(colour_row, 0);
    for (int x = 0; x < width; ++x) {
      const auto index = static_cast<unsigned>(
          std::find(palette.begin(), palette.end(), picture.Row(y)[x]) - palette.begin());
      row[static_cast<std::size_t>(x) / 2] |=
          static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
    file.insert(file.end(), row.begin(), row.end());
  }
  // The AND mask: a clear bit shows the colour bitmap's pixel.
  file.insert(file.end(), static_cast<std::size_t>(mask_row) * height, 0);
  return file;
}

}  // namespace shell
