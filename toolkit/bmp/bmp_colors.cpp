#include "toolkit/bmp/bmp_colors.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <string>

#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/bmp/byte_cursor.h"

namespace bmp {
namespace {

// A lookup table costs 2^bits entries to build; past this width the arithmetic is cheaper than
// the table for the picture sizes that use such masks (q/rgb32-7187 has an 18-bit green).
constexpr int kMaxTableBits = 12;

bool Contiguous(std::uint32_t mask) {
  const std::uint32_t low = mask >> std::countr_zero(mask);
  return (low & (low + 1)) == 0;
}

std::uint32_t CheckedMask(std::uint32_t mask, const char* name, int bits_per_pixel) {
  if (mask == 0) throw DecodeError(std::string("bmp: ") + name + " mask is zero");
  if (!Contiguous(mask)) throw DecodeError(std::string("bmp: ") + name + " mask is not contiguous");
  if (bits_per_pixel < 32 && (mask >> bits_per_pixel) != 0) {
    throw DecodeError(std::string("bmp: ") + name + " mask reaches past the " +
                      std::to_string(bits_per_pixel) + "-bit pixel");
  }
  return mask;
}

ChannelMasks CheckedMasks(const ChannelMasks& m, int bits_per_pixel) {
  if (bits_per_pixel != 16 && bits_per_pixel != 32) {
    throw DecodeError("bmp: channel masks need 16 or 32 bits per pixel");
  }
  const ChannelMasks checked{CheckedMask(m.red, "red", bits_per_pixel),
                             CheckedMask(m.green, "green", bits_per_pixel),
                             CheckedMask(m.blue, "blue", bits_per_pixel)};
  if ((m.red & m.green) != 0 || (m.red & m.blue) != 0 || (m.green & m.blue) != 0) {
    throw DecodeError("bmp: channel masks overlap");
  }
  return checked;
}

}  // namespace

Palette ReadPalette(std::span<const std::uint8_t> file, const BmpHeader& header) {
  assert(header.bits_per_pixel <= 8 && header.palette_entry_bytes >= 3);
  assert(header.palette_offset <= header.pixel_offset && header.pixel_offset <= file.size());

  // A count above 2^bits is clamped when the table is really there (q/pal8oversizepal stores 300
  // entries) but is a corrupt header when the file could not even hold it (b/badpalettesize
  // declares 305 million). Counts up to 2^bits are always plausible; a short table reads as black.
  const std::size_t depth_limit = std::size_t{1} << header.bits_per_pixel;
  const std::uint64_t declared_bytes =
      std::uint64_t{header.palette_count} * header.palette_entry_bytes;
  if (header.palette_count > depth_limit && declared_bytes > file.size() - header.palette_offset) {
    throw DecodeError("bmp: palette of " + std::to_string(header.palette_count) +
                      " entries does not fit in the file");
  }

  // Only entries before the pixel data are colours; the rest of the count reads as black
  // (q/pal8os2sp stops its table early and lets bfOffBits say so).
  const std::size_t room =
      (header.pixel_offset - header.palette_offset) / header.palette_entry_bytes;
  const std::size_t entries = std::min({std::size_t{header.palette_count}, depth_limit, room});

  Palette palette;
  palette.fill(toolkit::clBlack);
  ByteCursor in(file);
  in.Seek(header.palette_offset);
  for (std::size_t i = 0; i < entries; ++i) {
    // Entries are stored blue, green, red, then (in 4-byte entries) a reserved byte.
    const auto entry = in.Take(header.palette_entry_bytes);
    palette[i] = toolkit::RGB(entry[2], entry[1], entry[0]);
  }
  return palette;
}

ChannelScale::ChannelScale(std::uint32_t mask, int out_shift)
    : shift_(std::countr_zero(mask)),
      bits_(std::popcount(mask)),
      max_(mask >> std::countr_zero(mask)),
      out_shift_(out_shift) {
  assert(mask != 0 && Contiguous(mask));
  assert(out_shift == 0 || out_shift == 8 || out_shift == 16);
  if (bits_ <= kMaxTableBits) {
    table_.resize(std::size_t{max_} + 1);
    for (std::uint32_t v = 0; v <= max_; ++v) table_[v] = Scale(v) << out_shift_;
  }
}

// A channel of k bits spans 0..2^k-1; scaling that range onto 0..255 and rounding to nearest is
// what makes a 5-bit 31 white and a 5-bit 3 come out as 25. Wider channels narrow the same way.
toolkit::TColor ChannelScale::Scale(std::uint32_t v) const {
  const std::uint64_t max = max_;
  return static_cast<toolkit::TColor>((std::uint64_t{v} * 510 + max) / (2 * max));
}

MaskedPixelFormat::MaskedPixelFormat(const ChannelMasks& masks, int bits_per_pixel)
    : MaskedPixelFormat(CheckedMasks(masks, bits_per_pixel)) {}

MaskedPixelFormat::MaskedPixelFormat(const ChannelMasks& checked)
    : red_(checked.red, 0), green_(checked.green, 8), blue_(checked.blue, 16) {}

bool MaskedPixelFormat::ByteChannels() const {
  for (const ChannelScale* c : {&red_, &green_, &blue_}) {
    if (c->Bits() != 8 || c->Shift() % 8 != 0) return false;
  }
  return true;
}

}  // namespace bmp
