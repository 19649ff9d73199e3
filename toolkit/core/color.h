#pragma once
// Colours as the toolkit stores them: 0x00BBGGRR, red in the low byte.
// The same packing is used for every pixel in memory, so on a little-endian machine a pixel's bytes
// read R, G, B, 0 — the layout the window presenter and the PNG writer consume without conversion.

#include <cstdint>

namespace toolkit {

using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor{r} | TColor{g} << 8 | TColor{b} << 16;
}

constexpr std::uint8_t GetRValue(TColor c) { return c & 0xFF; }
constexpr std::uint8_t GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(TColor c) { return (c >> 16) & 0xFF; }

// The desktop's system colours, fixed to the classic scheme's values so that a montage rendered
// offscreen and one shown in the window are identical.
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clBtnFace = RGB(212, 208, 200);
constexpr TColor clWindowText = clBlack;

}  // namespace toolkit
