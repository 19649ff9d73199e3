#pragma once
// Steps one and two of decoding: the 14-byte file header and the info header that follows it,
// checked field by field and reduced to the facts the later steps need. A BmpHeader that exists is
// valid: its dimensions are within the caps, its compression suits its depth, and every offset it
// names lies inside the file.

#include <cstddef>
#include <cstdint>
#include <span>

namespace bmp {

enum class Compression {
  kNone,       // BI_RGB
  kRle8,       // BI_RLE8, 8 bits only
  kRle4,       // BI_RLE4, 4 bits only
  kBitfields,  // BI_BITFIELDS, 16 or 32 bits
};

// Where each colour channel sits in a 16- or 32-bit pixel. Alpha is not kept: the classic loader
// draws every pixel opaque.
struct ChannelMasks {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
};

struct BmpHeader {
  int width = 0;           // 1 .. kMaxDimension
  int height = 0;          // 1 .. kMaxDimension, whatever the stored sign
  bool top_down = false;   // negative stored height: first stored row is the top one
  int bits_per_pixel = 0;  // 1, 4, 8, 16, 24 or 32
  Compression compression = Compression::kNone;

  // Colour table (1, 4 and 8 bits only), read by the palette step. Entries are 3 bytes after a
  // 12-byte core header and 4 bytes otherwise. palette_count is the count as declared (a stored 0
  // already replaced by 2^bits), not yet clamped or checked against the file.
  std::size_t palette_offset = 0;
  std::size_t palette_entry_bytes = 0;
  std::uint32_t palette_count = 0;

  // 16 and 32 bits only: as stored for BI_BITFIELDS (checked by the masks step), else the defaults.
  ChannelMasks masks;

  std::size_t pixel_offset = 0;  // bfOffBits, within the file
};

// One stored row of an uncompressed picture: the bytes its pixels fill, and the bytes it takes in
// the file, since rows are padded to a multiple of 4 bytes.
std::uint64_t RowPixelBytes(const BmpHeader& header);
std::uint64_t RowStride(const BmpHeader& header);

// Reads and checks both headers (and the BI_BITFIELDS masks). Throws DecodeError on any fault.
BmpHeader ReadHeader(std::span<const std::uint8_t> file);

// Every header field, the BI_BITFIELDS masks included, lies in a file's first this many bytes.
inline constexpr std::size_t kHeaderReadBytes = 66;

// The same from the start of a file of file_size bytes, for a loader that has not read the rest:
// head holds the file's first bytes, at least min(file_size, kHeaderReadBytes) of them.
BmpHeader ReadHeader(std::span<const std::uint8_t> head, std::uint64_t file_size);

}  // namespace bmp
