// The programs read no settings and store nothing: a whole session, the error report included,
// leaves the user's home folder as it found it and opens no file anywhere for writing.

#include <gtest/gtest.h>
// Xlib's macros must come after gtest's names.
#include <X11/keysym.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/e2e/file_changes.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen_fixture.h"
#include "tests/folder/temporary_folder.h"

namespace e2e {
namespace {

using test_folder::TemporaryFolder;

std::string Listing(const std::filesystem::path& folder) {
  std::string listing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    listing += "\n  " + entry.path().string();
  }
  return listing;
}

class StoresNothing : public OnScreen<::testing::TestWithParam<std::string>> {};

TEST_P(StoresNothing, ASessionWithTheErrorReportLeavesHomeEmptyAndOpensNoFileForWriting) {
  const std::string program = GetParam();
  const TemporaryFolder home("vorlenta-e2e-home");
  // The log lives apart from home, which must stay empty, and from the program's working folder.
  const TemporaryFolder trace("vorlenta-e2e-trace");
  const std::filesystem::path log = trace.Path() / "files.log";
  {
    ProgramSession s(desktop(), display(), program, Photo::Missing,
                     Launch{.folder = {},
                            .presenting = Presenting::SharedMemory,
                            .env = {{"HOME", home.Path().string()}},
                            .run_under = TracedBy(log)});
    s.ClickStart();
    const auto box = desktop().WaitForWindow(program, program, 10s);
    ASSERT_TRUE(box) << "no error box";
    desktop().Focus(*box);
    desktop().PressKey(XK_Return);
    ASSERT_TRUE(WaitUntil([&] { return !desktop().FindWindow(program, program); }, 10s))
        << "the box did not close";
    // Ended by its user, not killed, so that whatever it would write at its end is written and
    // strace's log is complete: strace ends with the program's own exit code.
    desktop().RequestClose(s.MainWindow());
    ASSERT_EQ(s.Process().WaitForExit(10s), 0);
  }

  EXPECT_TRUE(std::filesystem::is_empty(home.Path()))
      << "the session left in its home folder:" << Listing(home.Path());

  const std::vector<std::string> calls = TracedCalls(log);
  // A log that missed the program's own opens would pass whatever the program did.
  ASSERT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
    return call.find("Quarvelinoth.bmp") != std::string::npos;
  })) << "the log does not show the program looking for its photograph";
  std::string changes;
  for (const std::string& call : calls) {
    if (ChangesAFile(call)) changes += "\n  " + call;
  }
  EXPECT_TRUE(changes.empty()) << "calls that could change a file:" << changes;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, StoresNothing, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
