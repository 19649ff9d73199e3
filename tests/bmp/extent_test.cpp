// MeasureFile: how much of a file a loader must read. The rule it has to keep is that decoding the
// measured prefix gives exactly what decoding the whole file gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/bmp/bmp_fixture.h"
#include "toolkit/bmp/bmp_decoder.h"
#include "toolkit/bmp/bmp_extent.h"

namespace {

using bmp_test::A;
using bmp_test::B;
using bmp_test::BmpLayout;
using bmp_test::BuildBmp;
using bmp_test::Bytes;
using bmp_test::PixelsOf;
using bmp_test::Z;

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

BmpLayout Layout(int width, int height, std::uint16_t bits, Bytes pixels) {
  BmpLayout s;
  s.width = width;
  s.height = height;
  s.bits = bits;
  s.pixels = std::move(pixels);
  return s;
}

BmpLayout Rle8(int width, int height, std::vector<toolkit::TColor> palette, Bytes stream) {
  BmpLayout s = Layout(width, height, 8, std::move(stream));
  s.compression = bmp_test::kBiRle8;
  s.palette = std::move(palette);
  return s;
}

// The file followed by a tail of other bytes.
Bytes Tailed(Bytes file) {
  file.resize(file.size() + 4096, 0xEE);
  return file;
}

// Reads as a loader does: the headers, then what they say the picture needs.
std::span<const std::uint8_t> MeasuredPrefix(std::span<const std::uint8_t> file) {
  std::span<const std::uint8_t> head = file.first(0);
  for (;;) {
    const bmp::FileExtent extent = bmp::MeasureFile(head, file.size());
    EXPECT_LE(extent.bytes, file.size());
    head = file.first(static_cast<std::size_t>(extent.bytes));
    if (extent.known) return head;
  }
}

// The decoded pixels, or the rejection, as one comparable value.
std::string Outcome(std::span<const std::uint8_t> file) {
  try {
    return ::testing::PrintToString(PixelsOf(bmp_test::Decoded(file)));
  } catch (const bmp::DecodeError&) {
    return "rejected";
  }
}

TEST(MeasureFileTest, DecodingTheMeasuredPrefixOfEverySuiteFileGivesTheWholeFilesResult) {
  int measured = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BMP_SUITE_DIR)) {
    if (entry.path().extension() != ".bmp") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const Bytes file(std::istreambuf_iterator<char>(in), {});
    std::span<const std::uint8_t> prefix;
    try {
      prefix = MeasuredPrefix(file);
    } catch (const bmp::DecodeError&) {
      // Refused from its headers alone: the whole file must be refused too.
      EXPECT_EQ(Outcome(file), "rejected") << entry.path();
      continue;
    }
    EXPECT_EQ(Outcome(prefix), Outcome(file)) << entry.path();
    ++measured;
  }
  EXPECT_GT(measured, 50);
}

TEST(MeasureFileTest, AsksForTheHeadersFirstThenForThePictureOnly) {
  const Bytes pixel = BuildBmp(Layout(1, 1, 24, {1, 2, 3, 0}));
  ASSERT_EQ(pixel.size(), 58u);
  const Bytes rle = BuildBmp(Rle8(3, 2, {Z, A}, {0, 1}));
  BmpLayout long_table = Layout(1, 1, 8, {0, 0, 0, 0});
  long_table.palette = std::vector(300, A);
  long_table.colors_used = 300;
  long_table.pixel_offset = 54 + 4 * 256;
  const Bytes table = BuildBmp(long_table);

  const struct {
    const char* name;
    Bytes head;
    std::uint64_t file_size;
    bmp::FileExtent expected;
  } cases[] = {
      {"nothing read yet", {}, 4 * kGiB, {false, bmp::kHeaderReadBytes}},
      {"a short file is read whole", {}, 30, {false, 30}},
      {"half a header",
       Bytes(pixel.begin(), pixel.begin() + 20),
       4 * kGiB,
       {false, bmp::kHeaderReadBytes}},
      {"the rows end the picture, not the file", Tailed(pixel), 4 * kGiB, {true, 58}},
      {"a truncated file is read to its end",
       Bytes(pixel.begin(), pixel.begin() + 56),
       56,
       {true, 56}},
      // Without a stated length, RLE reads at most 4 bytes per step of y * (width + 1) + x.
      {"an RLE stream", Tailed(rle), 4 * kGiB, {true, 54 + 2 * 4 + 4 * 4 * 2 + 2}},
      // A table longer than 8 bits allow must be wholly in the file to be accepted.
      {"a colour table longer than the depth allows",
       Tailed(table),
       4 * kGiB,
       {true, 54 + 300 * 4}},
  };
  for (const auto& c : cases) {
    const std::size_t given = std::min<std::size_t>(c.head.size(), bmp::kHeaderReadBytes);
    const bmp::FileExtent got = bmp::MeasureFile(std::span(c.head).first(given), c.file_size);
    EXPECT_EQ(got.known, c.expected.known) << c.name;
    EXPECT_EQ(got.bytes, c.expected.bytes) << c.name;
  }
}

TEST(MeasureFileTest, RefusesFromTheHeadersAlone) {
  const Bytes gigabyte = BuildBmp(Layout(16384, 16384, 32, {}));  // 1 GiB of rows
  const Bytes not_bmp(bmp::kHeaderReadBytes, 'x');
  for (const Bytes& head : {Tailed(gigabyte), not_bmp}) {
    EXPECT_THROW(bmp::MeasureFile(head, 2 * kGiB), bmp::DecodeError);
  }
}

// Deltas of one pixel spend the most bytes per pixel a stream can; the bound must keep them.
TEST(MeasureFileTest, TheCostliestRleStreamFitsTheMeasuredPrefix) {
  const Bytes row = {0, 2, 1, 0, 0, 2, 1, 0, 1, 1, 0, 0};  // delta, delta, one pixel, end of line
  Bytes stream;
  for (int y = 0; y < 3; ++y) stream.insert(stream.end(), row.begin(), row.end());
  stream.insert(stream.end(), {0, 1});
  Bytes padded = BuildBmp(Rle8(3, 3, {Z, A, B}, stream));
  padded.resize(padded.size() + 4096, 7);
  EXPECT_EQ(PixelsOf(bmp_test::Decoded(MeasuredPrefix(padded))),
            (std::vector{Z, Z, A, Z, Z, A, Z, Z, A}));
}

// Only a delta of (0, 0) moves nothing; a stream padded with them ends at the bound, in Decode as
// in a loader, so both draw the same picture.
TEST(MeasureFileTest, AnRleStreamStopsAtTheBoundWhoeverReadsIt) {
  Bytes stream;
  for (int i = 0; i < 8; ++i) stream.insert(stream.end(), {0, 2, 0, 0});
  stream.insert(stream.end(), {1, 1, 0, 1});
  const Bytes file = BuildBmp(Rle8(1, 1, {Z, A}, stream));
  EXPECT_EQ(PixelsOf(bmp_test::Decoded(file)), std::vector{Z});
  EXPECT_EQ(PixelsOf(bmp_test::Decoded(MeasuredPrefix(file))), std::vector{Z});
}

}  // namespace
