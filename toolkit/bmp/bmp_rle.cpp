#include "toolkit/bmp/bmp_pixels.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/bmp/byte_cursor.h"

namespace bmp {
namespace {

// Escape codes: a zero count followed by one of these. Larger values start an absolute run.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

class RleWriter {
 public:
  RleWriter(const BmpHeader& header, const Palette& palette, toolkit::Pixmap& out)
      : width_(header.width), height_(header.height), four_bit_(header.bits_per_pixel == 4),
        palette_(palette), out_(out) {}

  bool Done() const { return y_ >= height_; }

  // Encoded run: count pixels of one byte's index (RLE4 alternates the byte's two nibbles).
  void Run(int count, std::uint8_t value) {
    toolkit::TColor* row = Claim(count, "run");
    const toolkit::TColor first = palette_[four_bit_ ? value >> 4 : value];
    const toolkit::TColor second = palette_[four_bit_ ? value & 0x0F : value];
    if (first == second) {
      std::fill_n(row, count, first);
      return;
    }
    for (int i = 0; i < count; ++i) row[i] = (i % 2 == 0) ? first : second;
  }

  // Absolute run: count indices stored literally, one per byte or two per byte for RLE4.
  void Literal(int count, std::span<const std::uint8_t> data) {
    toolkit::TColor* row = Claim(count, "absolute run");
    for (int i = 0; i < count; ++i) {
      const std::uint8_t byte = data[four_bit_ ? i / 2 : i];
      const unsigned index = !four_bit_ ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0F);
      row[i] = palette_[index];
    }
  }

  void EndOfLine() {
    x_ = 0;
    ++y_;
  }

  void Delta(int dx, int dy) {
    if (x_ + dx > width_) Reject("delta", dx);
    x_ += dx;
    y_ += dy;  // moving past the last row ends the picture; Done() reports it
  }

 private:
  // The next count pixels of the current row, which must hold them all.
  toolkit::TColor* Claim(int count, const char* what) {
    assert(!Done());
    if (x_ + count > width_) Reject(what, count);
    toolkit::TColor* row = out_.Row(height_ - 1 - y_) + x_;  // rows are stored bottom-up
    x_ += count;
    return row;
  }

  [[noreturn]] void Reject(const char* what, int count) const {
    throw DecodeError("bmp: RLE " + std::string(what) + " of " + std::to_string(count) +
                      " at column " + std::to_string(x_) + " of row " + std::to_string(y_) +
                      " crosses the right edge (width " + std::to_string(width_) + ")");
  }

  int x_ = 0;
  int y_ = 0;  // counted from the bottom row, the order the stream uses
  int width_;
  int height_;
  bool four_bit_;
  const Palette& palette_;
  toolkit::Pixmap& out_;
};

}  // namespace

void DecodeRle(std::span<const std::uint8_t> file, const BmpHeader& header, const Palette& palette,
               toolkit::Pixmap& out) {
  const bool four_bit = header.compression == Compression::kRle4;
  if (four_bit ? header.bits_per_pixel != 4 : header.compression != Compression::kRle8 ||
                                                  header.bits_per_pixel != 8) {
    throw std::logic_error("bmp: RLE decoding of a picture that is not RLE8/8 or RLE4/4");
  }
  if (header.top_down) throw std::logic_error("bmp: RLE decoding of a top-down picture");

  out.Reset(header.width, header.height, palette[0]);
  RleWriter writer(header, palette, out);
  ByteCursor in(file);
  in.Seek(header.pixel_offset);

  // A stream that stops short (no end-of-bitmap, or an operation cut in half) leaves the rest of
  // the picture at index 0, like an early end of bitmap.
  while (!writer.Done() && in.Remaining() >= 2) {
    const std::uint8_t count = in.U8();
    const std::uint8_t code = in.U8();
    if (count > 0) {
      writer.Run(count, code);
    } else if (code == kEndOfLine) {
      writer.EndOfLine();
    } else if (code == kEndOfBitmap) {
      return;
    } else if (code == kDelta) {
      if (in.Remaining() < 2) return;
      const std::uint8_t dx = in.U8();
      const std::uint8_t dy = in.U8();
      writer.Delta(dx, dy);
    } else {
      // Absolute run of `code` pixels; its bytes are padded to a 16-bit boundary.
      const std::size_t bytes = four_bit ? (code + 1u) / 2 : code;
      if (in.Remaining() < bytes) return;
      writer.Literal(code, in.Take(bytes));
      in.Skip(std::min<std::size_t>(bytes % 2, in.Remaining()));
    }
  }
}

}  // namespace bmp
