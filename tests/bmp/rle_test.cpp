// BI_RLE8 and BI_RLE4 streams, built byte by byte. Pictures are small enough to spell out: rows are
// written top row first, while the stream itself starts at the bottom row.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/bmp/bmp_fixture.h"
#include "toolkit/bmp/bmp_decoder.h"

namespace {

// The fixture's vocabulary: layouts, bytes and the palette colours.
using namespace bmp_test;
using toolkit::RGB;
using toolkit::TColor;

// Wraps hand-written run-length streams in small files and checks either the exact pixels or that
// decoding throws. RleFile derives the compression from the depth and always supplies the palette
// {Z, A, B, C}, so stream values 0 to 3 pick those colours at both depths. One table holds streams
// that must decode, including some that end early, and the other holds streams that must be
// refused. The RleHeader tests cover rules that depend on the header; the one for mismatched depth
// and compression fills its layout by hand, because RleFile cannot express that.
Bytes RleFile(int bits, int width, int height, const Bytes& stream) {
  BmpLayout s;
  s.width = width;
  s.height = height;
  s.bits = static_cast<std::uint16_t>(bits);
  s.compression = bits == 8 ? bmp_test::kBiRle8 : bmp_test::kBiRle4;
  s.palette = {Z, A, B, C};
  // Index 4 and above lies past the table even though 8 bits can store it; the case with indices
  // 200, 255 and 4 expects K for them.
  s.colors_used = 4;
  s.pixels = stream;
  return bmp_test::BuildBmp(s);
}

// To trace a stream, take {1, 1, 0, 2, 2, 1, 1, 2, 0, 1} at width 4. One pixel of index 1 goes to
// the left of the bottom row, the delta moves 2 right and 1 up to x = 3, one pixel of index 2
// follows, and 0, 1 ends the bitmap. That gives A Z Z Z at the bottom with Z Z Z B above it.
struct RleCase {
  std::string name;
  int bits;
  int width;
  int height;
  Bytes stream;
  std::vector<TColor> expected;  // top row first
};

// Each case: name, bits, width, height, stream, expected pixels.
// clang-format off
const RleCase kRleCases[] = {
    {"EncodedRunsAndEndsOfLine", 8, 4, 3,
     {4, 1, 0, 0, 2, 2, 2, 3, 0, 0, 4, 3, 0, 1},
     {C, C, C, C, /**/ B, B, C, C, /**/ A, A, A, A}},
    {"AbsoluteRunOfOddLengthSkipsItsPaddingByte", 8, 4, 2,
     {0, 3, 1, 2, 3, 0, 1, 1, 0, 1},
     {Z, Z, Z, Z, /**/ A, B, C, A}},
    {"AbsoluteRunOfEvenLengthHasNoPadding", 8, 6, 1,
     {0, 4, 1, 2, 3, 1, 2, 2, 0, 1},
     {A, B, C, A, B, B}},
    {"DeltaSkipsPixelsWhichKeepIndexZero", 8, 4, 3,
     {1, 1, 0, 2, 2, 1, 1, 2, 0, 1},
     {Z, Z, Z, Z, /**/ Z, Z, Z, B, /**/ A, Z, Z, Z}},
    {"DeltaMayStopExactlyAtTheRightEdge", 8, 4, 2,
     {0, 2, 4, 0, 0, 0, 4, 2, 0, 1},
     {B, B, B, B, /**/ Z, Z, Z, Z}},
    {"EarlyEndsOfLineLeaveTheRestAtIndexZero", 8, 4, 3,
     {2, 1, 0, 0, 1, 2, 0, 0, 3, 3, 0, 1},
     {C, C, C, Z, /**/ B, Z, Z, Z, /**/ A, A, Z, Z}},
    {"StreamWithoutEndOfBitmapLeavesTheRestAtIndexZero", 8, 4, 3,
     {4, 1, 0, 0, 2, 2},
     {Z, Z, Z, Z, /**/ B, B, Z, Z, /**/ A, A, A, A}},
    {"AbsoluteRunCutByTheEndOfTheFileIsDropped", 8, 4, 2,
     {4, 1, 0, 0, 0, 4, 2, 2},
     {Z, Z, Z, Z, /**/ A, A, A, A}},
    {"DeltaCutByTheEndOfTheFileIsDropped", 8, 4, 2,
     {4, 1, 0, 2, 1},
     {Z, Z, Z, Z, /**/ A, A, A, A}},
    {"DeltaPastTheTopRowEndsThePicture", 8, 4, 2,
     {4, 1, 0, 2, 0, 5, 4, 2, 0, 0, 4, 2, 0, 1},
     {Z, Z, Z, Z, /**/ A, A, A, A}},
    {"DataAfterTheLastRowIsIgnored", 8, 2, 2,
     {2, 1, 0, 0, 2, 2, 0, 0, 2, 3, 0, 0, 9, 3, 0, 1},
     {B, B, /**/ A, A}},
    {"IndicesPastThePaletteAreBlack", 8, 4, 1,
     {1, 200, 0, 3, 255, 3, 4, 0, 0, 1},
     {K, K, C, K}},
    {"Rle4RunsAlternateTheTwoNibbles", 4, 5, 2,
     {5, 0x12, 0, 0, 4, 0x33, 0, 1},
     {C, C, C, C, Z, /**/ A, B, A, B, A}},
    {"Rle4AbsoluteRunPacksTwoPerByteAndPadsToAWord", 4, 5, 2,
     {0, 5, 0x12, 0x31, 0x20, 0, 0, 0, 1, 0x30, 0, 1},
     {C, Z, Z, Z, Z, /**/ A, B, C, A, B}},
    {"Rle4AbsoluteRunOfTwoBytesHasNoPadding", 4, 5, 1,
     {0, 3, 0x12, 0x30, 2, 0x11, 0, 1},
     {A, B, C, A, A}},
    {"Rle4DeltaAndEarlyEnd", 4, 3, 2,
     {0, 2, 1, 1, 2, 0x33, 0, 1},
     {Z, C, C, /**/ Z, Z, Z}},
};
// clang-format on

void PrintTo(const RleCase& c, std::ostream* os) { *os << c.name; }

class RleStream : public testing::TestWithParam<RleCase> {};

TEST_P(RleStream, DecodesToThePictureItDescribes) {
  const RleCase& c = GetParam();
  const toolkit::Pixmap out = bmp_test::Decoded(RleFile(c.bits, c.width, c.height, c.stream));
  ASSERT_EQ(out.Width(), c.width);
  ASSERT_EQ(out.Height(), c.height);
  // Pixels that the stream never reaches are compared too: they must hold Z, which is palette
  // entry 0.
  EXPECT_EQ(PixelsOf(out), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rle, RleStream, testing::ValuesIn(kRleCases),
                         [](const auto& test) { return test.param.name; });

// Pictures wide enough for a run to be stored as a whole block and a literal looked up as one,
// whatever their count, with the pixels past the count overwritten by what follows in the row. Each
// case ends a block with another way of going on; expected rows are spans of one colour.
struct Span {
  int count;
  TColor colour;
};

struct WideRleCase {
  std::string name;
  int bits;
  int width;
  Bytes stream;
  std::vector<std::vector<Span>> rows;  // top row first; the height is their number
};

std::vector<TColor> Expand(const std::vector<std::vector<Span>>& rows) {
  std::vector<TColor> pixels;
  for (const auto& row : rows) {
    for (const Span& span : row) pixels.insert(pixels.end(), span.count, span.colour);
  }
  return pixels;
}

// clang-format off
const WideRleCase kWideRleCases[] = {
    {"RunThenRuns", 8, 100, {10, 1, 10, 2, 80, 3, 0, 1},
     {{{10, A}, {10, B}, {80, C}}}},
    {"RunOfExactlyABlockThenARunToTheEdge", 8, 100, {64, 1, 36, 2, 0, 1},
     {{{64, A}, {36, B}}}},
    {"RunLongerThanABlock", 8, 255, {200, 1, 55, 2, 0, 1},
     {{{200, A}, {55, B}}}},
    {"RunNearTheEdgeWhereNoBlockFits", 8, 100, {60, 1, 40, 2, 0, 1},
     {{{60, A}, {40, B}}}},
    {"RunThenEndOfLine", 8, 100, {3, 1, 0, 0, 100, 2, 0, 1},
     {{{100, B}}, {{3, A}, {97, Z}}}},
    {"RunThenDelta", 8, 100, {7, 1, 0, 2, 20, 0, 3, 2, 0, 1},
     {{{7, A}, {20, Z}, {3, B}, {70, Z}}}},
    {"RunThenDeltaUpARow", 8, 100, {7, 1, 0, 2, 5, 1, 2, 2, 0, 1},
     {{{12, Z}, {2, B}, {86, Z}}, {{7, A}, {93, Z}}}},
    {"RunThenEndOfBitmap", 8, 100, {9, 1, 0, 1},
     {{{9, A}, {91, Z}}}},
    {"RunThenTheEndOfTheStream", 8, 100, {9, 1, 0, 3, 1},
     {{{9, A}, {91, Z}}}},
    {"LiteralThenRun", 8, 100, {0, 5, 1, 2, 3, 1, 2, 0, 95, 3, 0, 1},
     {{{1, A}, {1, B}, {1, C}, {1, A}, {1, B}, {95, C}}}},
    {"LiteralThenLiteralThenEndOfLine", 8, 100, {0, 3, 1, 2, 3, 0, 0, 4, 3, 3, 2, 1, 0, 0, 2, 1, 0, 1},
     {{{2, A}, {98, Z}}, {{1, A}, {1, B}, {3, C}, {1, B}, {1, A}, {93, Z}}}},
    {"LiteralOfExactlyABlockAtTheEdge", 8, 100,
     {68, 1, 0, 32, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 1},
     {{{68, A}, {16, B}, {16, C}}}},
    {"LiteralNearTheEdgeWhereNoBlockFits", 8, 100, {70, 1, 0, 3, 2, 3, 2, 0, 27, 1, 0, 1},
     {{{70, A}, {1, B}, {1, C}, {1, B}, {27, A}}}},
    {"Rle4RunsThenDeltaAndEndOfLine", 4, 100, {5, 0x12, 0, 2, 3, 0, 4, 0x30, 0, 0, 100, 0x33, 0, 1},
     {{{100, C}}, {{1, A}, {1, B}, {1, A}, {1, B}, {1, A}, {3, Z}, {1, C}, {1, Z}, {1, C}, {1, Z},
       {88, Z}}}},
    {"Rle4LiteralThenRun", 4, 100, {0, 5, 0x12, 0x31, 0x20, 0, 95, 0x33, 0, 1},
     {{{1, A}, {1, B}, {1, C}, {1, A}, {1, B}, {95, C}}}},
    {"Rle4LiteralThenTheEndOfTheStream", 4, 100, {0, 3, 0x12, 0x30},
     {{{1, A}, {1, B}, {1, C}, {97, Z}}}},
};
// clang-format on

void PrintTo(const WideRleCase& c, std::ostream* os) { *os << c.name; }

class WideRleStream : public testing::TestWithParam<WideRleCase> {};

TEST_P(WideRleStream, DecodesToThePictureItDescribes) {
  const WideRleCase& c = GetParam();
  const int height = static_cast<int>(c.rows.size());
  const toolkit::Pixmap out = bmp_test::Decoded(RleFile(c.bits, c.width, height, c.stream));
  ASSERT_EQ(out.Width(), c.width);
  ASSERT_EQ(out.Height(), height);
  const std::vector<TColor> expected = Expand(c.rows);
  ASSERT_EQ(expected.size(), out.Pixels().size()) << "the case's rows do not fill the picture";
  EXPECT_EQ(PixelsOf(out), expected);
}

INSTANTIATE_TEST_SUITE_P(Rle, WideRleStream, testing::ValuesIn(kWideRleCases),
                         [](const auto& test) { return test.param.name; });

// No expected pixels are needed, since these streams must throw. A full row does not wrap: in {4,
// 1, 1, 1, 0, 1} the fifth pixel comes without an end of line and is an error. After a delta to x
// = 3, a run of 2 would reach 5 and is refused, whereas a delta that lands exactly on x = 4 is
// accepted in the other table.
struct BadRleCase {
  std::string name;
  int bits;
  Bytes stream;  // for a 4 x 2 picture
};

// Runs and deltas that would cross the right edge: the classic loader refuses these streams
// (BMP Suite's b/badrle* files), and clipping them would hide the corruption.
const BadRleCase kBadRleCases[] = {
    {"RunPastTheRightEdge", 8, {5, 1, 0, 1}},
    {"RunAfterAFullRow", 8, {4, 1, 1, 1, 0, 1}},
    {"AbsoluteRunPastTheRightEdge", 8, {0, 5, 1, 1, 1, 1, 1, 0, 0, 1}},
    {"DeltaPastTheRightEdge", 8, {0, 2, 5, 0, 0, 1}},
    {"DeltaPastTheRightEdgeOnALaterRow", 8, {0, 2, 5, 1, 0, 1}},
    {"RunPastTheEdgeAfterADelta", 8, {0, 2, 3, 1, 2, 1, 0, 1}},
    {"Rle4RunPastTheRightEdge", 4, {5, 0x11, 0, 1}},
    {"Rle4AbsoluteRunPastTheRightEdge", 4, {0, 5, 0x11, 0x11, 0x10, 0, 0, 1}},
};

void PrintTo(const BadRleCase& c, std::ostream* os) { *os << c.name; }

class BadRleStream : public testing::TestWithParam<BadRleCase> {};

TEST_P(BadRleStream, IsRejected) {
  const BadRleCase& c = GetParam();
  toolkit::Pixmap out;
  // The 4 x 2 size is part of each case: the streams cross the right edge only because the width
  // is 4.
  EXPECT_THROW(bmp::Decode(RleFile(c.bits, 4, 2, c.stream), out), bmp::DecodeError);
}

INSTANTIATE_TEST_SUITE_P(Rle, BadRleStream, testing::ValuesIn(kBadRleCases),
                         [](const auto& test) { return test.param.name; });

TEST(RleHeader, CompressionMustMatchTheDepth) {
  BmpLayout s;
  s.width = 2;
  s.height = 1;
  s.palette = {Z, A};
  // Valid at either run-length depth: a run of two pixels, then end of bitmap. The stream
  // therefore gives no reason of its own to reject the 4-bit and 8-bit files.
  s.pixels = {2, 1, 0, 1};
  // The first element names std::pair so that the list's type can be deduced; the braced elements
  // after it convert to that type.
  for (const auto& [bits, compression] : {std::pair{4, bmp_test::kBiRle8},
                                          {8, bmp_test::kBiRle4},
                                          {24, bmp_test::kBiRle8},
                                          {1, bmp_test::kBiRle4}}) {
    s.bits = static_cast<std::uint16_t>(bits);
    s.compression = compression;
    toolkit::Pixmap out;
    EXPECT_THROW(bmp::Decode(bmp_test::BuildBmp(s), out), bmp::DecodeError) << bits << " bits";
  }
}

TEST(RleHeader, TopDownIsRejected) {
  toolkit::Pixmap out;
  EXPECT_THROW(bmp::Decode(RleFile(8, 2, -2, {2, 1, 0, 1}), out), bmp::DecodeError);
  // The same stream with a positive height must decode, which shows that the sign of the height
  // alone caused the rejection above.
  EXPECT_NO_THROW(bmp::Decode(RleFile(8, 2, 2, {2, 1, 0, 1}), out));
}

// A four-byte stream can describe a whole picture, so RLE output has its own cap, checked before
// anything is allocated: a rejected decode leaves the caller's pixmap as it was.
TEST(RleHeader, PictureOverTheCapIsRejectedBeforeAllocating) {
  // Ties the sizes below to the cap: 8192 x 8193 is a single row too many. If the cap changes,
  // this stops the build instead of letting the test lose its boundary.
  static_assert(std::size_t{8192} * 8192 == bmp::kMaxRlePixels);
  toolkit::Pixmap out(3, 2);
  EXPECT_THROW(bmp::Decode(RleFile(8, 8192, 8193, {0, 1}), out), bmp::DecodeError);
  // About 1.07 billion pixels, nearly 16 times the cap, claimed by a two-byte stream.
  EXPECT_THROW(bmp::Decode(RleFile(4, 32767, 32767, {0, 1}), out), bmp::DecodeError);
  // Both rejected decodes share this pixmap, so the original 3 x 2 size must have survived each of
  // them.
  EXPECT_EQ(out.Width(), 3);
  EXPECT_EQ(out.Height(), 2);
}

// No run is written at all, so the 300,000 pixels depend entirely on the initial fill with palette
// entry 0.
TEST(RleHeader, EndOfBitmapAloneFillsAWidePictureWithIndexZero) {
  const toolkit::Pixmap out = bmp_test::Decoded(RleFile(8, 1000, 300, {0, 1}));
  ASSERT_EQ(out.Pixels().size(), 300000u);
  // ASSERT stops at the first wrong pixel, where EXPECT could report hundreds of thousands.
  for (const TColor p : out.Pixels()) ASSERT_EQ(p, Z);
}

}  // namespace
