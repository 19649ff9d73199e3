#pragma once
// Synthetic BMP files for the decoder benchmark, built in memory so the benchmark needs no data
// files and measures decoding, not disk reads.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bmp_bench {

struct BenchPicture {
  std::string name;
  std::vector<std::uint8_t> file;
  int width = 0;
  int height = 0;
  bool stb_reads = false;  // stb_image has no RLE support
};

// Photo-like content (smooth gradients plus noise), so palette and RLE pictures are not trivially
// uniform and branch predictors see realistic data.
// Each builds a bottom-up picture of the given size.

namespace detail {

class Writer {
 public:
  void U8(std::uint32_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
  void U16(std::uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  std::vector<std::uint8_t> bytes;
};

// Headers for a bottom-up picture; the pixel data must follow palette_entries 4-byte entries.
inline Writer Headers(int width, int height, int bits, std::uint32_t compression,
                      int palette_entries, bool masks) {
  const std::uint32_t offset = 14 + 40 + (masks ? 12 : 0) + 4 * palette_entries;
  Writer w;
  w.U8('B');
  w.U8('M');
  w.U32(0);  // file size, patched below by Finish
  w.U32(0);
  w.U32(offset);
  w.U32(40);
  w.U32(static_cast<std::uint32_t>(width));
  w.U32(static_cast<std::uint32_t>(height));
  w.U16(1);
  w.U16(static_cast<std::uint32_t>(bits));
  w.U32(compression);
  w.U32(0);
  w.U32(2835);
  w.U32(2835);
  w.U32(static_cast<std::uint32_t>(palette_entries));
  w.U32(0);
  if (masks) {
    w.U32(0x00FF0000);
    w.U32(0x0000FF00);
    w.U32(0x000000FF);
  }
  return w;
}

inline std::vector<std::uint8_t> Finish(Writer w) {
  const auto size = static_cast<std::uint32_t>(w.bytes.size());
  for (int i = 0; i < 4; ++i) w.bytes[2 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  return std::move(w.bytes);
}

// A deterministic noise source; the benchmark must see the same picture every run.
class Noise {
 public:
  std::uint32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }

 private:
  std::uint32_t state_ = 12345;
};

inline std::uint8_t Channel(int x, int y, int c, Noise& noise) {
  return static_cast<std::uint8_t>((x * (c + 1) + y * (3 - c)) / 16 + noise.Next() % 8);
}

inline void PadRow(Writer& w, std::size_t row_bytes) {
  while (row_bytes++ % 4 != 0) w.U8(0);
}

}  // namespace detail

inline BenchPicture Bgr24(int width, int height) {
  detail::Writer w = detail::Headers(width, height, 24, 0, 0, false);
  detail::Noise noise;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 3; ++c) w.U8(detail::Channel(x, y, c, noise));
    }
    detail::PadRow(w, std::size_t(width) * 3);
  }
  return {"bgr24", detail::Finish(std::move(w)), width, height, true};
}

inline BenchPicture Bitfields32(int width, int height) {
  detail::Writer w = detail::Headers(width, height, 32, 3, 0, true);
  detail::Noise noise;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 3; ++c) w.U8(detail::Channel(x, y, c, noise));
      w.U8(0);
    }
  }
  return {"bitfields32", detail::Finish(std::move(w)), width, height, true};
}

inline BenchPicture Palette8(int width, int height) {
  detail::Writer w = detail::Headers(width, height, 8, 0, 256, false);
  for (int i = 0; i < 256; ++i) w.U32(static_cast<std::uint32_t>(i * 0x010203) & 0xFFFFFF);
  detail::Noise noise;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) w.U8(detail::Channel(x, y, 0, noise));
    detail::PadRow(w, static_cast<std::size_t>(width));
  }
  return {"palette8", detail::Finish(std::move(w)), width, height, true};
}

inline BenchPicture Rle8(int width, int height) {
  detail::Writer w = detail::Headers(width, height, 8, 1, 256, false);
  for (int i = 0; i < 256; ++i) w.U32(static_cast<std::uint32_t>(i * 0x030201) & 0xFFFFFF);
  detail::Noise noise;
  for (int y = 0; y < height; ++y) {
    int x = 0;
    while (x < width) {
      const int left = width - x;
      if (noise.Next() % 3 != 0) {  // flat areas: encoded runs
        const int n = std::min(left, 4 + static_cast<int>(noise.Next() % 60));
        w.U8(static_cast<std::uint32_t>(n));
        w.U8(noise.Next());
        x += n;
      } else if (left >= 3) {  // detail: absolute runs, padded to 16 bits
        const int n = std::min(left, 3 + static_cast<int>(noise.Next() % 30));
        w.U8(0);
        w.U8(static_cast<std::uint32_t>(n));
        for (int i = 0; i < n; ++i) w.U8(noise.Next());
        if (n % 2 != 0) w.U8(0);
        x += n;
      } else {
        w.U8(static_cast<std::uint32_t>(left));
        w.U8(noise.Next());
        x += left;
      }
    }
    w.U8(0);
    w.U8(0);  // end of line
  }
  w.U8(0);
  w.U8(1);  // end of bitmap
  return {"rle8", detail::Finish(std::move(w)), width, height, false};
}

}  // namespace bmp_bench
