#include "toolkit/bmp/bmp_decoder.h"

#include <string>

#include "toolkit/bmp/bmp_colors.h"
#include "toolkit/bmp/bmp_extent.h"
#include "toolkit/bmp/bmp_header.h"
#include "toolkit/bmp/bmp_pixels.h"

namespace bmp {

// The reader is four steps, each in its own file, each validating what it reads before the next
// one runs:
//   1-2. file header and info header (bmp_header.cpp): signature, header size, dimensions within
//        kMaxDimension and the pixel caps, depth and compression, and where the pixel data starts;
//   3.   colour table or channel masks (bmp_colors.cpp);
//   4.   pixels (bmp_rows.cpp for uncompressed rows, bmp_rle.cpp for RLE8 and RLE4): the only step
//        that allocates, and only once the file is known to hold what it needs.
// All file bytes are read through ByteCursor, which refuses to read past the end.
void Decode(std::span<const std::uint8_t> whole_file, toolkit::Pixmap& out) {
  const BmpHeader header = ReadHeader(whole_file);
  // Only what the picture can use is decoded (see DecodedBytes), so a loader that reads no further
  // than that gets the same picture as one that read the whole file.
  const auto file =
      whole_file.first(static_cast<std::size_t>(DecodedBytes(header, whole_file.size())));

  switch (header.compression) {
    case Compression::kRle8:
    case Compression::kRle4:
      return DecodeRle(file, header, ReadPalette(file, header), out);
    case Compression::kNone:
    case Compression::kBitfields:
      break;
  }
  switch (header.bits_per_pixel) {
    case 1:
    case 4:
    case 8:
      return DecodeIndexedRows(file, header, ReadPalette(file, header), out);
    case 24:
      return DecodeBgrRows(file, header, out);
    case 16:
    case 32:
      // Any colour table in a 16- or 32-bit file is only a display hint and is not read.
      return DecodeMaskedRows(file, header, MaskedPixelFormat(header.masks, header.bits_per_pixel),
                              out);
  }
  throw std::logic_error("bmp: header accepted " + std::to_string(header.bits_per_pixel) +
                         " bits per pixel");
}

}  // namespace bmp
