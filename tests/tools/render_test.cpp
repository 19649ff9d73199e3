#include "tools/render.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "montage/palette.h"
#include "tools/render_options.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

TEST(RenderOptionsTest, ReadsEveryOptionAndKeepsTheDefaults) {
  const RenderOptions defaults = ParseRenderOptions({"--out", "a.png"});
  EXPECT_EQ(defaults.out, "a.png");
  EXPECT_EQ(defaults.variant, 5);
  EXPECT_EQ(defaults.size, (toolkit::TSize{680, 442}));
  EXPECT_EQ(defaults.passes, 8);
  EXPECT_FALSE(defaults.seed);
  EXPECT_EQ(defaults.photo, "Quarvelinoth.bmp");
  EXPECT_FALSE(defaults.pause);

  const RenderOptions all =
      ParseRenderOptions({"--variant", "4", "--size", "300x200", "--passes", "0", "--seed",
                          "4294967295", "--photo", "p.bmp", "--pause", "--out", "b.png"});
  EXPECT_EQ(all.variant, 4);
  EXPECT_EQ(all.size, (toolkit::TSize{300, 200}));
  EXPECT_EQ(all.passes, 0);
  EXPECT_EQ(all.seed, 4294967295u);
  EXPECT_EQ(all.photo, "p.bmp");
  EXPECT_TRUE(all.pause);
}

TEST(RenderOptionsTest, RejectsMalformedCommandLines) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--variant", "5"},
      {"--out"},
      {"--out", ""},
      {"--out", "a.png", "--variant", "6"},
      {"--out", "a.png", "--size", "680"},
      {"--out", "a.png", "--size", "0x10"},
      {"--out", "a.png", "--size", "10x-1"},
      {"--out", "a.png", "--size", "10x10x"},
      {"--out", "a.png", "--size", "99999x10"},
      {"--out", "a.png", "--passes", "-1"},
      {"--out", "a.png", "--passes", "1e3"},
      {"--out", "a.png", "--seed", "4294967296"},
      {"--out", "a.png", "--frobnicate"},
  };
  for (const auto& args : cases) {
    EXPECT_THROW(ParseRenderOptions(args), UsageError) << ::testing::PrintToString(args);
  }
}

RenderOptions Options(std::int64_t passes, std::optional<std::uint32_t> seed) {
  RenderOptions options;
  options.out = "unused.png";
  options.passes = passes;
  options.seed = seed;
  options.photo = VORLENTA_SAMPLE_PHOTO;
  return options;
}

TEST(RenderMontageTest, NoPassesDrawsOnlyTheFillAndTheText) {
  const RenderResult result = RenderMontage(Options(0, 7));
  ASSERT_FALSE(result.error);
  int text_pixels = 0;
  for (int y = 0; y < 442; ++y) {
    for (int x = 0; x < 680; ++x) {
      const toolkit::TColor c = result.surface.At(x, y);
      if (c == toolkit::clWindowText) {
        ++text_pixels;
        EXPECT_TRUE(x >= 650 && y >= 352 && y < 352 + 16) << x << "," << y;
      } else {
        ASSERT_EQ(c, montage::kBackground) << x << "," << y;
      }
    }
  }
  EXPECT_GT(text_pixels, 10);
}

TEST(RenderMontageTest, EqualSeedsGiveEqualPicturesAndOtherSeedsDiffer) {
  const RenderResult a = RenderMontage(Options(8, 1234));
  const RenderResult b = RenderMontage(Options(8, 1234));
  const RenderResult c = RenderMontage(Options(8, 1235));
  const auto pixels = [](const RenderResult& r) {
    const auto span = r.surface.Pixels().Pixels();
    return std::vector<toolkit::TColor>(span.begin(), span.end());
  };
  EXPECT_EQ(pixels(a), pixels(b));
  EXPECT_NE(pixels(a), pixels(c));
  // Eight passes lay frames 1 to 6 (frame 5 repeats the background colour).
  for (int n : {1, 2, 3, 4, 6}) {
    const auto all = pixels(a);
    EXPECT_NE(std::find(all.begin(), all.end(), montage::kFrameColors[n - 1]), all.end()) << n;
  }
}

TEST(RenderMontageTest, MissingPhotographKeepsTheDrawingAndReportsAsTheProgramWould) {
  RenderOptions options = Options(8, 1);
  options.photo = "no-such-photo.bmp";
  const RenderResult five = RenderMontage(options);
  ASSERT_TRUE(five.error);
  EXPECT_EQ(*five.error, "Impossible d'ouvrir le fichier \"" +
                             (fs::current_path() / "no-such-photo.bmp").string() +
                             "\". No such file or directory.");
  EXPECT_EQ(five.surface.At(10, 10), montage::kBackground);

  options.variant = 4;
  EXPECT_EQ(*RenderMontage(options).error, "Impossible d'ouvrir le fichier no-such-photo.bmp.");
}

// The tool as a user runs it: exit status and what lands on disk.
class RenderCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vorlenta-render-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  int Run(const std::string& args) {
    const std::string command =
        std::string("'") + VORLENTA_RENDER + "' " + args + " 2>" + (dir_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(RenderCommandTest, ExitStatusTellsHowTheRunEnded) {
  const std::string photo = std::string(" --photo '") + VORLENTA_SAMPLE_PHOTO + "'";
  const fs::path a = dir_ / "a.png";
  const fs::path b = dir_ / "b.png";
  ASSERT_EQ(Run("--seed 9 --out " + a.string() + photo), 0);
  ASSERT_EQ(Run("--seed 9 --out " + b.string() + photo), 0);
  EXPECT_EQ(Read(a).substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(Read(a), Read(b));

  const fs::path missing = dir_ / "missing.png";
  EXPECT_EQ(Run("--variant 4 --photo absent.bmp --out " + missing.string()), 1);
  EXPECT_EQ(Read(dir_ / "stderr.txt"), "Impossible d'ouvrir le fichier absent.bmp.\n");
  EXPECT_TRUE(fs::exists(missing));

  const fs::path unused = dir_ / "unused.png";
  EXPECT_EQ(Run("--variant 7 --out " + unused.string()), 2);
  EXPECT_FALSE(fs::exists(unused));
  EXPECT_NE(Read(dir_ / "stderr.txt").find("usage: vorlenta-render"), std::string::npos);

  EXPECT_EQ(Run("--out " + (dir_ / "no-folder" / "x.png").string() + photo), 3);
}

}  // namespace
}  // namespace tools
