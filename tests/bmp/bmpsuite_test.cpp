// BMP Suite 2.8: every file does what tests/data/bmpsuite/README.md says the classic Windows loader
// does with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

#include "tests/bmp/bmp_fixture.h"
#include "toolkit/bmp/bmp_decoder.h"

namespace {

using bmp_test::Bytes;
using bmp_test::PixelsOf;
using toolkit::RGB;
using toolkit::TColor;

// The build has to define BMP_SUITE_DIR; names in the table below are relative to this folder.
const std::filesystem::path kSuite = BMP_SUITE_DIR;

// A missing file throws instead of giving empty bytes, which a test expecting a rejection could
// mistake for a bad bitmap.
Bytes ReadSuiteFile(const std::string& name) {
  std::ifstream in(kSuite / name, std::ios::binary);
  if (!in) throw std::runtime_error("missing test file " + (kSuite / name).string());
  // Stream buffer iterators take every byte, while formatted extraction would skip those that look
  // like whitespace.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

toolkit::Pixmap DecodeSuiteFile(const std::string& name) {
  return bmp_test::Decoded(ReadSuiteFile(name));
}

// kEither is for files that may be refused, but whose pixels must be right if they are accepted.
enum class Outcome { kDecodes, kRejected, kEither };

// The default size suits the rows that state none. Width and height are compared only for
// kDecodes, so they have no effect on the other outcomes.
struct SuiteCase {
  const char* file;
  Outcome outcome;
  int width = 127;
  int height = 64;
};

// Each path must use forward slashes and match the file's spelling exactly, because the coverage
// test compares these strings with the paths it finds. The folder does not settle the outcome:
// b/pal8badindex.bmp decodes. Listing a file twice would give two tests the same name, which
// GoogleTest refuses.
const SuiteCase kSuiteCases[] = {
    {"g/pal1.bmp", Outcome::kDecodes},
    {"g/pal1bg.bmp", Outcome::kDecodes},
    {"g/pal1wb.bmp", Outcome::kDecodes},
    {"g/pal4.bmp", Outcome::kDecodes},
    {"g/pal4gs.bmp", Outcome::kDecodes},
    {"g/pal4rle.bmp", Outcome::kDecodes},
    {"g/pal8-0.bmp", Outcome::kDecodes},
    {"g/pal8.bmp", Outcome::kDecodes},
    {"g/pal8gs.bmp", Outcome::kDecodes},
    {"g/pal8nonsquare.bmp", Outcome::kDecodes, 127, 32},
    {"g/pal8os2.bmp", Outcome::kDecodes},
    {"g/pal8rle.bmp", Outcome::kDecodes},
    {"g/pal8topdown.bmp", Outcome::kDecodes},
    {"g/pal8v4.bmp", Outcome::kDecodes},
    {"g/pal8v5.bmp", Outcome::kDecodes},
    {"g/pal8w124.bmp", Outcome::kDecodes, 124, 61},
    {"g/pal8w125.bmp", Outcome::kDecodes, 125, 62},
    {"g/pal8w126.bmp", Outcome::kDecodes, 126, 63},
    {"g/rgb16-565.bmp", Outcome::kDecodes},
    {"g/rgb16-565pal.bmp", Outcome::kDecodes},
    {"g/rgb16.bmp", Outcome::kDecodes},
    {"g/rgb16bfdef.bmp", Outcome::kDecodes},
    {"g/rgb24.bmp", Outcome::kDecodes},
    {"g/rgb24pal.bmp", Outcome::kDecodes},
    {"g/rgb32.bmp", Outcome::kDecodes},
    {"g/rgb32bf.bmp", Outcome::kDecodes},
    {"g/rgb32bfdef.bmp", Outcome::kDecodes},

    {"q/pal1p1.bmp", Outcome::kDecodes},
    {"q/pal4rletrns.bmp", Outcome::kDecodes},
    {"q/pal4rlecut.bmp", Outcome::kDecodes},
    {"q/pal8rletrns.bmp", Outcome::kDecodes},
    {"q/pal8rlecut.bmp", Outcome::kDecodes},
    {"q/pal8offs.bmp", Outcome::kDecodes},
    {"q/pal8oversizepal.bmp", Outcome::kDecodes},
    {"q/pal8os2-sz.bmp", Outcome::kDecodes},
    {"q/pal8os2-hs.bmp", Outcome::kDecodes},
    {"q/pal8os2sp.bmp", Outcome::kDecodes},
    {"q/pal8os2v2.bmp", Outcome::kDecodes},
    {"q/pal8os2v2-sz.bmp", Outcome::kDecodes},
    {"q/pal8os2v2-40sz.bmp", Outcome::kDecodes},
    {"q/rgb16faketrns.bmp", Outcome::kDecodes},
    {"q/rgb16-231.bmp", Outcome::kDecodes},
    {"q/rgb16-3103.bmp", Outcome::kDecodes},
    {"q/rgba16-4444.bmp", Outcome::kDecodes},
    {"q/rgba16-5551.bmp", Outcome::kDecodes},
    {"q/rgba16-1924.bmp", Outcome::kDecodes},
    {"q/rgb24largepal.bmp", Outcome::kDecodes},
    {"q/rgb24lprof.bmp", Outcome::kDecodes},
    {"q/rgb32fakealpha.bmp", Outcome::kDecodes},
    {"q/rgb32-xbgr.bmp", Outcome::kDecodes},
    {"q/rgb32h52.bmp", Outcome::kDecodes},
    {"q/rgb32-111110.bmp", Outcome::kDecodes},
    {"q/rgb32-7187.bmp", Outcome::kDecodes},
    {"q/rgba32-1.bmp", Outcome::kDecodes},
    {"q/rgba32-2.bmp", Outcome::kDecodes},
    {"q/rgba32-1010102.bmp", Outcome::kDecodes},
    {"q/rgba32-81284.bmp", Outcome::kDecodes},
    {"q/rgba32-61754.bmp", Outcome::kDecodes},
    {"q/rgba32h56.bmp", Outcome::kDecodes},

    {"q/pal2.bmp", Outcome::kRejected},
    {"q/pal2color.bmp", Outcome::kRejected},
    {"q/pal8os2v2-16.bmp", Outcome::kRejected},
    {"q/rgb24rle24.bmp", Outcome::kRejected},
    {"q/pal1huffmsb.bmp", Outcome::kRejected},
    {"q/rgb24jpeg.bmp", Outcome::kRejected},
    {"q/rgb24png.bmp", Outcome::kRejected},
    {"q/rgba32abf.bmp", Outcome::kRejected},
    {"q/rgba64.bmp", Outcome::kRejected},
    {"x/ba-bm.bmp", Outcome::kRejected},

    {"b/badbitcount.bmp", Outcome::kRejected},
    {"b/badheadersize.bmp", Outcome::kRejected},
    {"b/badpalettesize.bmp", Outcome::kRejected},
    {"b/badplanes.bmp", Outcome::kRejected},
    {"b/badrle.bmp", Outcome::kRejected},
    {"b/badrle4.bmp", Outcome::kRejected},
    {"b/badrle4bis.bmp", Outcome::kRejected},
    {"b/badrle4ter.bmp", Outcome::kRejected},
    {"b/badrlebis.bmp", Outcome::kRejected},
    {"b/badrleter.bmp", Outcome::kRejected},
    {"b/badwidth.bmp", Outcome::kRejected},
    {"b/reallybig.bmp", Outcome::kRejected},
    {"b/rgb16-880.bmp", Outcome::kRejected},
    {"b/rletopdown.bmp", Outcome::kRejected},
    {"b/shortfile.bmp", Outcome::kRejected},
    {"b/pal8badindex.bmp", Outcome::kDecodes},
    {"b/baddens1.bmp", Outcome::kEither},
    {"b/baddens2.bmp", Outcome::kEither},
    {"b/badfilesize.bmp", Outcome::kEither},
    {"b/badbitssize.bmp", Outcome::kEither},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SuiteCase; without it a failure would print the struct's raw bytes.
void PrintTo(const SuiteCase& c, std::ostream* os) { *os << c.file; }

// GoogleTest accepts only letters, digits and underscores in these names, so g/pal8-0.bmp becomes
// g_pal8_0_bmp. Two paths that differ only in punctuation would collide.
std::string CaseName(const testing::TestParamInfo<SuiteCase>& info) {
  std::string name = info.param.file;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

class SuiteFile : public testing::TestWithParam<SuiteCase> {};

TEST_P(SuiteFile, HasItsDocumentedOutcome) {
  const SuiteCase& c = GetParam();
  // Reading comes before the switch, so a missing file fails the test and cannot satisfy
  // EXPECT_THROW or the catch below.
  const Bytes file = ReadSuiteFile(c.file);
  toolkit::Pixmap out;
  switch (c.outcome) {
    case Outcome::kRejected:
      // Only DecodeError counts as a rejection; an exception of an unrelated type fails the case.
      EXPECT_THROW(bmp::Decode(file, out), bmp::DecodeError);
      return;
    case Outcome::kEither:
      // Only a field decoding ignores is wrong: reading it is fine, but then it must be read right.
      try {
        // Any exception other than DecodeError leaves the test body and is reported as a failure.
        bmp::Decode(file, out);
      } catch (const bmp::DecodeError&) {
        return;
      }
      // Each kEither row is held to the pixels of g/pal1.bmp, so a new row of that kind must
      // encode the same picture or this comparison needs a reference per row. The reference is
      // decoded outside the try block, so its own rejection is not excused.
      EXPECT_EQ(PixelsOf(out), PixelsOf(DecodeSuiteFile("g/pal1.bmp")));
      return;
    case Outcome::kDecodes:
      // A fatal assertion, because the size and pixel checks mean nothing if decoding threw.
      ASSERT_NO_THROW(bmp::Decode(file, out));
      EXPECT_EQ(out.Width(), c.width);
      EXPECT_EQ(out.Height(), c.height);
      // The top byte must be zero even for files that store alpha: an opaque alpha carried through
      // would give 255 here. ASSERT stops at the first bad pixel, where EXPECT could report up to
      // 8128 of them for a 127 by 64 picture.
      for (const TColor p : out.Pixels()) ASSERT_EQ(p >> 24, 0u) << "packing is 0x00BBGGRR";
      return;
  }
}

INSTANTIATE_TEST_SUITE_P(BmpSuite, SuiteFile, testing::ValuesIn(kSuiteCases), CaseName);

// Checks one direction only, from disk to table. The other needs no test here, since a listed file
// that does not exist already fails in ReadSuiteFile.
TEST(SuiteTable, CoversEveryFileInTheSuite) {
  std::set<std::string> listed;
  for (const SuiteCase& c : kSuiteCases) listed.insert(c.file);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSuite)) {
    // Other files in the tree, such as the README, need no outcome.
    if (entry.path().extension() != ".bmp") continue;
    // Produces the table's form, such as g/pal8.bmp, with forward slashes on every platform.
    const std::string name = entry.path().lexically_relative(kSuite).generic_string();
    // A non-fatal check, so one run names every unlisted file.
    EXPECT_TRUE(listed.count(name)) << name << " has no expected outcome";
  }
}

}  // namespace
