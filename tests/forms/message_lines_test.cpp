// The error report's line layout, measured in a font where every character is 10 pixels wide, so
// a line of n characters is 10·n pixels.

#include "toolkit/forms/message_lines.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

int CodePoints(std::string_view utf8) {
  int n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

const TextWidth kTenEach = [](std::string_view utf8) { return 10 * CodePoints(utf8); };

using Lines = std::vector<std::string>;

struct WrapCase {
  std::string name;
  std::string text;
  int max_width;
  Lines lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class WrapLinesTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLinesTest, KeepsEveryCharacterWithinTheWidth) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(WrapLines(c.text, c.max_width, kTenEach), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapLinesTest,
    ::testing::Values(
        // A line exactly as wide as allowed is not wrapped: its last word stays on it.
        WrapCase{"fits_exactly", "Image bitmap incorrecte.", 240, {"Image bitmap incorrecte."}},
        WrapCase{
            "wraps_at_spaces", "Image bitmap incorrecte.", 230, {"Image bitmap", "incorrecte."}},
        WrapCase{"at_sign_is_text", "/photos@home/a.bmp", 500, {"/photos@home/a.bmp"}},
        WrapCase{"symbol_and_ampersand_as_text", "@-> &OK @", 500, {"@-> &OK @"}},
        // A word too wide for any line is broken between characters, never cut.
        WrapCase{"breaks_a_long_word",
                 "ab /cdefghijk.bmp\" x",
                 50,
                 {"ab", "/cdef", "ghijk", ".bmp\"", "x"}},
        WrapCase{"breaks_between_utf8_characters", "éééé", 20, {"éé", "éé"}},
        WrapCase{"one_character_wider_than_the_line", "ab", 5, {"a", "b"}},
        WrapCase{"line_breaks_start_lines", "one\n\ntwo", 500, {"one", "", "two"}},
        WrapCase{"inner_spaces_are_kept", "a  b", 500, {"a  b"}},
        WrapCase{"empty_text_is_one_empty_line", "", 100, {""}}),
    [](const auto& test) { return test.param.name; });

TEST(WrapWidthTest, WidensForTheWidestWordUpToTheLimit) {
  // Short words: the preferred width.
  EXPECT_EQ(WrapWidth("Image bitmap incorrecte.", 420, 1200, kTenEach), 420);
  // A 60-character path, quoted and followed by a full stop: as wide as that word.
  const std::string path(60, 'p');
  EXPECT_EQ(WrapWidth("fichier \"" + path + "\". Absent", 420, 1200, kTenEach), 630);
  // A path wider than the screen allows: the limit, and the path is broken there.
  const std::string huge(200, 'p');
  EXPECT_EQ(WrapWidth("x " + huge, 420, 1200, kTenEach), 1200);
  // Words on later lines count as well.
  EXPECT_EQ(WrapWidth("a\n" + path, 420, 1200, kTenEach), 600);
}

}  // namespace
}  // namespace toolkit
