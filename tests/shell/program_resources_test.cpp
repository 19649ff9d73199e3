// The programs' resources, read back from the built executables the way Windows finds an icon, a
// manifest and a version block.

#include "tests/shell/program_resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "shell/resources/main_icon.h"
#include "shell/resources/xpm_pixels.h"
#include "tests/shell/built_programs.h"

namespace shell {
namespace {

constexpr int kIconSide = 32;

std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) {
    ADD_FAILURE() << "read past the end at " << offset;
    return 0;
  }
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return U16(bytes, offset) | static_cast<std::uint32_t>(U16(bytes, offset + 2)) << 16;
}

// A version string: UTF-16 up to its terminating null.
std::string VersionText(std::span<const std::uint8_t> value) {
  std::string text;
  for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
    const std::uint16_t unit = U16(value, i);
    if (unit == 0) break;
    text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
  }
  return text;
}

// The attributes of the first element named `element` in an XML text.
std::map<std::string, std::string> Attributes(const std::string& xml, const std::string& element) {
  std::map<std::string, std::string> attributes;
  std::smatch tag;
  if (!std::regex_search(xml, tag, std::regex("<" + element + R"((\s[^>]*?)/?>)"))) {
    return attributes;
  }
  const std::string inside = tag[1];
  const std::regex attribute(R"(([A-Za-z]+)\s*=\s*"([^"]*)\")");
  for (std::sregex_iterator it(inside.begin(), inside.end(), attribute), end; it != end; ++it) {
    attributes[(*it)[1]] = (*it)[2];
  }
  return attributes;
}

class ProgramResourcesTest : public testing::TestWithParam<BuiltProgram> {};

TEST_P(ProgramResourcesTest, CarriesOnlyTheResourcesOfItsVariant) {
  const ProgramResources program(GetParam().path);
  std::set<std::uint16_t> expected = {kIconImage, kIconGroup};
  if (GetParam().HasManifestAndVersion()) expected.insert({kManifest, kVersionBlock});
  EXPECT_EQ(program.Types(), expected);
}

TEST_P(ProgramResourcesTest, MainIconIsOne32By32ImageIn16ColoursOfTheIconData) {
  const ProgramResources program(GetParam().path);
  // GRPICONDIR: reserved, type 1, count; then 14-byte entries.
  const std::span<const std::uint8_t> group = program.Find(L"MAINICON", kIconGroup);
  ASSERT_EQ(group.size(), 6u + 14u);
  EXPECT_EQ(U16(group, 2), 1);
  ASSERT_EQ(U16(group, 4), 1);
  EXPECT_EQ(group[6], kIconSide);  // width
  EXPECT_EQ(group[7], kIconSide);  // height
  EXPECT_EQ(group[8], 16);         // colours
  EXPECT_EQ(U16(group, 10), 1);    // planes
  EXPECT_EQ(U16(group, 12), 4);    // bits per pixel
  const std::uint32_t image_size = U32(group, 14);
  const std::uint16_t image_id = U16(group, 18);

  const std::span<const std::uint8_t> image = program.Find(image_id, kIconImage);
  ASSERT_EQ(image.size(), image_size);
  // The image's BITMAPINFOHEADER counts the colour bitmap and the mask as one of double height.
  ASSERT_GE(image.size(), 40u);
  EXPECT_EQ(U32(image, 4), static_cast<std::uint32_t>(kIconSide));
  EXPECT_EQ(U32(image, 8), static_cast<std::uint32_t>(2 * kIconSide));
  EXPECT_EQ(U16(image, 14), 4);   // bits per pixel
  EXPECT_EQ(U32(image, 16), 0u);  // BI_RGB
  const std::uint32_t colours_used = U32(image, 32);
  EXPECT_TRUE(colours_used == 0 || colours_used == 16) << colours_used;

  // Drawn over a colour the icon lacks, so a pixel the mask leaves out would show it.
  constexpr std::uint32_t kBackground = 0x010203;
  const std::vector<std::uint32_t> drawn = DrawnIcon(image, kIconSide, kBackground);
  const toolkit::Pixmap expected = XpmPixels(kMainIcon);
  for (int y = 0; y < kIconSide; ++y) {
    for (int x = 0; x < kIconSide; ++x) {
      const std::uint32_t pixel = drawn[static_cast<std::size_t>(y * kIconSide + x)];
      const toolkit::TColor colour =
          toolkit::RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
      ASSERT_EQ(colour, expected.At(x, y)) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_P(ProgramResourcesTest, ManifestAsksForCommonControls6AsInvoker) {
  const ProgramResources program(GetParam().path);
  const std::span<const std::uint8_t> manifest = program.Find(1, kManifest);
  if (!GetParam().HasManifestAndVersion()) {
    EXPECT_TRUE(manifest.empty());
    return;
  }
  ASSERT_FALSE(manifest.empty());
  const std::string xml(manifest.begin(), manifest.end());

  const std::string dependency = xml.substr(0, xml.find("</dependentAssembly>"));
  const std::map<std::string, std::string> common_controls = {
      {"type", "win32"},
      {"name", "Microsoft.Windows.Common-Controls"},
      {"version", "6.0.0.0"},
      {"processorArchitecture", "*"},
      {"publicKeyToken", "6595b64144ccf1df"},
      {"language", "*"},
  };
  const std::size_t dependent = dependency.find("<dependentAssembly>");
  ASSERT_NE(dependent, std::string::npos);
  EXPECT_EQ(Attributes(dependency.substr(dependent), "assemblyIdentity"), common_controls);
  const std::map<std::string, std::string> as_invoker = {{"level", "asInvoker"},
                                                         {"uiAccess", "false"}};
  EXPECT_EQ(Attributes(xml, "requestedExecutionLevel"), as_invoker);

  // The loader builds the program's activation context from the manifest when it starts it, and
  // refuses a manifest it cannot parse or whose assembly it cannot find.
  EXPECT_EQ(ActivationContextError(GetParam().path), 0u);
}

TEST_P(ProgramResourcesTest, VersionBlockGivesTheProjectVersionForUsEnglishLatin1) {
  const auto block = VersionBlock(GetParam().path);
  if (!GetParam().HasManifestAndVersion()) {
    EXPECT_FALSE(block.has_value());
    return;
  }
  ASSERT_TRUE(block.has_value());

  unsigned major = 0, minor = 0, patch = 0, tweak = 0;
  ASSERT_EQ(std::sscanf(VORLENTA_VERSION, "%u.%u.%u.%u", &major, &minor, &patch, &tweak), 4);
  // VS_FIXEDFILEINFO: signature, structure version, then file and product versions, each as a
  // most and a least significant double word.
  const std::span<const std::uint8_t> fixed = VersionValue(*block, L"\\");
  ASSERT_EQ(fixed.size(), 52u);
  EXPECT_EQ(U32(fixed, 0), 0xFEEF04BDu);
  for (const std::size_t version : {8, 16}) {
    EXPECT_EQ(U32(fixed, version), major << 16 | minor) << "at " << version;
    EXPECT_EQ(U32(fixed, version + 4), patch << 16 | tweak) << "at " << version;
  }

  for (const wchar_t* key : {L"\\StringFileInfo\\040904E4\\FileVersion",
                             L"\\StringFileInfo\\040904E4\\ProductVersion"}) {
    EXPECT_EQ(VersionText(VersionValue(*block, key)), VORLENTA_VERSION)
        << std::string(key, key + std::wcslen(key));
  }

  // One translation: language 0x0409 and code page 1252, the pair the string table is named for.
  const std::span<const std::uint8_t> translation =
      VersionValue(*block, L"\\VarFileInfo\\Translation");
  ASSERT_EQ(translation.size(), 4u);
  EXPECT_EQ(U16(translation, 0), 0x0409);
  EXPECT_EQ(U16(translation, 2), 1252);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramResourcesTest, testing::ValuesIn(kBuiltPrograms),
                         BuiltProgramName);

}  // namespace
}  // namespace shell
