#pragma once
// Step three of decoding: how stored pixel values become colours. Pictures of 1, 4 and 8 bits look
// their indices up in a colour table; 16- and 32-bit pictures split each pixel by channel masks.
// Both are read and checked here, before any pixel is decoded.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/bmp/bmp_header.h"
#include "toolkit/core/color.h"

namespace bmp {

// Always 256 entries, whatever the depth: entries the file does not supply are black, so every
// index a 1-, 4- or 8-bit pixel can hold is a valid lookup and the row loops need no range check.
using Palette = std::array<toolkit::TColor, 256>;

// Reads the colour table the header describes. Throws DecodeError when the declared count could
// not fit in the file at all (a corrupt count, not a short table).
Palette ReadPalette(std::span<const std::uint8_t> file, const BmpHeader& header);

// One channel of a packed pixel, (pixel >> shift) & max, scaled to 0..255 and placed at its byte of
// the toolkit's 0x00BBGGRR packing.
class ChannelScale {
 public:
  // mask must be non-zero and contiguous; out_shift is 0, 8 or 16.
  ChannelScale(std::uint32_t mask, int out_shift);

  toolkit::TColor operator()(std::uint32_t pixel) const {
    const std::uint32_t v = (pixel >> shift_) & max_;
    return table_.empty() ? Scale(v) << out_shift_ : table_[v];
  }

  int Shift() const { return shift_; }
  int Bits() const { return bits_; }

 private:
  toolkit::TColor Scale(std::uint32_t v) const;

  int shift_ = 0;
  int bits_ = 0;
  std::uint32_t max_ = 0;
  int out_shift_ = 0;
  std::vector<toolkit::TColor> table_;  // one entry per channel value, when 2^bits is small
};

// Converts 16- or 32-bit pixels with the given masks. The constructor rejects masks the classic
// loader refuses: zero, non-contiguous, overlapping, or reaching past the pixel's width.
class MaskedPixelFormat {
 public:
  MaskedPixelFormat(const ChannelMasks& masks, int bits_per_pixel);

  toolkit::TColor operator()(std::uint32_t pixel) const {
    return red_(pixel) | green_(pixel) | blue_(pixel);
  }

  // True when every channel is a whole byte at a byte boundary (the 8-8-8 layouts), which the row
  // loop converts with shifts alone.
  bool ByteChannels() const;
  int RedShift() const { return red_.Shift(); }
  int GreenShift() const { return green_.Shift(); }
  int BlueShift() const { return blue_.Shift(); }

 private:
  explicit MaskedPixelFormat(const ChannelMasks& checked);

  ChannelScale red_;
  ChannelScale green_;
  ChannelScale blue_;
};

}  // namespace bmp
