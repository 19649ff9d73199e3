// Uncompressed pixels: packing at each depth, row order, colour tables and channel masks, on
// pictures small enough to write out by hand.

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

// Builds tiny layouts in memory, turns them into files with BuildBmp and compares the decoded
// pixels with colours written out as literals. Picture fills in a layout; CoreHeader and WithCount
// take one by value and return the altered copy, so calls can nest inside the static case tables.
// Those tables drive parameterised tests, while plain tests cover inputs that need a loop over
// header sizes, counts or masks, or that must throw. Expected pixels list the top row first,
// whereas PaddedRows is given rows in file order, so the two run in opposite directions unless the
// height is negative.
BmpLayout Picture(int width, int height, std::uint16_t bits, Bytes pixels,
                  std::vector<TColor> palette = {}) {
  BmpLayout s;
  s.width = width;
  s.height = height;
  s.bits = bits;
  // The size has to be read before the next line moves the palette away; after the move the vector
  // no longer reliably holds its entries.
  s.colors_used = static_cast<std::uint32_t>(palette.size());
  s.palette = std::move(palette);
  s.pixels = std::move(pixels);
  return s;
}

// Keeps the description rather than the built bytes, so the test can take the expected width and
// height from the same layout.
struct PictureCase {
  std::string name;
  BmpLayout layout;
  std::vector<TColor> expected;  // top row first
};

// A 12-byte header has three-byte colour entries and no count field, so the table length follows
// from the depth alone. The case that uses this has 1 bit per pixel and supplies exactly two
// colours.
BmpLayout CoreHeader(BmpLayout s) {
  s.header_bytes = 12;
  return s;
}
// Changes the declared count but not the entries, so the two can disagree. With entries {Z, A, B,
// C} and a count of 2, pixels 1, 2, 3 must decode to A, K, K.
BmpLayout WithCount(BmpLayout s, std::uint32_t colors_used) {
  s.colors_used = colors_used;
  return s;
}

// Only entry 200 holds A, so a pixel of 200 gives A only when a count of zero is read as 256
// entries; taken literally, the table would have no entry 200.
std::vector<TColor> Palette256WithEntry200() {
  std::vector<TColor> palette(256, Z);
  palette[200] = A;
  return palette;
}

// In the first case the stored row 0xAB 0xC0 is 10101011 110 in bits, giving B A B A B A B B B B
// A. It is stored first, so it is the bottom row and comes second in the expected list. In the 555
// case, bytes 0x63 0x0C form 0x0C63, which is 3 in each channel: 3 * 255 / 31 = 24.7, rounded to
// 25.
const PictureCase kPictures[] = {
    // Sub-byte pixels are packed most significant bit first; a row's last byte may be partial.
    {"OneBitAcrossAByteBoundary",
     Picture(11, 2, 1, PaddedRows({{0xAB, 0xC0}, {0x12, 0x30}}), {A, B}),
     {A, A, A, B, A, A, B, A, A, A, B, /**/ B, A, B, A, B, A, B, B, B, B, A}},
    {"FourBitWithIndicesPastThePalette",
     Picture(3, 2, 4, PaddedRows({{0x0F, 0xF0}, {0x12, 0x30}}), {Z, A, B, C}),
     {A, B, C, /**/ Z, K, K}},
    {"EightBit", Picture(3, 1, 8, PaddedRows({{0, 3, 255}}), {Z, A, B, C}), {Z, C, K}},
    {"SixteenBitDefaultsTo555AndIgnoresTheTopBit",
     Picture(2, 1, 16, PaddedRows({{0xFF, 0xFF, 0x63, 0x0C}})),
     {W, RGB(25, 25, 25)}},
    {"TwentyFourBitIsBlueGreenRed",
     Picture(3, 1, 24, PaddedRows({{0x33, 0x22, 0x11, 0, 0, 255, 255, 255, 255}})),
     {RGB(0x11, 0x22, 0x33), A, W}},
    {"ThirtyTwoBitIgnoresTheTopByte",
     Picture(2, 1, 32, PaddedRows({{0x33, 0x22, 0x11, 0xFF, 0, 255, 0, 0x80}})),
     {RGB(0x11, 0x22, 0x33), B}},
    {"RowsAreStoredBottomUp", Picture(1, 2, 24, PaddedRows({{0, 0, 255}, {255, 0, 0}})), {C, A}},
    {"NegativeHeightStoresRowsTopDown",
     Picture(1, -2, 24, PaddedRows({{0, 0, 255}, {255, 0, 0}})),
     {A, C}},
    {"TopDownIndexedRows",
     Picture(2, -2, 8, PaddedRows({{1, 2}, {3, 0}}), {Z, A, B, C}),
     {A, B, /**/ C, Z}},
    // Colour tables.
    {"CountZeroMeansTwoToTheBits",
     WithCount(Picture(1, 1, 8, PaddedRows({{200}}), Palette256WithEntry200()), 0),
     {A}},
    {"CountBelowTwoToTheBitsLeavesTheRestBlack",
     WithCount(Picture(3, 1, 8, PaddedRows({{1, 2, 3}}), {Z, A, B, C}), 2),
     {A, K, K}},
    {"ImplicitCountWithAShortTableReadsTheRestAsBlack",
     WithCount(Picture(3, 1, 8, PaddedRows({{1, 0, 2}}), {Z, A}), 0),
     {A, Z, K}},
    {"CountAboveTwoToTheBitsIsClamped",
     WithCount(Picture(2, 1, 1, PaddedRows({{0x40}}), {A, B, C}), 3),
     {A, B}},
    {"CoreHeaderEntriesAreThreeBytes",
     CoreHeader(Picture(2, 1, 1, PaddedRows({{0x40}}), {C, B})),
     {C, B}},
    {"PaletteOfATrueColourFileIsIgnored",
     WithCount(Picture(1, 1, 24, PaddedRows({{1, 2, 3}}), {A, B}), 0xFFFFFFFF),
     {RGB(3, 2, 1)}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type; without it a failure would print the object's raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class UncompressedPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(UncompressedPicture, DecodesToThePixelsStored) {
  const PictureCase& c = GetParam();
  const toolkit::Pixmap out = bmp_test::Decoded(bmp_test::BuildBmp(c.layout));
  ASSERT_EQ(out.Width(), c.layout.width);
  // The sign of the height carries only the row order, so a stored -2 must be reported as 2.
  ASSERT_EQ(out.Height(), c.layout.height < 0 ? -c.layout.height : c.layout.height);
  EXPECT_EQ(PixelsOf(out), c.expected);
}

// The name becomes part of the test name, so case names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, UncompressedPicture, testing::ValuesIn(kPictures),
                         [](const auto& test) { return test.param.name; });

// Entries that would lie at or past bfOffBits are not colours (q/pal8os2sp relies on this).
TEST(Palette, EntriesPastThePixelDataAreBlack) {
  BmpLayout s = Picture(8, 1, 8, PaddedRows({{0, 1, 2, 3, 0, 1, 2, 3}}), {A, B, C, W});
  // The file header takes 14 bytes and the info header 40, so the table starts at 54. Entries 0
  // and 1 fill bytes 54 to 61 and the pixels begin at 62.
  s.pixel_offset = 54 + 2 * 4;  // the pixel data overwrites entries 2 and 3
  // The table still declares four entries, so indices 2 and 3 are within the count and turn black
  // only because of where the pixels start.
  s.colors_used = 4;
  EXPECT_EQ(PixelsOf(bmp_test::Decoded(bmp_test::BuildBmp(s))),
            (std::vector<TColor>{A, B, K, K, A, B, K, K}));
}

// A count above 256 is not an error in itself: the 1-bit case with a count of 3 is clamped because
// its entries are present. Here 300 entries would need 1200 bytes and the layout supplies two. The
// largest count times four also overflows 32 bits.
TEST(Palette, CountThatCannotFitInTheFileIsRejected) {
  for (const std::uint32_t count : {0x12345678u, 0xFFFFFFFFu, 300u}) {
    const BmpLayout s = WithCount(Picture(1, 1, 8, PaddedRows({{0}}), {A, B}), count);
    toolkit::Pixmap out;
    EXPECT_THROW(bmp::Decode(bmp_test::BuildBmp(s), out), bmp::DecodeError) << count;
  }
}

// The same picture, whatever header revision carries it.
TEST(InfoHeader, EverySupportedSizeReadsTheSamePicture) {
  const BmpLayout base = Picture(3, 2, 4, PaddedRows({{0x12, 0x30}, {0x32, 0x10}}), {Z, A, B, C});
  const auto expected = PixelsOf(bmp_test::Decoded(bmp_test::BuildBmp(base)));
  // Pins the reference to literal colours first; otherwise the loop could pass with every header
  // size wrong in the same way.
  EXPECT_EQ(expected, (std::vector<TColor>{C, B, A, A, B, C}));
  // Size 12 also switches to three-byte colour entries, and 128 is longer than the 124-byte
  // header, so extra header bytes must be skipped to reach the table.
  for (const std::uint32_t size : {12u, 52u, 56u, 64u, 108u, 124u, 128u}) {
    BmpLayout s = base;
    s.header_bytes = size;
    EXPECT_EQ(PixelsOf(bmp_test::Decoded(bmp_test::BuildBmp(s))), expected) << size;
  }
}

// The pixel is the stored integer, not its bytes. In TwentyBitChannelNarrows red is 0x80000 of
// 0xFFFFF, and 524288 * 255 / 1048575 is just over 127.5, so it rounds up to 128.
struct MaskCase {
  std::string name;
  std::uint16_t bits;
  std::array<std::uint32_t, 3> masks;  // red, green, blue
  std::uint32_t pixel;
  TColor expected;
};

// A channel of k bits is scaled by 255 / (2^k - 1) and rounded to nearest.
// Each case: name, bits, red/green/blue masks, stored pixel, expected colour.
// clang-format off
const MaskCase kMasks[] = {
    {"Rgb565", 16, {0xF800, 0x07E0, 0x001F}, 3u << 11 | 7u << 5 | 31u, RGB(25, 28, 255)},
    {"TwoFiveNineBits", 16, {0x0003, 0x007C, 0xFF80}, 1u | 3u << 2 | 300u << 7, RGB(85, 25, 150)},
    {"OneBitChannel", 16, {0x8000, 0x7FE0, 0x001F}, 0x8000u | 512u << 5 | 1u, RGB(255, 128, 8)},
    {"TwentyBitChannelNarrows", 32, {0x000FFFFF, 0x0FF00000, 0xF0000000},
     0x80000u | 0x12u << 20 | 5u << 28, RGB(128, 18, 85)},
    {"TenBitChannels", 32, {0x3FF00000, 0x000FFC00, 0x000003FF},
     1023u << 20 | 512u << 10, RGB(255, 128, 0)},
    {"BytesInTheOrderBgrx", 32, {0x00FF0000, 0x0000FF00, 0x000000FF},
     0xAA112233, RGB(0x11, 0x22, 0x33)},
    {"BytesInTheOrderXbgr", 32, {0xFF000000, 0x00FF0000, 0x0000FF00},
     0x112233AA, RGB(0x11, 0x22, 0x33)},
    {"BytesInTheOrderRgbx", 32, {0x000000FF, 0x0000FF00, 0x00FF0000},
     0xAA332211, RGB(0x11, 0x22, 0x33)},
    {"BytesInTheOrderGxrb", 32, {0x0000FF00, 0xFF000000, 0x000000FF},
     0x22AA1133, RGB(0x11, 0x22, 0x33)},
};
// clang-format on

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class ChannelMasks : public testing::TestWithParam<MaskCase> {};

// Masks sit at offset 54 in every header: after a 40-byte header, inside the longer ones.
TEST_P(ChannelMasks, SplitAndScaleEachChannel) {
  const MaskCase& c = GetParam();
  Bytes row;
  // Writes the pixel little-endian: 0xAA112233 becomes 33 22 11 AA, and a 16-bit case stops after
  // two bytes.
  for (int i = 0; i < c.bits / 8; ++i) row.push_back(static_cast<std::uint8_t>(c.pixel >> (8 * i)));
  // Sizes 12 and 64 are left out: the first has no compression field, and in the second
  // compression 3 does not mean bit fields.
  for (const std::uint32_t header : {40u, 52u, 56u, 108u, 124u}) {
    BmpLayout s = Picture(1, 1, c.bits, PaddedRows({row}));
    s.header_bytes = header;
    s.compression = bmp_test::kBiBitfields;
    s.masks = c.masks;
    EXPECT_EQ(bmp_test::Decoded(bmp_test::BuildBmp(s)).At(0, 0), c.expected)
        << header << "-byte header";
  }
}

INSTANTIATE_TEST_SUITE_P(Bitfields, ChannelMasks, testing::ValuesIn(kMasks),
                         [](const auto& test) { return test.param.name; });

// A plain TEST does not use the parameterised fixture of the same name; it runs as ChannelMasks,
// apart from Bitfields/ChannelMasks.
TEST(ChannelMasks, InvalidMasksAreRejected) {
  const std::pair<std::uint16_t, std::array<std::uint32_t, 3>> bad[] = {
      {16, {0xFF00, 0x00FF, 0x0000}},    // zero blue (b/rgb16-880)
      {32, {0x00000000, 0xFF00, 0xFF}},  // zero red
      {16, {0x0F0F, 0x00F0, 0xF000}},    // red not contiguous
      {16, {0xF800, 0x0FE0, 0x001F}},    // red and green overlap
      {32, {0xFF0000, 0xFF0000, 0xFF}},  // red and green identical
      {16, {0x7C00, 0x03E0, 0x1F0000}},  // blue beyond the 16-bit pixel
  };
  for (const auto& [bits, masks] : bad) {
    // The parentheses matter: Bytes(2, 0) is two zero bytes, one whole 16-bit pixel. The row is
    // therefore complete, leaving the masks as the reason to reject.
    BmpLayout s = Picture(1, 1, bits, PaddedRows({Bytes(bits / 8, 0)}));
    s.compression = bmp_test::kBiBitfields;
    s.masks = masks;
    toolkit::Pixmap out;
    EXPECT_THROW(bmp::Decode(bmp_test::BuildBmp(s), out), bmp::DecodeError)
        << std::hex << masks[0] << " " << masks[1] << " " << masks[2];
  }
}

// A BI_RGB picture uses the default layout even when its long header has masks filled in.
TEST(ChannelMasks, BiRgbIgnoresMasksInTheHeader) {
  BmpLayout s = Picture(1, 1, 32, PaddedRows({{0x33, 0x22, 0x11, 0}}));
  s.header_bytes = 124;
  // These masks swap red and blue, so a decoder that applied them would return RGB(0x33, 0x22,
  // 0x11) instead.
  s.masks = {{0x000000FF, 0x0000FF00, 0x00FF0000}};
  EXPECT_EQ(bmp_test::Decoded(bmp_test::BuildBmp(s)).At(0, 0), RGB(0x11, 0x22, 0x33));
}

}  // namespace
