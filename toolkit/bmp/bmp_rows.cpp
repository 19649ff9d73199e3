#include <cassert>
#include <cstddef>
#include <string>

#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/bmp/bmp_pixels.h"
#include "toolkit/bmp/bmp_row_kernels.h"
#include "toolkit/bmp/byte_cursor.h"

namespace bmp {
namespace {

using kernels::Ahead;
using kernels::OutRow;
using kernels::Row;

// Checks that the file holds every row, allocates, then hands each stored row (its pixel bytes
// only, padding dropped) to convert with the output row it belongs to and the row that comes
// after it (see kernels::Ahead).
template <typename ConvertRow>
void ForEachRow(std::span<const std::uint8_t> file, const BmpHeader& header, toolkit::Pixmap& out,
                ConvertRow convert) {
  // With both sides at most kMaxDimension and at most 32 bits per pixel, stride × height stays
  // below 2^38: no overflow in 64 bits.
  const std::uint64_t stride = RowStride(header);
  const std::uint64_t needed = stride * static_cast<std::uint64_t>(header.height);
  const std::size_t available = file.size() - header.pixel_offset;
  if (needed > available) {
    throw DecodeError("bmp: pixel data truncated: " + std::to_string(header.width) + " x " +
                      std::to_string(header.height) + " at " +
                      std::to_string(header.bits_per_pixel) + " bits needs " +
                      std::to_string(needed) + " bytes, the file has " + std::to_string(available) +
                      " after offset " + std::to_string(header.pixel_offset));
  }

  out.Reset(header.width, header.height);
  const std::size_t row_bytes = static_cast<std::size_t>(RowPixelBytes(header));
  ByteCursor in(file);
  in.Seek(header.pixel_offset);
  for (int stored = 0; stored < header.height; ++stored) {
    const Row row = in.Take(static_cast<std::size_t>(stride)).first(row_bytes);
    // Stored rows run bottom-up unless the height was negative. The file is read front to back
    // either way: measured, writing rows out of address order costs less than reading them so.
    const int y = header.top_down ? stored : header.height - 1 - stored;
    const int next = header.top_down || y == 0 ? y : y - 1;
    convert(row, OutRow(out.Row(y), static_cast<std::size_t>(header.width)), out.Row(next));
  }
}

}  // namespace

void DecodeIndexedRows(std::span<const std::uint8_t> file, const BmpHeader& header,
                       const Palette& palette, toolkit::Pixmap& out) {
  switch (header.bits_per_pixel) {
    case 1:
      return ForEachRow(file, header, out,
                        [&](Row row, OutRow o, Ahead) { kernels::Indexed1(row, o, palette); });
    case 4:
      return ForEachRow(file, header, out,
                        [&](Row row, OutRow o, Ahead) { kernels::Indexed4(row, o, palette); });
    case 8:
      return ForEachRow(file, header, out,
                        [&](Row row, OutRow o, Ahead a) { kernels::Indexed8(row, o, a, palette); });
  }
  throw std::logic_error("bmp: indexed rows with " + std::to_string(header.bits_per_pixel) +
                         " bits per pixel");
}

void DecodeBgrRows(std::span<const std::uint8_t> file, const BmpHeader& header,
                   toolkit::Pixmap& out) {
  if (header.bits_per_pixel != 24) throw std::logic_error("bmp: BGR rows need 24 bits per pixel");
  ForEachRow(file, header, out, kernels::Bgr24);
}

void DecodeMaskedRows(std::span<const std::uint8_t> file, const BmpHeader& header,
                      const MaskedPixelFormat& format, toolkit::Pixmap& out) {
  if (header.bits_per_pixel == 16) {
    ForEachRow(file, header, out,
               [&](Row row, OutRow o, Ahead) { kernels::Masked16(row, o, format); });
  } else if (header.bits_per_pixel != 32) {
    throw std::logic_error("bmp: masked rows need 16 or 32 bits per pixel");
  } else if (format.ByteChannels()) {
    const int r = format.RedShift(), g = format.GreenShift(), b = format.BlueShift();
    ForEachRow(file, header, out,
               [=](Row row, OutRow o, Ahead a) { kernels::ByteChannels32(row, o, a, r, g, b); });
  } else {
    ForEachRow(file, header, out,
               [&](Row row, OutRow o, Ahead) { kernels::Masked32(row, o, format); });
  }
}

}  // namespace bmp
