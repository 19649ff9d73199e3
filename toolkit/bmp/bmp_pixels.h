#pragma once
// Step four of decoding: the pixels. Each function checks what the file must hold before it
// allocates the picture, then fills every pixel of it.

#include <cstdint>
#include <span>

#include "toolkit/bmp/bmp_colors.h"
#include "toolkit/bmp/bmp_header.h"
#include "toolkit/core/pixmap.h"

namespace bmp {

// Uncompressed pictures (BI_RGB at every depth, and BI_BITFIELDS), in bmp_rows.cpp: every row must
// be in the file; rows are then converted with no per-pixel checks.

// 1, 4 and 8 bits: palette indices.
void DecodeIndexedRows(std::span<const std::uint8_t> file, const BmpHeader& header,
                       const Palette& palette, toolkit::Pixmap& out);

// 24 bits: blue, green, red bytes.
void DecodeBgrRows(std::span<const std::uint8_t> file, const BmpHeader& header,
                   toolkit::Pixmap& out);

// 16 and 32 bits: packed pixels split by channel masks.
void DecodeMaskedRows(std::span<const std::uint8_t> file, const BmpHeader& header,
                      const MaskedPixelFormat& format, toolkit::Pixmap& out);

// Run-length pictures, in bmp_rle.cpp.

// Decodes the run-length stream at header.pixel_offset. Pixels the stream never sets (skipped by
// a delta, an early end of line or bitmap, or a stream that stops short) take palette index 0, as
// the classic loader draws them. A run or delta that crosses the right edge of the picture is an
// error (the b/badrle* files); anything after the last row is ignored. Time is linear in the
// stream plus the picture: every operation consumes input and writes at most one row's width.
void DecodeRle(std::span<const std::uint8_t> file, const BmpHeader& header, const Palette& palette,
               toolkit::Pixmap& out);

}  // namespace bmp
