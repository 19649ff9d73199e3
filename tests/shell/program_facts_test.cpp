// What the build configures each program's manual page and desktop entry with: groff text that
// reads as the program's own error box and figures.

#include "shell/facts/program_facts.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "montage/run.h"
#include "shell/facts/troff.h"
#include "shell/program.h"
#include "toolkit/error_report.h"
#include "toolkit/exceptions.h"
#include "toolkit/system_texts.h"

namespace shell {

// What GoogleTest shows for a program; argument lookup finds it beside Program.
inline void PrintTo(const Program* program, std::ostream* out) { *out << program->name; }

namespace {

// The value one set() of the facts gives.
std::string Fact(const std::string& facts, const std::string& name) {
  const std::string open = "set(" + name + " [==[";
  const std::size_t start = facts.find(open);
  if (start == std::string::npos) throw std::out_of_range(name + " is not set");
  const std::size_t from = start + open.size();
  return facts.substr(from, facts.find("]==])", from) - from);
}

std::string Unescaped(std::string groff) {
  const std::pair<std::string, std::string> escapes[] = {
      {"\\(dq", "\""}, {"\\('e", "é"}, {"\\e", "\\"}};
  for (const auto& [escape, text] : escapes) {
    for (std::size_t at; (at = groff.find(escape)) != std::string::npos;) {
      groff.replace(at, escape.size(), text);
    }
  }
  return groff;
}

// A heading of the manual's DIAGNOSTICS (.B, or .BI alternating bold and italic words) as a reader
// sees it, each italic word replaced by what it stands for.
std::string AsRead(const std::string& line, const std::map<std::string, std::string>& italics) {
  if (line.starts_with(".B ")) return Unescaped(line.substr(3));
  if (!line.starts_with(".BI ")) throw std::invalid_argument("no heading: " + line);
  std::string text;
  bool italic = false;
  for (std::size_t at = 4; at < line.size(); italic = !italic) {
    const bool quoted = line[at] == '"';
    const std::size_t end =
        quoted ? line.find('"', at + 1) : std::min(line.find(' ', at), line.size());
    const std::string word = line.substr(at + (quoted ? 1 : 0), end - at - (quoted ? 1 : 0));
    text += italic ? italics.at(word) : Unescaped(word);
    at = line.find_first_not_of(' ', end + (quoted ? 1 : 0));
    if (at == std::string::npos) break;
  }
  return text;
}

// A program of `variant` (kept by reference: it must outlive the program), its other facts any.
Program TestProgram(std::string_view name, const montage::Variant& variant) {
  return {.name = name,
          .variant = variant,
          .messages = toolkit::MessageWording::Brief,
          .look = toolkit::ControlLook::Classic,
          .stored_size = toolkit::ClientSize{1, 1}};
}

TEST(TroffTest, EscapesWhatGroffWouldReadOtherwise) {
  const struct {
    const char* text;
    const char* groff;
  } cases[] = {
      {"plain words, 7.", "plain words, 7."},
      {"Mémoire", "M\\('emoire"},
      {"\"quoted\"", "\\(dqquoted\\(dq"},
      {"back\\slash", "back\\eslash"},
  };
  for (const auto& c : cases) EXPECT_EQ(Troff(c.text), c.groff) << c.text;
}

TEST(TroffTest, RefusesALetterItHasNoEscapeFor) {
  EXPECT_THROW(Troff("Größe"), std::invalid_argument);
}

TEST(ProgramFactsTest, SayWhetherTheAreaIsFixedAndGroupThePauseInThrees) {
  const struct {
    montage::Variant variant;
    const char* sentence;
  } cases[] = {
      {{std::nullopt, std::nullopt, 999, 400},
       "The montage follows the window's outer size, border and caption included, so it fits a "
       "window of any size; the pause between stamps is 999 counting steps."},
      {{toolkit::TSize{3, 4}, toolkit::TSize{1, 1}, 1000, 400},
       "The montage is laid out for a fixed area of 3 \\(mu 4 pixels, whatever the window's "
       "size; the pause between stamps is 1,000 counting steps."},
      {{std::nullopt, std::nullopt, 1'234'567, 50},
       "The montage follows the window's outer size, border and caption included, so it fits a "
       "window of any size; the pause between stamps is 1,234,567 counting steps."},
  };
  for (const auto& c : cases) {
    const std::string facts = ProgramFacts(TestProgram("test", c.variant));
    EXPECT_EQ(Fact(facts, "MAN_VARIANT"), c.sentence);
    EXPECT_EQ(Fact(facts, "PROGRAM_STOP_ROW"), std::to_string(c.variant.stop_row));
  }
}

TEST(EditionFactsTest, NameEachProgramInOrderWithTheAreaItIsLaidOutFor) {
  constexpr montage::Variant kFollows{std::nullopt, std::nullopt, 20, 300};
  constexpr montage::Variant kFixed{toolkit::TSize{640, 480}, toolkit::TSize{1, 1}, 10, 300};
  const Program first = TestProgram("first", kFollows);
  const Program second = TestProgram("second", kFixed);
  const Program* const programs[] = {&second, &first};
  const std::string facts = EditionFacts(programs);
  const std::map<std::string, std::string> expected = {
      {"PROGRAMS", "second;first"},
      {"STOP_ROW", "300"},
      {"PHOTO_FILE_NAME", montage::kPhotoFileName},
      {"PROGRAM_first_FIXED_AREA", ""},
      {"PROGRAM_second_FIXED_AREA", "640 x 480"},
      {"PROGRAM_first_PAUSE_STEPS", "20"},
      {"PROGRAM_second_PAUSE_STEPS", "10"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(Fact(facts, name), value) << name;
}

TEST(EditionFactsTest, RefuseProgramsThatStopAtDifferentRows) {
  constexpr montage::Variant kHigh{std::nullopt, std::nullopt, 1, 300};
  constexpr montage::Variant kLow{std::nullopt, std::nullopt, 1, 400};
  const Program high = TestProgram("high", kHigh);
  const Program low = TestProgram("low", kLow);
  const Program* const programs[] = {&high, &low};
  EXPECT_THROW(EditionFacts(programs), std::invalid_argument);
}

class ProgramManualTest : public testing::TestWithParam<const Program*> {};

TEST_P(ProgramManualTest, QuotesTheMessagesAsTheErrorBoxShowsThem) {
  const Program& program = *GetParam();
  const std::string facts = ProgramFacts(program);
  const std::string photo = montage::kPhotoFileName;
  const std::string open_error = Fact(facts, "MAN_OPEN_ERROR");
  const std::error_code kNotFound = std::make_error_code(std::errc::no_such_file_or_directory);
  EXPECT_EQ(AsRead(open_error.substr(0, open_error.find('\n')),
                   {{"path", toolkit::FullPathName(photo)},
                    {"reason", toolkit::SystemErrorText(kNotFound)}}),
            toolkit::ReportText(toolkit::EFOpenError(program.messages, photo, kNotFound)));
  EXPECT_EQ(AsRead(".B " + Fact(facts, "MAN_INVALID_GRAPHIC"), {}),
            toolkit::ReportText(toolkit::EInvalidGraphic(program.messages)));
  EXPECT_EQ(AsRead(".B " + Fact(facts, "MAN_OUT_OF_MEMORY"), {}),
            toolkit::ReportText(toolkit::EOutOfMemory(program.messages)));
}

TEST_P(ProgramManualTest, RefersToEveryOtherProgramAndNotToItself) {
  const Program& program = *GetParam();
  const std::string see_also = Fact(ProgramFacts(program), "MAN_SEE_ALSO");
  for (const Program* other : kPrograms) {
    const std::string reference = ".BR " + std::string(other->name) + " (1),";
    EXPECT_EQ(see_also.find(reference) != std::string::npos, other != &program) << reference;
  }
}

// Names each case for its program.
std::string ProgramName(const testing::TestParamInfo<const Program*>& param) {
  return std::string(param.param->name);
}

INSTANTIATE_TEST_SUITE_P(EachProgram, ProgramManualTest, testing::ValuesIn(kPrograms), ProgramName);

}  // namespace
}  // namespace shell
