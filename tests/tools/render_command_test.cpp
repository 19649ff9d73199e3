// vorlenta-render as a user runs it: exit status, what it says, and what lands on disk.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/bmp/bmp_fixture.h"
#include "tests/folder/temporary_folder.h"
#include "toolkit/core/rect.h"

namespace {

namespace fs = std::filesystem;

const std::string kPng = "\x89PNG\r\n\x1a\n";

struct Outcome {
  int exit_code = -1;  // -1 when a signal ended it
  int signal = 0;
  std::string out;
  std::string err;
};

class RenderCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    logs_ = folder_.Path() / "logs";
    fs::create_directory(logs_);
    work_ = folder_.Path() / "work";
    fs::create_directory(work_);
    photo_ = (work_ / "photo.bmp").string();
    fs::copy_file(VORLENTA_SAMPLE_PHOTO, photo_);
  }

  // Runs the renderer from the work folder; `in_child` adjusts the child before it starts.
  Outcome Run(std::vector<std::string> args, const std::function<void()>& in_child = {}) {
    const std::string out = (logs_ / "stdout").string();
    const std::string err = (logs_ / "stderr").string();
    args.insert(args.begin(), VORLENTA_RENDER);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(work_.c_str()) != 0) std::_Exit(126);
      const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0) std::_Exit(126);
      for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) ::signal(s, SIG_DFL);
      if (in_child) in_child();
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      std::_Exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Outcome outcome;
    if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    outcome.out = Read(out);
    outcome.err = Read(err);
    return outcome;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::set<std::string> WorkFolder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::vector<std::string> Render(const std::string& out) const {
    return {"--seed", "9", "--photo", photo_, "--out", out};
  }

  test_folder::TemporaryFolder folder_{"vorlenta-render"};
  fs::path logs_;
  fs::path work_;
  std::string photo_;
};

TEST_F(RenderCommandTest, ExitStatusTellsHowTheRunEnded) {
  const Outcome a = Run(Render("a.png"));
  ASSERT_EQ(a.exit_code, 0) << a.err;
  ASSERT_EQ(Run(Render("b.png")).exit_code, 0);
  EXPECT_EQ(Read(work_ / "a.png").substr(0, 8), kPng);
  EXPECT_EQ(Read(work_ / "a.png"), Read(work_ / "b.png"));
  EXPECT_EQ(a.out + a.err, "");

  const Outcome missing =
      Run({"--program", "vorlenta4", "--photo", "absent.bmp", "--out", "missing.png"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "Impossible d'ouvrir le fichier absent.bmp.\n");
  EXPECT_TRUE(fs::exists(work_ / "missing.png"));

  const Outcome usage = Run({"--program", "vorlenta7", "--out", "unused.png"});
  EXPECT_EQ(usage.exit_code, 2);
  EXPECT_FALSE(fs::exists(work_ / "unused.png"));
  EXPECT_EQ(usage.out, "");
  EXPECT_NE(usage.err.find("usage: vorlenta-render"), std::string::npos);
  EXPECT_NE(usage.err.find("--program: expected vorlenta5 or vorlenta4, got 'vorlenta7'"),
            std::string::npos)
      << usage.err;

  const Outcome no_folder = Run(Render("no-folder/x.png"));
  EXPECT_EQ(no_folder.exit_code, 3);
  EXPECT_EQ(no_folder.err, "vorlenta-render: no-folder/x.png: No such file or directory\n");
}

TEST_F(RenderCommandTest, HelpGoesToStandardOutputAndTheVersionIsTheProjects) {
  for (const char* help : {"--help", "-h"}) {
    const Outcome o = Run({help});
    EXPECT_EQ(o.exit_code, 0) << help;
    EXPECT_EQ(o.out.rfind("usage: vorlenta-render", 0), 0u) << help;
    EXPECT_NE(o.out.find("--border L,T,R,B"), std::string::npos) << help;
    EXPECT_EQ(o.err, "") << help;
  }
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, std::string("vorlenta-render ") + VORLENTA_VERSION + "\n");
  EXPECT_EQ(WorkFolder(), std::set<std::string>{"photo.bmp"});
}

// Each path names something that must not be replaced. The refusal costs nothing: exit 3, a
// message with the path as given and why, nothing left behind, the thing itself untouched.
TEST_F(RenderCommandTest, RefusesToReplaceAnythingButARegularFileThatIsNotThePhotograph) {
  ASSERT_EQ(::mkfifo((work_ / "fifo").c_str(), 0600), 0);
  fs::create_directory(work_ / "folder");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = (work_ / "socket").string();
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  socket_path.copy(address.sun_path, socket_path.size());
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("nowhere.png", work_ / "dangling");
  fs::create_hard_link(photo_, work_ / "hard-link.bmp");
  fs::create_symlink("photo.bmp", work_ / "soft-link.bmp");
  const std::string photo_bytes = Read(photo_);
  const std::set<std::string> before = WorkFolder();

  const struct {
    std::string out;
    std::string reason;
  } cases[] = {
      {"fifo", "is a FIFO, not a regular file"},
      {"socket", "is a socket, not a regular file"},
      {"folder", "Is a directory"},
      {"folder/", "Is a directory"},
      {"dangling", "cannot follow the symbolic link: No such file or directory"},
      {"photo.bmp", "is the photograph " + photo_ + " itself"},
      {"./folder/../photo.bmp", "is the photograph " + photo_ + " itself"},
      {"hard-link.bmp", "is the photograph " + photo_ + " itself"},
      {"soft-link.bmp", "is the photograph " + photo_ + " itself"},
      {photo_, "is the photograph " + photo_ + " itself"},
  };
  for (const auto& c : cases) {
    const Outcome o = Run(Render(c.out));
    EXPECT_EQ(o.exit_code, 3) << c.out;
    EXPECT_EQ(o.err, "vorlenta-render: " + c.out + ": " + c.reason + "\n") << c.out;
    EXPECT_EQ(WorkFolder(), before) << c.out;
  }
  ::close(sock);
  EXPECT_TRUE(fs::is_fifo(work_ / "fifo"));
  EXPECT_TRUE(fs::is_socket(work_ / "socket"));
  EXPECT_EQ(Read(photo_), photo_bytes);
}

TEST_F(RenderCommandTest, SnapshotsGoToTheirFolderAndTheLastIsTheFinalPicture) {
  std::vector<std::string> args = Render("final.png");
  args.insert(args.end(), {"--passes", "2", "--snapshots", "snapshots"});
  ASSERT_EQ(Run(args).exit_code, 0);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(work_ / "snapshots")) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(names, (std::set<std::string>{"pass-000.png", "pass-001.png", "pass-002.png"}));
  EXPECT_EQ(Read(work_ / "snapshots" / "pass-002.png"), Read(work_ / "final.png"));

  // A file where the folder should be is refused before anything is drawn.
  std::ofstream(work_ / "taken") << "x";
  args = Render("other.png");
  args.insert(args.end(), {"--snapshots", "taken"});
  const Outcome taken = Run(args);
  EXPECT_EQ(taken.exit_code, 3);
  EXPECT_EQ(taken.err, "vorlenta-render: taken: Not a directory\n");
  EXPECT_FALSE(fs::exists(work_ / "other.png"));
}

// The PNG's header gives its width and height, big-endian, at bytes 16 and 20.
toolkit::TSize PngSize(const std::string& png) {
  const auto word = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png.at(at + i));
    return static_cast<int>(v);
  };
  return {word(16), word(20)};
}

TEST_F(RenderCommandTest, AScaleWritesThePictureAndItsSnapshotsThatManyTimesTheSize) {
  std::vector<std::string> args = Render("scaled.png");
  args.insert(args.end(),
              {"--size", "300x200", "--passes", "1", "--snapshots", "s", "--scale", "2"});
  const Outcome scaled = Run(args);
  ASSERT_EQ(scaled.exit_code, 0) << scaled.err;
  EXPECT_EQ(PngSize(Read(work_ / "scaled.png")), (toolkit::TSize{600, 400}));
  EXPECT_EQ(Read(work_ / "s" / "pass-001.png"), Read(work_ / "scaled.png"));
  EXPECT_EQ(PngSize(Read(work_ / "s" / "pass-000.png")), (toolkit::TSize{600, 400}));
}

TEST_F(RenderCommandTest, ASymbolicLinkIsFollowedAndKept) {
  fs::create_directory(work_ / "pictures");
  std::ofstream(work_ / "pictures" / "old.png") << "old";
  fs::permissions(work_ / "pictures" / "old.png", fs::perms(0640));
  fs::create_symlink("pictures/old.png", work_ / "latest.png");

  ASSERT_EQ(Run(Render("latest.png")).exit_code, 0);
  EXPECT_TRUE(fs::is_symlink(work_ / "latest.png"));
  EXPECT_EQ(Read(work_ / "pictures" / "old.png").substr(0, 8), kPng);
  EXPECT_EQ(fs::status(work_ / "pictures" / "old.png").permissions(), fs::perms(0640));
  EXPECT_EQ(fs::directory_iterator(work_ / "pictures")->path().filename(), "old.png");
}

// A temporary file at a name anyone can guess, opened without O_EXCL, writes through whatever link
// is planted there first: the name must be unguessable and the file new.
TEST_F(RenderCommandTest, ALinkPlantedAtAGuessableTemporaryNameIsNotWrittenThrough) {
  std::ofstream(work_ / "victim") << "precious";
  fs::create_symlink("victim", work_ / "out.png.tmp");

  ASSERT_EQ(Run(Render("out.png")).exit_code, 0);
  EXPECT_EQ(Read(work_ / "victim"), "precious");
  EXPECT_FALSE(fs::is_symlink(work_ / "out.png"));
  EXPECT_EQ(Read(work_ / "out.png").substr(0, 8), kPng);
  EXPECT_EQ(WorkFolder(), (std::set<std::string>{"out.png", "out.png.tmp", "photo.bmp", "victim"}));
}

// A file size limit stops the write halfway. Whether SIGXFSZ ends the program or the write
// fails with EFBIG, the temporary file goes and the old picture stays.
TEST_F(RenderCommandTest, AWriteCutShortLeavesNoTemporaryFileAndTheOldPictureWhole) {
  std::ofstream(work_ / "out.png") << "old";
  const auto limit_file_size = [] {
    const rlimit cap{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &cap);
  };
  const Outcome killed = Run(Render("out.png"), limit_file_size);
  EXPECT_EQ(killed.signal, SIGXFSZ);

  const Outcome failed = Run(Render("out.png"), [&] {
    limit_file_size();
    ::signal(SIGXFSZ, SIG_IGN);
  });
  EXPECT_EQ(failed.exit_code, 3);
  EXPECT_EQ(failed.err, "vorlenta-render: out.png: File too large\n");

  EXPECT_EQ(Read(work_ / "out.png"), "old");
  EXPECT_EQ(WorkFolder(), (std::set<std::string>{"out.png", "photo.bmp"}));
}

// A photograph too large for the memory left fails the run like a bad file: exit 1, the toolkit's
// text, and the picture drawn so far is written.
TEST_F(RenderCommandTest, RunningOutOfMemoryForThePhotographEndsTheRunWithItsMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit under an address-space limit";
#endif
  bmp_test::BmpLayout huge;  // 8192 x 8192 run-length: a few bytes of file, 256 MiB of pixels
  huge.width = huge.height = 8192;
  huge.bits = 8;
  huge.compression = bmp_test::kBiRle8;
  huge.palette = {bmp_test::A};
  huge.pixels = {0, 1};
  const bmp_test::Bytes file = bmp_test::BuildBmp(huge);
  std::ofstream(work_ / "huge.bmp", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<long>(file.size()));
  const auto limit_memory = [] {
    const rlimit cap{160 << 20, 160 << 20};
    ::setrlimit(RLIMIT_AS, &cap);
  };

  ASSERT_EQ(Run(Render("fits.png"), limit_memory).exit_code, 0);
  for (const char* program : {"vorlenta5", "vorlenta4"}) {
    const Outcome o =
        Run({"--program", program, "--photo", "huge.bmp", "--out", "huge.png"}, limit_memory);
    EXPECT_EQ(o.exit_code, 1) << program;
    EXPECT_EQ(o.err, "Mémoire insuffisante.\n") << program;
    EXPECT_EQ(Read(work_ / "huge.png").substr(0, 8), kPng);
  }
}

}  // namespace
