#pragma once
// Windows bitmap (BMP) decoding: the bytes of a whole file in, pixels in the toolkit's packing out.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "toolkit/core/pixmap.h"

namespace bmp {

// Anything that is not a bitmap we read. what() names the fault for tests and diagnostics only;
// users are shown the toolkit's "invalid bitmap" text.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Pictures that need more of their file than this are refused before those bytes are read into
// memory (see MeasureFile); what follows the picture in the file does not count.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

// Largest width or height accepted, 2^15 - 1, so that arithmetic on a picture's size cannot
// overflow on any platform: width × height stays below 2^30 and a row of 32-bit pixels below 2^20
// bits, which fit an int, and the 32-bit size_t of the 32-bit Windows build, before any cap is
// checked.
inline constexpr int kMaxDimension = 32767;

// Largest picture accepted: 256 megapixels, 1 GiB of decoded pixels. An uncompressed picture must
// also be backed by the file's own bytes, so only a 1-, 4- or 8-bit file comes near this.
inline constexpr std::size_t kMaxPixels = std::size_t{1} << 28;

// Largest RLE picture accepted: 64 megapixels, 256 MiB decoded. RLE is the one case where a few
// bytes describe a whole picture (an early end of bitmap fills the rest), so its output is capped
// harder than what the file size alone would allow.
inline constexpr std::size_t kMaxRlePixels = std::size_t{1} << 26;

// Decodes into out, reusing its buffer; on failure out's contents are unspecified. file is the
// whole file, or at least its first MeasureFile(...).bytes bytes.
void Decode(std::span<const std::uint8_t> file, toolkit::Pixmap& out);

}  // namespace bmp
