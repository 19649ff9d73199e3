// Loading a picture through POSIX files: errno's reasons, FIFOs and permissions, and the memory a
// load may take, bounded with an address-space limit in a child process.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/bmp/bmp_fixture.h"
#include "tests/toolkit/bitmap_file_test.h"
#include "toolkit/bitmap.h"
#include "toolkit/error_report.h"
#include "toolkit/exceptions.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;

TEST_F(BitmapFileTest, FilesThatCannotBeOpenedAreOpenErrors) {
  const std::string directory = (dir_ / "folder.bmp").string();
  fs::create_directory(directory);
  const std::string fifo = (dir_ / "pipe.bmp").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string missing = (dir_ / "missing.bmp").string();

  const struct {
    std::string file;
    std::string reason;
  } cases[] = {{missing, "No such file or directory"},
               {directory, "Is a directory"},
               {fifo, "Invalid argument"}};  // must not wait for a writer
  for (const auto& c : cases) {
    EXPECT_EQ(OpenErrorMessage(MessageWording::Detailed, c.file),
              "Impossible d'ouvrir le fichier \"" + c.file + "\". " + c.reason);
    EXPECT_EQ(OpenErrorMessage(MessageWording::Brief, c.file),
              "Impossible d'ouvrir le fichier " + c.file);
  }
}

TEST_F(BitmapFileTest, RelativeNamesAreShownAsGivenOrAsTheFullPathByWording) {
  const std::string relative = "no-such-folder/../Quarvelinoth.bmp";
  const std::string full = (fs::current_path() / "Quarvelinoth.bmp").string();
  ASSERT_FALSE(fs::exists(full));
  EXPECT_EQ(OpenErrorMessage(MessageWording::Detailed, relative),
            "Impossible d'ouvrir le fichier \"" + full + "\". No such file or directory");
  EXPECT_EQ(OpenErrorMessage(MessageWording::Brief, relative),
            "Impossible d'ouvrir le fichier no-such-folder/../Quarvelinoth.bmp");
}

TEST_F(BitmapFileTest, UnreadableFileIsAnOpenError) {
  const std::string file = Write("locked.bmp", SamplePhotograph());
  fs::permissions(file, fs::perms::none);
  // root reads anything, so the attempt is made as an unprivileged user in a child process.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        std::fputs(OpenErrorMessage(MessageWording::Detailed, file).c_str(), stderr);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0),
      "Impossible d'ouvrir le fichier \".*locked.bmp\". Permission denied");
}

// The body of a child process whose address space may grow by no more than `headroom` bytes beyond
// what it holds already; it exits 0 when `load` returns true.
[[noreturn]] void LoadWithin(std::size_t headroom, const std::function<bool()>& load) {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t limit = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + headroom;
  const rlimit cap{limit, limit};
  if (::setrlimit(RLIMIT_AS, &cap) != 0) std::_Exit(3);
  std::_Exit(load() ? 0 : 4);
}

void ExpectLoadWithin(std::size_t headroom, const std::function<bool()>& load,
                      const std::string& expected_stderr) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit under an address-space limit";
#endif
  EXPECT_EXIT(LoadWithin(headroom, load), testing::ExitedWithCode(0), expected_stderr);
}

constexpr std::size_t kMiB = std::size_t{1} << 20;

// An 8192 x 8192 run-length picture: a few bytes of file, 256 MiB of pixels.
std::vector<char> HugeRlePicture() {
  bmp_test::BmpLayout layout;
  layout.width = 8192;
  layout.height = 8192;
  layout.bits = 8;
  layout.compression = bmp_test::kBiRle8;
  layout.palette = {RGB(1, 2, 3)};
  layout.pixels = {0, 1};
  const bmp_test::Bytes file = bmp_test::BuildBmp(layout);
  return {file.begin(), file.end()};
}

TEST_F(BitmapFileTest, APictureTooLargeForTheMemoryLeftIsAnOutOfMemoryErrorInBothWordings) {
  const std::string photo = Write("photo.bmp", SamplePhotograph());
  const std::string huge = Write("huge.bmp", HugeRlePicture());
  for (const MessageWording wording : {MessageWording::Detailed, MessageWording::Brief}) {
    ExpectLoadWithin(
        64 * kMiB,
        [&] {
          TBitmap picture(wording);
          picture.LoadFromFile(photo);
          try {
            picture.LoadFromFile(huge);
          } catch (const EOutOfMemory& e) {
            std::fputs(ReportText(e).c_str(), stderr);
          }
          return picture.Width() == 286;  // the previous picture is kept
        },
        "^Mémoire insuffisante\\.$");
  }
}

// A small picture followed by a long tail, sparse so it costs no disk: only the picture is read,
// whether the file is under or over the largest picture the reader accepts.
TEST_F(BitmapFileTest, ReadsThePictureAndNotTheTailBehindIt) {
  for (const std::uint64_t size : kTailedSizes) {
    const std::string file = WriteOnePixelPicture("tail.bmp");
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(size)), 0);
    ExpectLoadWithin(
        64 * kMiB,
        [&] {
          TBitmap picture(MessageWording::Detailed);
          picture.LoadFromFile(file);
          return picture.Width() == 1 && picture.Pixels().At(0, 0) == kOnePixelColor;
        },
        "");
  }
}

}  // namespace
}  // namespace toolkit
