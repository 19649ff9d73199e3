#pragma once
// Photographs written by the tests themselves: a 24-bit bitmap of one colour, small enough that the
// frames around its stamps stay visible.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "toolkit/core/color.h"

namespace e2e {

inline void WriteSolidBmp(const std::filesystem::path& path, int width, int height,
                          toolkit::TColor color) {
  const int stride = (width * 3 + 3) / 4 * 4;  // rows are padded to 4 bytes
  const std::uint32_t pixel_bytes = static_cast<std::uint32_t>(stride * height);
  std::vector<std::uint8_t> out;
  const auto put16 = [&](std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
  };
  const auto put32 = [&](std::uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  out.push_back('B');
  out.push_back('M');
  put32(54 + pixel_bytes);
  put32(0);
  put32(54);  // pixels follow the two headers
  put32(40);  // BITMAPINFOHEADER
  put32(static_cast<std::uint32_t>(width));
  put32(static_cast<std::uint32_t>(height));  // positive: rows bottom-up
  put16(1);
  put16(24);
  put32(0);  // BI_RGB
  put32(pixel_bytes);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      out.push_back(toolkit::GetBValue(color));
      out.push_back(toolkit::GetGValue(color));
      out.push_back(toolkit::GetRValue(color));
    }
    for (int pad = width * 3; pad < stride; ++pad) out.push_back(0);
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

}  // namespace e2e
