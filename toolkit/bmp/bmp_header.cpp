#include "toolkit/bmp/bmp_header.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/bmp/byte_cursor.h"

namespace bmp {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;     // OS/2 1.x and Windows 2.x
constexpr std::uint32_t kInfoHeaderBytes = 40;     // Windows 3.x, the prefix of every later one
constexpr std::uint32_t kOs2InfoHeaderBytes = 64;  // OS/2 2.x: same prefix, other compressions
constexpr std::size_t kMasksOffset = kFileHeaderBytes + kInfoHeaderBytes;
constexpr std::size_t kMasksBytes = 12;
// The masks are the furthest field the header step reads.
static_assert(kMasksOffset + kMasksBytes == kHeaderReadBytes);

// Raw biCompression values.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;  // Huffman 1D in an OS/2 2.x header
constexpr std::uint32_t kBiJpeg = 4;       // RLE24 in an OS/2 2.x header

[[noreturn]] void Reject(const std::string& why) { throw DecodeError("bmp: " + why); }

// The fields shared by both header families, before interpretation.
struct RawInfo {
  std::uint32_t header_bytes = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // signed: negative means top-down
  std::uint16_t planes = 0;
  std::uint16_t bits = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t colors_used = 0;
};

RawInfo ReadInfo(ByteCursor& in, std::uint64_t file_size) {
  RawInfo raw;
  raw.header_bytes = in.U32();
  if (raw.header_bytes == kCoreHeaderBytes) {
    // The core header's sizes are unsigned 16-bit: it has no top-down form.
    raw.width = in.U16();
    raw.height = in.U16();
    raw.planes = in.U16();
    raw.bits = in.U16();
    return raw;
  }
  // Every later header revision extends the 40-byte one by whole 32-bit fields; any other size
  // (16-byte OS/2 2.x short forms, b/badheadersize's 66) is a header we cannot interpret.
  if (raw.header_bytes < kInfoHeaderBytes || raw.header_bytes % 4 != 0) {
    Reject("unsupported info header size " + std::to_string(raw.header_bytes));
  }
  if (raw.header_bytes > file_size - kFileHeaderBytes) {
    Reject("info header runs past the end of the file");
  }
  raw.width = in.I32();
  raw.height = in.I32();
  raw.planes = in.U16();
  raw.bits = in.U16();
  raw.compression = in.U32();
  // Image size and density: decoding does not need them, so their values are not trusted.
  in.Skip(12);
  raw.colors_used = in.U32();
  return raw;
}

Compression InterpretCompression(const RawInfo& raw) {
  const bool os2 = raw.header_bytes == kOs2InfoHeaderBytes;
  switch (raw.compression) {
    case kBiRgb: {
      // The core header predates 16- and 32-bit pixels.
      const bool core = raw.header_bytes == kCoreHeaderBytes;
      if (raw.bits == 1 || raw.bits == 4 || raw.bits == 8 || raw.bits == 24 ||
          (!core && (raw.bits == 16 || raw.bits == 32))) {
        return Compression::kNone;
      }
      Reject("unsupported bit depth " + std::to_string(raw.bits));
    }
    case kBiRle8:
      if (raw.bits != 8) Reject("BI_RLE8 needs 8 bits per pixel, not " + std::to_string(raw.bits));
      return Compression::kRle8;
    case kBiRle4:
      if (raw.bits != 4) Reject("BI_RLE4 needs 4 bits per pixel, not " + std::to_string(raw.bits));
      return Compression::kRle4;
    case kBiBitfields:
      if (os2) Reject("OS/2 Huffman 1D compression is not supported");
      if (raw.bits != 16 && raw.bits != 32) {
        Reject("BI_BITFIELDS needs 16 or 32 bits per pixel, not " + std::to_string(raw.bits));
      }
      return Compression::kBitfields;
    case kBiJpeg:
      Reject(os2 ? "OS/2 RLE24 compression is not supported" : "embedded JPEG is not supported");
    default:
      Reject("unsupported compression " + std::to_string(raw.compression));
  }
}

void CheckDimensions(const RawInfo& raw, Compression compression) {
  if (raw.planes != 1) Reject("planes must be 1, not " + std::to_string(raw.planes));
  if (raw.width < 1 || raw.width > kMaxDimension) {
    Reject("width " + std::to_string(raw.width) + " outside 1.." + std::to_string(kMaxDimension));
  }
  // |height| is taken in 64 bits, so INT32_MIN (which has no 32-bit negation) falls out here too.
  const std::int64_t rows = raw.height < 0 ? -raw.height : raw.height;
  if (rows < 1 || rows > kMaxDimension) {
    Reject("height " + std::to_string(raw.height) + " outside 1.." + std::to_string(kMaxDimension) +
           " in magnitude");
  }
  const bool rle = compression == Compression::kRle8 || compression == Compression::kRle4;
  if (rle && raw.height < 0) Reject("RLE bitmaps are stored bottom-up only");
  // Both factors are at most 32767, so the product stays below 2^30: it fits even a 32-bit size_t.
  const auto pixels = static_cast<std::size_t>(raw.width) * static_cast<std::size_t>(rows);
  const std::size_t cap = rle ? kMaxRlePixels : kMaxPixels;
  if (pixels > cap) {
    Reject(std::to_string(raw.width) + " x " + std::to_string(rows) + " exceeds the cap of " +
           std::to_string(cap) + " pixels");
  }
}

ChannelMasks DefaultMasks(int bits) {
  if (bits == 16) return {0x7C00, 0x03E0, 0x001F};  // 5-5-5, top bit unused
  return {0x00FF0000, 0x0000FF00, 0x000000FF};      // 8-8-8, top byte unused
}

}  // namespace

BmpHeader ReadHeader(std::span<const std::uint8_t> head, std::uint64_t file_size) {
  if (head.size() > file_size ||
      head.size() < std::min<std::uint64_t>(file_size, kHeaderReadBytes)) {
    throw std::logic_error("bmp: header read from " + std::to_string(head.size()) +
                           " leading bytes of a file of " + std::to_string(file_size));
  }
  ByteCursor in(head);
  if (head.size() < 2 || head[0] != 'B' || head[1] != 'M') {
    Reject("not a Windows bitmap (no 'BM' signature)");  // OS/2 arrays ('BA') and icons included
  }
  in.Skip(2 + 4 + 4);  // signature, file size (not trusted: b/badfilesize), reserved
  const std::uint32_t pixel_offset = in.U32();

  const RawInfo raw = ReadInfo(in, file_size);
  BmpHeader h;
  h.compression = InterpretCompression(raw);
  CheckDimensions(raw, h.compression);
  h.width = static_cast<int>(raw.width);
  h.height = static_cast<int>(raw.height < 0 ? -raw.height : raw.height);
  h.top_down = raw.height < 0;
  h.bits_per_pixel = raw.bits;

  std::size_t headers_end = kFileHeaderBytes + raw.header_bytes;
  if (h.compression == Compression::kBitfields) {
    // The masks sit right after the 40-byte prefix: in the header itself when it is 52 bytes or
    // longer, otherwise in the 12 bytes that follow it.
    in.Seek(kMasksOffset);
    h.masks = {in.U32(), in.U32(), in.U32()};
    if (headers_end < kMasksOffset + kMasksBytes) headers_end = kMasksOffset + kMasksBytes;
  } else if (h.bits_per_pixel > 8) {
    h.masks = DefaultMasks(h.bits_per_pixel);
  }

  if (h.bits_per_pixel <= 8) {
    h.palette_offset = headers_end;
    h.palette_entry_bytes = raw.header_bytes == kCoreHeaderBytes ? 3 : 4;
    h.palette_count = raw.colors_used != 0 ? raw.colors_used : std::uint32_t{1} << h.bits_per_pixel;
  }

  if (pixel_offset < headers_end || pixel_offset > file_size) {
    Reject("pixel data offset " + std::to_string(pixel_offset) + " outside " +
           std::to_string(headers_end) + ".." + std::to_string(file_size));
  }
  h.pixel_offset = pixel_offset;
  return h;
}

BmpHeader ReadHeader(std::span<const std::uint8_t> file) { return ReadHeader(file, file.size()); }

std::uint64_t RowPixelBytes(const BmpHeader& header) {
  const std::uint64_t bits =
      static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(header.bits_per_pixel);
  return (bits + 7) / 8;
}

std::uint64_t RowStride(const BmpHeader& header) { return (RowPixelBytes(header) + 3) / 4 * 4; }

}  // namespace bmp
