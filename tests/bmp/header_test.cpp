// Hostile and malformed headers: every field out of range, every size too large, every file cut
// short is a DecodeError, and nothing is allocated for a picture the file cannot back.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "tests/bmp/bmp_fixture.h"
#include "toolkit/bmp/bmp_decoder.h"

namespace {

using bmp_test::BmpLayout;
using bmp_test::Bytes;
using toolkit::RGB;

// A valid 2 x 2, 24-bit picture that each case breaks in one way.
BmpLayout Valid24() {
  BmpLayout s;
  s.width = 2;
  s.height = 2;
  s.bits = 24;
  s.pixels = bmp_test::PaddedRows({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  return s;
}

Bytes With(std::function<void(BmpLayout&)> edit) {
  BmpLayout s = Valid24();
  edit(s);
  return bmp_test::BuildBmp(s);
}

struct FaultCase {
  std::string name;
  std::function<void(BmpLayout&)> edit;    // applied to the valid picture's description
  std::function<void(Bytes&)> patch = {};  // then, if set, to its bytes
};

void Nothing(BmpLayout&) {}

const FaultCase kFaults[] = {
    {"NoSignature", Nothing, [](Bytes& b) { b[0] = 'X'; }},
    {"Os2BitmapArray", Nothing, [](Bytes& b) { b[1] = 'A'; }},
    {"HeaderSize16", [](BmpLayout& s) { s.header_bytes = 16; }},
    {"HeaderSize39", [](BmpLayout& s) { s.header_bytes = 39; }},
    {"HeaderSize66", [](BmpLayout& s) { s.header_bytes = 66; }},
    {"HeaderLargerThanTheFile", Nothing, [](Bytes& b) { bmp_test::Put32(b, 14, 1u << 30); }},
    {"Planes0", [](BmpLayout& s) { s.planes = 0; }},
    {"Planes2", [](BmpLayout& s) { s.planes = 2; }},
    {"Bits0", [](BmpLayout& s) { s.bits = 0; }},
    {"Bits2", [](BmpLayout& s) { s.bits = 2; }},
    {"Bits64", [](BmpLayout& s) { s.bits = 64; }},
    {"CoreHeader32Bits", [](BmpLayout& s) { s.header_bytes = 12, s.bits = 32; }},
    {"Width0", [](BmpLayout& s) { s.width = 0; }},
    {"WidthNegative", [](BmpLayout& s) { s.width = -2; }},
    {"WidthOverTheMaximum", [](BmpLayout& s) { s.width = bmp::kMaxDimension + 1; }},
    {"Height0", [](BmpLayout& s) { s.height = 0; }},
    {"HeightOverTheMaximum", [](BmpLayout& s) { s.height = bmp::kMaxDimension + 1; }},
    {"TopDownHeightOverTheMaximum", [](BmpLayout& s) { s.height = -bmp::kMaxDimension - 1; }},
    {"HeightInt32Min", [](BmpLayout& s) { s.height = INT32_MIN; }},
    {"CoreHeaderWidth0", [](BmpLayout& s) { s.header_bytes = 12, s.width = 0; }},
    {"Jpeg", [](BmpLayout& s) { s.compression = 4; }},
    {"Png", [](BmpLayout& s) { s.compression = 5; }},
    {"AlphaBitfields", [](BmpLayout& s) { s.compression = 6; }},
    {"UnknownCompression", [](BmpLayout& s) { s.compression = 0x7FFFFFFF; }},
    {"BitfieldsAt24Bits",
     [](BmpLayout& s) {
       s.compression = 3, s.masks = {{0xFF0000, 0xFF00, 0xFF}};
     }},
    // In a 64-byte OS/2 header, compression 3 is Huffman 1D, not bit fields, even with masks.
    {"Os2HuffmanCompression",
     [](BmpLayout& s) {
       s.header_bytes = 64, s.bits = 16, s.compression = 3;
       s.masks = {{0xF800, 0x07E0, 0x001F}};
     }},
    {"Os2Rle24Compression", [](BmpLayout& s) { s.header_bytes = 64, s.compression = 4; }},
    {"PixelOffsetInsideTheHeader", Nothing, [](Bytes& b) { bmp_test::Put32(b, 10, 20); }},
    {"PixelOffsetInsideTheMasks",
     [](BmpLayout& s) {
       s.bits = 32, s.compression = 3, s.masks = {{0xFF0000, 0xFF00, 0xFF}};
       s.pixels.resize(16);
     },
     [](Bytes& b) { bmp_test::Put32(b, 10, 54); }},
    {"PixelOffsetPastTheEnd", Nothing, [](Bytes& b) { bmp_test::Put32(b, 10, 0xFFFFFFF0); }},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class HeaderFault : public testing::TestWithParam<FaultCase> {};

TEST_P(HeaderFault, IsRejected) {
  Bytes file = With(GetParam().edit);
  if (GetParam().patch) GetParam().patch(file);
  toolkit::Pixmap out;
  EXPECT_THROW(bmp::Decode(file, out), bmp::DecodeError);
}

INSTANTIATE_TEST_SUITE_P(Header, HeaderFault, testing::ValuesIn(kFaults),
                         [](const auto& test) { return test.param.name; });

TEST(Header, FieldsDecodingDoesNotNeedAreNotTrusted) {
  Bytes file = With([](BmpLayout&) {});
  const auto expected = bmp_test::PixelsOf(bmp_test::Decoded(file));
  bmp_test::Put32(file, 2, 0xFFFFFFFF);   // file size
  bmp_test::Put32(file, 6, 0xDEADBEEF);   // reserved
  bmp_test::Put32(file, 34, 0xFFFFFFFF);  // image size
  bmp_test::Put32(file, 38, 0x80000000);  // horizontal density
  bmp_test::Put32(file, 42, 0xFFFFFFFF);  // vertical density
  bmp_test::Put32(file, 50, 0xFFFFFFFF);  // important colours
  EXPECT_EQ(bmp_test::PixelsOf(bmp_test::Decoded(file)), expected);
}

// Sizes are checked before anything is allocated: a rejected decode leaves the caller's pixmap as
// it was, which it could not if the reader had reset it to the claimed size first.
TEST(Header, OversizeOrUnbackedPicturesAreRejectedBeforeAllocating) {
  const std::pair<int, int> sizes[] = {
      {bmp::kMaxDimension, bmp::kMaxDimension},  // over the pixel cap
      {20000, 20000},                            // 400 megapixels: over the pixel cap
      {bmp::kMaxDimension, 1},                   // within the caps, but the file holds 1 row of 2
      {16384, 16384},                            // exactly the pixel cap, backed by 12 bytes
  };
  for (const auto& [w, h] : sizes) {
    for (const std::uint16_t bits : {1, 8, 24, 32}) {
      BmpLayout s = Valid24();
      s.width = w;
      s.height = h;
      s.bits = bits;
      s.palette.assign(bits <= 8 ? 2 : 0, RGB(1, 2, 3));
      s.colors_used = bits <= 8 ? 2 : 0;
      toolkit::Pixmap out(3, 1);
      EXPECT_THROW(bmp::Decode(bmp_test::BuildBmp(s), out), bmp::DecodeError)
          << w << " x " << h << " at " << bits << " bits";
      EXPECT_EQ(out.Width(), 3);
      EXPECT_EQ(out.Height(), 1);
    }
  }
}

// Uncompressed pixels must all be in the file: a file cut anywhere — header, masks, palette or
// the last row's padding — is an error, never a picture padded with zeros.
TEST(Header, EveryTruncationOfAnUncompressedFileIsRejected) {
  BmpLayout one_bit = Valid24();
  one_bit.bits = 1;
  one_bit.width = 11;
  one_bit.palette = {RGB(1, 1, 1), RGB(2, 2, 2)};
  one_bit.pixels = bmp_test::PaddedRows({{0xAB, 0xC0}, {0x12, 0x30}});
  BmpLayout core = one_bit;
  core.header_bytes = 12;
  BmpLayout masked = Valid24();
  masked.bits = 16;
  masked.compression = bmp_test::kBiBitfields;
  masked.masks = {{0xF800, 0x07E0, 0x001F}};
  masked.pixels = bmp_test::PaddedRows({{1, 2, 3, 4}, {5, 6, 7, 8}});

  for (const BmpLayout& layout : {Valid24(), one_bit, core, masked}) {
    const Bytes file = bmp_test::BuildBmp(layout);
    ASSERT_NO_THROW(bmp_test::Decoded(file));
    for (std::size_t size = 0; size < file.size(); ++size) {
      toolkit::Pixmap out;
      EXPECT_THROW(bmp::Decode(std::span(file).first(size), out), bmp::DecodeError)
          << layout.bits << "-bit file cut to " << size << " of " << file.size() << " bytes";
    }
  }
}

TEST(Header, GarbageIsRejected) {
  const std::string text = "This is not a bitmap, only words.";
  Bytes ff(200, 0xFF);
  ff[0] = 'B';
  ff[1] = 'M';
  const Bytes inputs[] = {{},
                          {'B'},
                          {'B', 'M'},
                          Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                          Bytes(text.begin(), text.end()),
                          ff,
                          Bytes(100, 0)};
  for (const Bytes& input : inputs) {
    toolkit::Pixmap out;
    EXPECT_THROW(bmp::Decode(input, out), bmp::DecodeError) << input.size() << " bytes";
  }
}

// Corrupting bytes of valid files (a deterministic miniature of the fuzzer) yields either a
// well-formed picture or a DecodeError: no other exception, and no pixel outside the packing.
TEST(Header, CorruptedFilesDecodeOrFailCleanly) {
  BmpLayout rle;
  rle.width = 6;
  rle.height = 3;
  rle.bits = 8;
  rle.compression = bmp_test::kBiRle8;
  rle.palette = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3)};
  rle.pixels = {3, 1, 0, 3, 1, 2, 0, 0, 0, 0, 0, 2, 1, 1, 5, 2, 0, 1};
  BmpLayout masked = Valid24();
  masked.bits = 32;
  masked.header_bytes = 56;
  masked.compression = bmp_test::kBiBitfields;
  masked.masks = {{0x3FF00000, 0x000FFC00, 0x000003FF}};
  masked.pixels.assign(16, 0x5A);

  std::mt19937 random(20240611);
  for (const BmpLayout& layout : {Valid24(), rle, masked}) {
    const Bytes original = bmp_test::BuildBmp(layout);
    ASSERT_NO_THROW(bmp_test::Decoded(original));
    for (int round = 0; round < 3000; ++round) {
      Bytes file = original;
      const int flips = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < flips; ++i) {
        file[random() % file.size()] = static_cast<std::uint8_t>(random());
      }
      toolkit::Pixmap out;
      try {
        bmp::Decode(file, out);
      } catch (const bmp::DecodeError&) {
        continue;
      }
      ASSERT_EQ(out.Pixels().size(), std::size_t(out.Width()) * std::size_t(out.Height()));
      for (const toolkit::TColor p : out.Pixels()) ASSERT_EQ(p >> 24, 0u);
    }
  }
}

}  // namespace
