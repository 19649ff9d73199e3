#pragma once
// How much of a file decoding looks at. A loader reads the headers, asks, and then reads only the
// bytes the picture needs: a small picture followed by a long tail costs what the picture costs.

#include <cstdint>
#include <span>

#include "toolkit/bmp/bmp_header.h"

namespace bmp {

struct FileExtent {
  // true: decoding reads nothing at or after offset `bytes` (at most the file's size).
  // false: the headers are not all there yet; give the file's first `bytes` bytes and ask again.
  bool known = false;
  std::uint64_t bytes = 0;
};

// head is the start of a file of file_size bytes. Throws DecodeError when the headers already show
// that the file is not a bitmap we read, or that the bytes it needs exceed kMaxFileBytes.
FileExtent MeasureFile(std::span<const std::uint8_t> head, std::uint64_t file_size);

// The bytes at the start of a file of file_size bytes that decoding a picture with this header
// reads: nothing at or after that offset. Throws DecodeError when they exceed kMaxFileBytes.
std::uint64_t DecodedBytes(const BmpHeader& header, std::uint64_t file_size);

}  // namespace bmp
