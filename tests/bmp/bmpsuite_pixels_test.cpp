// BMP Suite 2.8: the decoded pixels. Files that encode one picture decode to the same pixels, and
// spots whose colours can be read off the files by hand have those colours.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/bmp/bmp_fixture.h"
#include "toolkit/bmp/bmp_decoder.h"

namespace {

using bmp_test::PixelsOf;
using toolkit::RGB;
using toolkit::TColor;

toolkit::Pixmap DecodeSuiteFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(BMP_SUITE_DIR) / name, std::ios::binary);
  if (!in) throw std::runtime_error("missing test file " + name);
  const bmp_test::Bytes file(std::istreambuf_iterator<char>(in), {});
  return bmp_test::Decoded(file);
}

struct FamilyCase {
  const char* reference;
  const char* member;
};

const FamilyCase kFamilies[] = {
    {"g/pal8.bmp", "g/pal8-0.bmp"},         {"g/pal8.bmp", "g/pal8os2.bmp"},
    {"g/pal8.bmp", "g/pal8rle.bmp"},        {"g/pal8.bmp", "g/pal8topdown.bmp"},
    {"g/pal8.bmp", "g/pal8v4.bmp"},         {"g/pal8.bmp", "g/pal8v5.bmp"},
    {"g/pal8.bmp", "q/pal8offs.bmp"},       {"g/pal8.bmp", "q/pal8os2-hs.bmp"},
    {"g/pal8.bmp", "q/pal8os2-sz.bmp"},     {"g/pal8.bmp", "q/pal8os2sp.bmp"},
    {"g/pal8.bmp", "q/pal8os2v2.bmp"},      {"g/pal8.bmp", "q/pal8os2v2-sz.bmp"},
    {"g/pal8.bmp", "q/pal8os2v2-40sz.bmp"}, {"g/pal8.bmp", "q/pal8oversizepal.bmp"},
    {"g/rgb24.bmp", "g/rgb24pal.bmp"},      {"g/rgb24.bmp", "g/rgb32.bmp"},
    {"g/rgb24.bmp", "g/rgb32bf.bmp"},       {"g/rgb24.bmp", "g/rgb32bfdef.bmp"},
    {"g/rgb24.bmp", "q/rgb24largepal.bmp"}, {"g/rgb24.bmp", "q/rgb24lprof.bmp"},
    {"g/rgb24.bmp", "q/rgb32-xbgr.bmp"},    {"g/rgb24.bmp", "q/rgb32fakealpha.bmp"},
    {"g/rgb24.bmp", "q/rgb32h52.bmp"},      {"g/pal4.bmp", "g/pal4rle.bmp"},
    {"g/pal1.bmp", "g/pal1wb.bmp"},         {"g/rgb16.bmp", "g/rgb16bfdef.bmp"},
    {"g/rgb16.bmp", "q/rgb16faketrns.bmp"}, {"g/rgb16-565.bmp", "g/rgb16-565pal.bmp"},
    {"q/rgba32-1.bmp", "q/rgba32-2.bmp"},   {"q/rgba32-1.bmp", "q/rgba32h56.bmp"},
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.member; }

class Family : public testing::TestWithParam<FamilyCase> {};

TEST_P(Family, DecodesToTheReferencePixels) {
  EXPECT_EQ(PixelsOf(DecodeSuiteFile(GetParam().member)),
            PixelsOf(DecodeSuiteFile(GetParam().reference)));
}

INSTANTIATE_TEST_SUITE_P(BmpSuite, Family, testing::ValuesIn(kFamilies));

// q/rgb32-111110 stores the rgb24 picture with 11-, 11- and 10-bit channels quantised from the
// same source as rgb24's 8-bit ones. Where the source sits near half an 8-bit step the two
// quantisations round apart (red 45 is stored as 357/2047 = 44.47), so exact rounding lands one
// step away from rgb24 there, and nowhere further.
TEST(Family, ElevenBitChannelsMatchTheReferenceWithinOneStep) {
  const toolkit::Pixmap wide = DecodeSuiteFile("q/rgb32-111110.bmp");
  const toolkit::Pixmap reference = DecodeSuiteFile("g/rgb24.bmp");
  ASSERT_EQ(wide.Pixels().size(), reference.Pixels().size());
  int differing = 0;
  for (std::size_t i = 0; i < wide.Pixels().size(); ++i) {
    const TColor a = wide.Pixels()[i], b = reference.Pixels()[i];
    for (int shift : {0, 8, 16}) {
      ASSERT_LE(std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)), 1) << "pixel " << i;
    }
    differing += a != b;
  }
  EXPECT_LT(differing, 200) << "off-by-one rounding belongs to a few half-step source values";
  EXPECT_EQ(wide.At(0, 0), RGB(255, 0, 0));
}

struct SpotCase {
  const char* file;
  int x;
  int y;  // from the top
  TColor expected;
};

const SpotCase kSpots[] = {
    // Palette entries 5, 251, 195, 0 and 98 of g/pal8, where its rows put them.
    {"g/pal8.bmp", 0, 0, RGB(255, 0, 0)},
    {"g/pal8.bmp", 63, 32, RGB(255, 255, 255)},
    {"g/pal8.bmp", 126, 0, RGB(153, 170, 204)},
    {"g/pal8.bmp", 0, 63, RGB(0, 0, 0)},
    {"g/pal8.bmp", 126, 63, RGB(102, 85, 102)},
    {"g/pal8topdown.bmp", 126, 0, RGB(153, 170, 204)},
    {"g/rgb24.bmp", 10, 10, RGB(215, 82, 82)},
    {"g/rgb24.bmp", 100, 50, RGB(109, 109, 113)},
    // g/pal1bg's two entries are a blue (index 0) and a green (index 1).
    {"g/pal1bg.bmp", 0, 0, RGB(64, 255, 64)},
    {"g/pal1bg.bmp", 40, 20, RGB(64, 64, 255)},
    // g/rgb16's first column ramps 5-bit red down from 31; scaling, not bit replication, is what
    // gives 3 -> 25 (not 24), 7 -> 58 (not 57) and 28 -> 230 (not 231).
    {"g/rgb16.bmp", 0, 1, RGB(255, 0, 0)},
    {"g/rgb16.bmp", 0, 7, RGB(230, 0, 0)},
    {"g/rgb16.bmp", 0, 49, RGB(58, 0, 0)},
    {"g/rgb16.bmp", 0, 57, RGB(25, 0, 0)},
    // RLE pixels the stream skips take palette index 0, a purple in these files: a delta skips
    // columns 27..44 of stored row 21, and the cut files end the bitmap before the top rows.
    {"q/pal8rletrns.bmp", 30, 42, RGB(128, 0, 255)},
    {"q/pal4rletrns.bmp", 30, 42, RGB(128, 0, 255)},
    {"q/pal8rlecut.bmp", 0, 0, RGB(128, 0, 255)},
    {"q/pal4rlecut.bmp", 126, 3, RGB(128, 0, 255)},
    {"q/pal8rletrns.bmp", 0, 0, RGB(255, 0, 0)},
};

void PrintTo(const SpotCase& c, std::ostream* os) {
  *os << c.file << " (" << c.x << ", " << c.y << ")";
}

class Spot : public testing::TestWithParam<SpotCase> {};

TEST_P(Spot, HasTheColourStoredThere) {
  const SpotCase& c = GetParam();
  EXPECT_EQ(DecodeSuiteFile(c.file).At(c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(BmpSuite, Spot, testing::ValuesIn(kSpots));

// Every pixel of a variant either matches the reference or has the variant's stated substitute.
void ExpectSameExceptSubstitutes(const char* reference, const char* variant, TColor substitute) {
  const auto ref = PixelsOf(DecodeSuiteFile(reference));
  const auto var = PixelsOf(DecodeSuiteFile(variant));
  ASSERT_EQ(ref.size(), var.size());
  int substituted = 0;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    if (var[i] == ref[i]) continue;
    ASSERT_EQ(var[i], substitute) << variant << " pixel " << i;
    ++substituted;
  }
  EXPECT_GT(substituted, 0) << variant << " should differ somewhere";
}

TEST(SkippedRlePixels, TakePaletteIndexZero) {
  ExpectSameExceptSubstitutes("g/pal8rle.bmp", "q/pal8rletrns.bmp", RGB(128, 0, 255));
  ExpectSameExceptSubstitutes("g/pal4rle.bmp", "q/pal4rletrns.bmp", RGB(128, 0, 255));
  ExpectSameExceptSubstitutes("g/pal8rle.bmp", "q/pal8rlecut.bmp", RGB(128, 0, 255));
  ExpectSameExceptSubstitutes("g/pal4rle.bmp", "q/pal4rlecut.bmp", RGB(128, 0, 255));
}

TEST(IndicesPastThePalette, DrawBlack) {
  ExpectSameExceptSubstitutes("g/pal8.bmp", "b/pal8badindex.bmp", RGB(0, 0, 0));
}

}  // namespace
