// libFuzzer entry point: any bytes at all must either decode to a well-formed picture or raise
// bmp::DecodeError. Anything else (a crash, a sanitizer report, another exception escaping, a
// leak, a hang, or an allocation past the RSS limit) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/bmp/bmp_header.h"

namespace {

// An RLE header of a few bytes may claim up to kMaxRlePixels (256 MiB of output), and decoding
// fills every pixel. Inputs that large would spend the run filling memory, so the fuzzer decodes
// only pictures up to this size; the code paths are the same at every size, and the caps
// themselves are pinned by the unit tests.
constexpr std::size_t kFuzzPixelBudget = std::size_t{1} << 20;

bool WithinBudget(std::span<const std::uint8_t> file) {
  try {
    const bmp::BmpHeader header = bmp::ReadHeader(file);
    return std::size_t(header.width) * std::size_t(header.height) <= kFuzzPixelBudget;
  } catch (const bmp::DecodeError&) {
    return true;  // rejected early anyway: let Decode reject it too
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  if (!WithinBudget(file)) return -1;  // -1: not worth adding to the corpus

  // Reused across inputs, as a caller reloading pictures would: Decode must not depend on what a
  // previous picture left in the buffer.
  static toolkit::Pixmap out;
  try {
    bmp::Decode(file, out);
  } catch (const bmp::DecodeError&) {
    return 0;
  }
  // A decoded picture is within the stated limits and in the toolkit's packing.
  const auto pixels = out.Pixels();
  if (out.Width() < 1 || out.Width() > bmp::kMaxDimension || out.Height() < 1 ||
      out.Height() > bmp::kMaxDimension || pixels.size() > bmp::kMaxPixels ||
      pixels.size() != static_cast<std::size_t>(out.Width()) * out.Height()) {
    std::abort();
  }
  toolkit::TColor high = 0;
  for (const toolkit::TColor p : pixels) high |= p;
  if (high >> 24 != 0) std::abort();
  return 0;
}
