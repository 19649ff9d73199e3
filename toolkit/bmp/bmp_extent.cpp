#include "toolkit/bmp/bmp_extent.h"

#include <algorithm>
#include <string>

#include "toolkit/bmp/bmp_decoder.h"

namespace bmp {

namespace {

// An RLE stream has no stated length: it runs to its end-of-bitmap code. Every operation but one
// moves the write position forward by at least one step of y·(width + 1) + x, which ends at
// height·(width + 1), and none spends more than 4 bytes per step (a delta of one pixel); the one
// exception, a delta of (0, 0), changes nothing. Stopping the stream there, with 2 bytes for a
// closing end of bitmap, therefore loses nothing a picture can show.
std::uint64_t RleStreamBound(const BmpHeader& header) {
  return 4 * (static_cast<std::uint64_t>(header.width) + 1) *
             static_cast<std::uint64_t>(header.height) +
         2;
}

std::uint64_t RowsBytes(const BmpHeader& header) {
  return RowStride(header) * static_cast<std::uint64_t>(header.height);
}

// The offset just past the last byte decoding may read, not clamped to the file's size.
std::uint64_t DecodedEnd(const BmpHeader& header) {
  const bool rle =
      header.compression == Compression::kRle8 || header.compression == Compression::kRle4;
  // Headers, masks and the colour table's entries that are used all lie before the pixel data.
  std::uint64_t end = header.pixel_offset + (rle ? RleStreamBound(header) : RowsBytes(header));
  // A colour table declared longer than the depth allows is accepted only when the file holds all
  // of it (see ReadPalette), so that test needs the whole declared table.
  if (header.bits_per_pixel <= 8 && header.palette_count > (1u << header.bits_per_pixel)) {
    end = std::max<std::uint64_t>(end, header.palette_offset + std::uint64_t{header.palette_count} *
                                                                   header.palette_entry_bytes);
  }
  return end;
}

}  // namespace

std::uint64_t DecodedBytes(const BmpHeader& header, std::uint64_t file_size) {
  const std::uint64_t used = std::min(file_size, DecodedEnd(header));
  if (used > kMaxFileBytes) {
    throw DecodeError("bmp: picture needs " + std::to_string(used) +
                      " bytes of the file, more than the cap of " + std::to_string(kMaxFileBytes));
  }
  return used;
}

FileExtent MeasureFile(std::span<const std::uint8_t> head, std::uint64_t file_size) {
  const std::uint64_t header_bytes = std::min<std::uint64_t>(file_size, kHeaderReadBytes);
  if (head.size() < header_bytes) return {false, header_bytes};
  return {true, DecodedBytes(ReadHeader(head, file_size), file_size)};
}

}  // namespace bmp
