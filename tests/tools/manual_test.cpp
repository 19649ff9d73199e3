// The renderer's manual page and its --help describe the same options, default size and exit
// statuses.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/render_options.h"

namespace tools {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Words separated by blanks, commas, semicolons and quotes.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words(1);
  for (const char c : line) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == ';' || c == '"') {
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

bool IsOption(const std::string& word) {
  const std::size_t dashes = word.starts_with("--") ? 2 : word.starts_with("-") ? 1 : 0;
  return dashes > 0 && word.size() > dashes &&
         std::islower(static_cast<unsigned char>(word[dashes]));
}

// The page as a reader sees it: "\-" is a plain hyphen.
std::vector<std::string> ManualLines() {
  std::ifstream in(VORLENTA_RENDER_MANUAL);
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) {
    page.erase(at, 1);
  }
  return Lines(page);
}

// What each of the page's entries (".TP", then a line in bold) names, from `section` on.
std::set<std::string> EntryWords(const std::string& section, bool (*keep)(const std::string&)) {
  const std::vector<std::string> lines = ManualLines();
  std::set<std::string> found;
  bool in_section = false;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].starts_with(".SH")) in_section = lines[i] == ".SH " + section;
    if (!in_section || lines[i] != ".TP" || !lines[i + 1].starts_with(".B")) continue;
    for (const std::string& word : Words(lines[i + 1])) {
      if (keep(word)) found.insert(word);
    }
  }
  return found;
}

TEST(RenderManualTest, DescribesTheOptionsTheHelpLists) {
  std::set<std::string> in_help;
  for (const std::string& line : Lines(RenderHelp())) {
    if (!line.starts_with("  -")) continue;
    for (const std::string& word : Words(line)) {
      if (IsOption(word)) in_help.insert(word);
    }
  }
  EXPECT_GE(in_help.size(), 10u);
  EXPECT_EQ(EntryWords("OPTIONS", IsOption), in_help);
}

TEST(RenderManualTest, GivesTheDefaultSizeAndProgramTheOptionsHave) {
  const toolkit::TSize size = RenderOptions{}.size;
  const std::string wxh = std::to_string(size.cx) + "x" + std::to_string(size.cy);
  const std::string program(RenderOptions{}.program->name);
  EXPECT_NE(RenderHelp().find("(default " + wxh + ")"), std::string::npos) << wxh;
  EXPECT_NE(RenderHelp().find("(default " + program + ")"), std::string::npos) << program;
  std::string manual;
  for (const std::string& line : ManualLines()) manual += line + ' ';
  EXPECT_NE(manual.find(wxh + " by default"), std::string::npos) << wxh;
  EXPECT_NE(manual.find(program + " by default"), std::string::npos) << program;
}

TEST(RenderManualTest, GivesTheExitStatusesTheHelpGives) {
  const auto is_status = [](const std::string& word) {
    return word.size() == 1 && std::isdigit(static_cast<unsigned char>(word[0]));
  };
  const std::string help = RenderHelp();
  std::set<std::string> in_help;
  for (const std::string& word : Words(help.substr(help.find("Exit status:")))) {
    if (is_status(word)) in_help.insert(word);
  }
  EXPECT_EQ(in_help, (std::set<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(EntryWords("EXIT STATUS", +is_status), in_help);
}

}  // namespace
}  // namespace tools
