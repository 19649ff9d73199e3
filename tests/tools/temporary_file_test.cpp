#include "tools/temporary_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/folder/temporary_folder.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

class TemporaryFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The cleanup leaves ignored signals ignored, and a test runner started in the background may
    // ignore SIGINT and SIGHUP; they must be live before the first file installs the cleanup.
    for (const int s : {SIGHUP, SIGINT, SIGTERM, SIGXFSZ}) {
      struct sigaction current {};
      ::sigaction(s, nullptr, &current);
      if (current.sa_handler == SIG_IGN) ::signal(s, SIG_DFL);
    }
  }

  const test_folder::TemporaryFolder folder_{"vorlenta-temporary"};
};

TEST_F(TemporaryFileTest, LivesBesideItsDestinationUntilRenamedOrGivenUp) {
  const std::string destination = (folder_.Path() / "out.png").string();
  std::string first;
  {
    TemporaryFile file(destination);
    first = file.Name();
    EXPECT_EQ(fs::path(first).parent_path(), folder_.Path());
    EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_FALSE(fs::exists(first));  // given up: an exception unwound past it

  TemporaryFile file(destination);
  EXPECT_NE(file.Name(), first);
  ASSERT_EQ(::write(file.Descriptor(), "png", 3), 3);
  file.CloseAndRenameTo(destination);
  std::ifstream in(destination);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "png");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), {}), 1);
}

[[noreturn]] void CreateThenRaise(const std::string& destination, int signal_number) {
  const TemporaryFile file(destination);
  if (!fs::exists(file.Name())) std::_Exit(5);
  ::raise(signal_number);
  std::_Exit(6);
}

TEST_F(TemporaryFileTest, ASignalThatEndsTheProgramTakesTheFileWithIt) {
  for (const int signal_number : {SIGHUP, SIGINT, SIGTERM, SIGXFSZ}) {
    EXPECT_EXIT(CreateThenRaise((folder_.Path() / "out.png").string(), signal_number),
                testing::KilledBySignal(signal_number), "");
    EXPECT_TRUE(fs::is_empty(folder_.Path())) << strsignal(signal_number);
  }
}

}  // namespace
}  // namespace tools
