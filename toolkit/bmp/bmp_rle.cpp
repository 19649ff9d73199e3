// BI_RLE8 and BI_RLE4: see DecodeRle in bmp_pixels.h.
#include <algorithm>
#include <cassert>
#include <string>

#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/bmp/bmp_pixels.h"
#include "toolkit/bmp/bmp_row_kernels.h"
#include "toolkit/bmp/byte_cursor.h"

namespace bmp {
namespace {

// Escape codes: a zero count followed by one of these. Larger values start an absolute run.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// Writes the picture in stream order: rows from the bottom, left to right. Every pixel is written
// exactly once, either by a run or, when the stream jumps over it, with palette index 0; so the
// picture needs no clearing beforehand and the work is one pass over it.
class RleWriter {
 public:
  RleWriter(const BmpHeader& header, const Palette& palette, toolkit::Pixmap& out)
      : width_(header.width),
        height_(header.height),
        four_bit_(header.bits_per_pixel == 4),
        palette_(palette),
        out_(out) {}

  bool Done() const { return y_ >= height_; }

  // Encoded run: count pixels of one byte's index (RLE4 alternates the byte's two nibbles).
  void Run(int count, std::uint8_t value) {
    toolkit::TColor* row = Claim(count, "run");
    if (!four_bit_) {
      kernels::Fill(row, static_cast<std::size_t>(count), palette_[value]);
      return;
    }
    const toolkit::TColor first = palette_[value >> 4];
    const toolkit::TColor second = palette_[value & 0x0F];
    for (int i = 0; i + 1 < count; i += 2) {
      row[i] = first;
      row[i + 1] = second;
    }
    if (count % 2 != 0) row[count - 1] = first;
  }

  // Absolute run: count indices stored literally, one per byte, or two per byte for RLE4.
  void Literal(int count, std::span<const std::uint8_t> data) {
    assert(data.size() == static_cast<std::size_t>(four_bit_ ? (count + 1) / 2 : count));
    toolkit::TColor* row = Claim(count, "absolute run");
    if (!four_bit_) {
      for (int i = 0; i < count; ++i) row[i] = palette_[data[i]];
      return;
    }
    for (int i = 0; i < count; ++i) {
      const std::uint8_t byte = data[i / 2];
      row[i] = palette_[i % 2 == 0 ? byte >> 4 : byte & 0x0F];
    }
  }

  void EndOfLine() { SkipTo(0, y_ + 1); }

  void Delta(int dx, int dy) {
    if (x_ + dx > width_) Reject("delta", dx);
    SkipTo(x_ + dx, y_ + dy);  // past the last row: the rest of the picture is skipped
  }

  void EndOfBitmap() { SkipTo(0, height_); }

 private:
  // The next count pixels of the current row, which must hold them all.
  toolkit::TColor* Claim(int count, const char* what) {
    assert(!Done());
    if (x_ + count > width_) Reject(what, count);
    toolkit::TColor* pixels = Row(y_) + x_;
    x_ += count;
    return pixels;
  }

  // Moves to column x of row y (counted from the bottom), giving every pixel passed over index 0.
  void SkipTo(int x, int y) {
    assert(x >= 0 && x <= width_ && y >= y_);
    const toolkit::TColor skipped = palette_[0];
    for (; y_ < y && y_ < height_; ++y_, x_ = 0) {
      kernels::Fill(Row(y_) + x_, static_cast<std::size_t>(width_ - x_), skipped);
    }
    if (y_ >= height_) return;
    assert(x >= x_);
    kernels::Fill(Row(y_) + x_, static_cast<std::size_t>(x - x_), skipped);
    x_ = x;
  }

  toolkit::TColor* Row(int y) { return out_.Row(height_ - 1 - y); }  // the stream runs bottom-up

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
  const bool consistent =
      four_bit ? header.bits_per_pixel == 4
               : header.compression == Compression::kRle8 && header.bits_per_pixel == 8;
  if (!consistent || header.top_down) {
    throw std::logic_error("bmp: RLE decoding needs a bottom-up RLE8/8 or RLE4/4 picture");
  }

  out.Reset(header.width, header.height);
  RleWriter writer(header, palette, out);
  ByteCursor in(file);
  in.Seek(header.pixel_offset);

  while (!writer.Done()) {
    // A stream that stops short (no end of bitmap, or an operation cut in half) leaves the rest
    // of the picture at index 0, as an end of bitmap would.
    if (in.Remaining() < 2) break;
    const std::uint8_t count = in.U8();
    const std::uint8_t code = in.U8();
    if (count > 0) {
      writer.Run(count, code);
    } else if (code == kEndOfLine) {
      writer.EndOfLine();
    } else if (code == kEndOfBitmap) {
      break;
    } else if (code == kDelta) {
      if (in.Remaining() < 2) break;
      const std::uint8_t dx = in.U8();
      const std::uint8_t dy = in.U8();
      writer.Delta(dx, dy);
    } else {
      // Absolute run of `code` pixels; its bytes are padded to a 16-bit boundary.
      const std::size_t bytes = four_bit ? (code + 1u) / 2 : code;
      if (in.Remaining() < bytes) break;
      writer.Literal(code, in.Take(bytes));
      in.Skip(std::min<std::size_t>(bytes % 2, in.Remaining()));
    }
  }
  writer.EndOfBitmap();
}

}  // namespace bmp
