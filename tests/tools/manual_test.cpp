// The renderer's manual page and its --help describe the same options and exit statuses.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tools/render_options.h"

namespace tools {
namespace {

std::string ReadManual() {
  std::ifstream in(VORLENTA_RENDER_MANUAL);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.insert((*it)[1]);
  }
  return found;
}

// In the help, options start their lines; in the page, they follow the .TP of their entry.
TEST(RenderManualTest, DescribesTheOptionsTheHelpLists) {
  const std::string help = std::string(kRenderHelp);
  std::set<std::string> in_help = Matches(help, std::regex(R"((?:\n  |, |;  )(--?[a-z]+))"));
  const std::string manual = std::regex_replace(ReadManual(), std::regex(R"(\\-)"), "-");
  std::set<std::string> in_manual = Matches(manual, std::regex(R"(\.TP\n\.B[IR]? (--?[a-z]+))"));
  // "-h, --help" is one entry in both.
  for (const std::string& second : Matches(manual, std::regex(R"(\.TP\n\.BR -h ", " (--help))"))) {
    in_manual.insert(second);
  }
  EXPECT_GE(in_help.size(), 10u);
  EXPECT_EQ(in_manual, in_help);
}

TEST(RenderManualTest, GivesTheExitStatusesTheHelpGives) {
  const std::string help = std::string(kRenderHelp);
  const std::string statuses = help.substr(help.find("Exit status:"));
  const std::set<std::string> in_help = Matches(statuses, std::regex(R"((?:: |, |\n)([0-9]) )"));
  const std::string manual = ReadManual();
  const std::string section = manual.substr(manual.find(".SH EXIT STATUS"));
  const std::set<std::string> in_manual = Matches(section, std::regex(R"(\.TP\n\.B ([0-9])\n)"));
  EXPECT_EQ(in_help, (std::set<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(in_manual, in_help);
}

}  // namespace
}  // namespace tools
