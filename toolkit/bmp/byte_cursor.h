#pragma once
// The one place that touches file bytes by position. Every read is checked against the end of the
// file and a read past it throws DecodeError, so the steps above it never index the file directly:
// they ask for numbers, or for a span of a size they have already validated.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "toolkit/bmp/bmp_decoder.h"

namespace bmp {

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

  void Seek(std::size_t pos) {
    if (pos > bytes_.size()) Fail("seek", pos - pos_);
    pos_ = pos;
  }
  void Skip(std::size_t n) {
    Require(n, "skip");
    pos_ += n;
  }

  std::uint8_t U8() {
    Require(1, "byte");
    return bytes_[pos_++];
  }
  // The format stores every multi-byte field little-endian, whatever the machine.
  std::uint16_t U16() {
    Require(2, "16-bit field");
    const std::uint16_t v = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
    pos_ += 2;
    return v;
  }
  std::uint32_t U32() {
    Require(4, "32-bit field");
    const std::uint32_t v = std::uint32_t{bytes_[pos_]} | std::uint32_t{bytes_[pos_ + 1]} << 8 |
                            std::uint32_t{bytes_[pos_ + 2]} << 16 |
                            std::uint32_t{bytes_[pos_ + 3]} << 24;
    pos_ += 4;
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

  // The next n bytes as one span, checked once, for loops that then run without per-byte checks.
  std::span<const std::uint8_t> Take(std::size_t n) {
    Require(n, "block");
    const auto block = bytes_.subspan(pos_, n);
    pos_ += n;
    return block;
  }

 private:
  void Require(std::size_t n, const char* what) const {
    if (n > Remaining()) Fail(what, n);
  }
  [[noreturn]] void Fail(const char* what, std::size_t n) const {
    throw DecodeError("bmp: file truncated: " + std::string(what) + " of " + std::to_string(n) +
                      " bytes at offset " + std::to_string(pos_) + " runs past the end (" +
                      std::to_string(bytes_.size()) + " bytes)");
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace bmp
