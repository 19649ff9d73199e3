#pragma once
// Windows bitmap (BMP) decoding: the bytes of a whole file in, pixels in the toolkit's packing out.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "toolkit/pixmap.h"

namespace bmp {

// Anything that is not a bitmap we read. what() names the fault for tests and diagnostics only;
// users are shown the toolkit's "invalid bitmap" text.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Files larger than this are refused before they are read into memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

// Decodes into out, reusing its buffer; on failure out's contents are unspecified.
void Decode(std::span<const std::uint8_t> file, toolkit::Pixmap& out);

}  // namespace bmp
