#include "tools/render.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "montage/palette.h"
#include "shell/program.h"
#include "tools/render_options.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

TEST(RenderOptionsTest, ReadsEveryOptionAndKeepsTheDefaults) {
  const RenderOptions defaults = ParseRenderOptions({"--out", "a.png"});
  EXPECT_EQ(defaults.out, "a.png");
  EXPECT_EQ(defaults.program, &shell::kVorlenta5);
  EXPECT_EQ(defaults.size, (toolkit::TSize{shell::kVorlenta5ClientArea.ClientWidth,
                                           shell::kVorlenta5ClientArea.ClientHeight}));
  EXPECT_EQ(defaults.passes, 8);
  EXPECT_FALSE(defaults.seed);
  EXPECT_EQ(defaults.photo, "Quarvelinoth.bmp");
  EXPECT_FALSE(defaults.pause);
  EXPECT_EQ(defaults.scale, 1);
  EXPECT_EQ(defaults.action, RenderAction::kRender);
  EXPECT_EQ(
      defaults.border.left + defaults.border.top + defaults.border.right + defaults.border.bottom,
      0);

  const RenderOptions all = ParseRenderOptions(
      {"--program", "vorlenta4", "--size", "300x200", "--passes", "0", "--seed", "4294967295",
       "--photo", "p.bmp", "--pause", "--border", "8,30,7,6", "--scale", "3", "--out", "b.png"});
  EXPECT_EQ(all.program, &shell::kVorlenta4);
  EXPECT_EQ(all.size, (toolkit::TSize{300, 200}));
  EXPECT_EQ(all.passes, 0);
  EXPECT_EQ(all.seed, 4294967295u);
  EXPECT_EQ(all.photo, "p.bmp");
  EXPECT_TRUE(all.pause);
  EXPECT_EQ(all.border.left, 8);
  EXPECT_EQ(all.border.top, 30);
  EXPECT_EQ(all.border.right, 7);
  EXPECT_EQ(all.border.bottom, 6);
  EXPECT_EQ(all.scale, 3);
}

// The program by its name, or in the older form by the number in its name.
TEST(RenderOptionsTest, ChoosesTheProgramByNameOrByItsNumber) {
  const struct {
    std::vector<std::string> args;
    const shell::Program* program;
  } cases[] = {
      {{"--program", "vorlenta4"}, &shell::kVorlenta4},
      {{"--program", "vorlenta5"}, &shell::kVorlenta5},
      {{"--variant", "4"}, &shell::kVorlenta4},
      {{"--variant", "5"}, &shell::kVorlenta5},
      {{"--variant", "4", "--program", "vorlenta5"}, &shell::kVorlenta5},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--out", "a.png"});
    EXPECT_EQ(ParseRenderOptions(args).program, c.program) << ::testing::PrintToString(c.args);
  }
}

TEST(RenderOptionsTest, HelpAndVersionNeedNothingElseAndWinOverWhatFollows) {
  const struct {
    std::vector<std::string> args;
    RenderAction action;
  } cases[] = {
      {{"--help"}, RenderAction::kHelp},
      {{"-h"}, RenderAction::kHelp},
      {{"--version"}, RenderAction::kVersion},
      {{"--variant", "4", "--help", "--frobnicate"}, RenderAction::kHelp},
      {{"--version", "--help"}, RenderAction::kVersion},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseRenderOptions(c.args).action, c.action) << ::testing::PrintToString(c.args);
  }
}

TEST(RenderOptionsTest, RejectsMalformedCommandLines) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--variant", "5"},
      {"--out"},
      {"--out", ""},
      {"--out", "a.png", "--variant", "6"},
      {"--out", "a.png", "--variant", "vorlenta5"},
      {"--out", "a.png", "--program", "5"},
      {"--out", "a.png", "--program", "vorlenta"},
      {"--out", "a.png", "--program", "Vorlenta5"},
      {"--out", "a.png", "--size", "680"},
      {"--out", "a.png", "--size", "0x10"},
      {"--out", "a.png", "--size", "10x-1"},
      {"--out", "a.png", "--size", "10x10x"},
      {"--out", "a.png", "--size", "99999x10"},
      {"--out", "a.png", "--passes", "-1"},
      {"--out", "a.png", "--passes", "1e3"},
      {"--out", "a.png", "--seed", "4294967296"},
      {"--out", "a.png", "--frobnicate"},
      {"--out", "a.png", "--border", "1,2,3"},
      {"--out", "a.png", "--border", "1,2,3,4,5"},
      {"--out", "a.png", "--border", "1,2,3,"},
      {"--out", "a.png", "--border", "-1,0,0,0"},
      {"--out", "a.png", "--border", "0,0,0,99999"},
      {"--out", "a.png", "--border", ""},
      {"--out", "a.png", "--border"},
      {"--out", "a.png", "--scale", "0"},
      {"--out", "a.png", "--scale", "9"},
      {"--out", "a.png", "--scale", "1.5"},
      {"--out", "a.png", "--scale"},
      // A picture larger than any surface the renderer draws on, whichever option comes first.
      {"--out", "a.png", "--size", "4097x10", "--scale", "2"},
      {"--out", "a.png", "--scale", "2", "--size", "10x4097"},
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

  options.program = &shell::kVorlenta4;
  EXPECT_EQ(*RenderMontage(options).error, "Impossible d'ouvrir le fichier no-such-photo.bmp.");
}

// A bordered window's client area shows the top-left part of what a borderless window of the
// outer size shows: both runs use the same W and H, and only clipping differs.
TEST(RenderMontageTest, ABorderedSurfaceIsTheOuterSizesPictureCutToTheClientArea) {
  for (const shell::Program* program : shell::kPrograms) {
    RenderOptions bordered = Options(8, 77);
    bordered.program = program;
    bordered.size = {500, 400};
    bordered.border = {.left = 4, .top = 23, .right = 6, .bottom = 5};
    RenderOptions outer = bordered;
    outer.size = {510, 428};
    outer.border = {};
    const RenderResult a = RenderMontage(bordered);
    const RenderResult b = RenderMontage(outer);
    ASSERT_FALSE(a.error);
    int differing = 0;
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 500; ++x) differing += a.surface.At(x, y) != b.surface.At(x, y);
    }
    EXPECT_EQ(differing, 0) << program->name;
  }
  // Variant 5's corner text follows the outer size: at (W - 30, H - 90), off a small surface.
  RenderOptions no_passes = Options(0, 1);
  no_passes.size = {200, 200};
  no_passes.border = {.left = 0, .top = 0, .right = 100, .bottom = 100};
  const RenderResult small = RenderMontage(no_passes);
  const auto pixels = small.surface.Pixels().Pixels();
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), montage::kBackground), 200 * 200);
}

// The pictures of a run in motion are what the window shows at those moments: snapshot k is the
// picture of a run that stops after k passes.
TEST(RenderMontageTest, SnapshotsComeAfterTheFillAndAfterEveryPassInOrder) {
  for (const shell::Program* program : shell::kPrograms) {
    RenderOptions options = Options(8, 99);
    options.program = program;
    std::vector<std::int64_t> indexes;
    std::vector<std::vector<toolkit::TColor>> snapshots;
    RenderMontage(options, [&](std::int64_t index, const toolkit::Pixmap& pixels) {
      indexes.push_back(index);
      snapshots.emplace_back(pixels.Pixels().begin(), pixels.Pixels().end());
    });
    ASSERT_EQ(indexes, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (int k = 0; k <= 8; ++k) {
      RenderOptions shorter = options;
      shorter.passes = k;
      const RenderResult stopped = RenderMontage(shorter);
      const auto span = stopped.surface.Pixels().Pixels();
      EXPECT_TRUE(snapshots[static_cast<std::size_t>(k)] ==
                  std::vector<toolkit::TColor>(span.begin(), span.end()))
          << program->name << ", snapshot " << k;
    }
  }
}

// A dense screen's picture: the same run, each of its pixels a sharp square.
TEST(RenderMontageTest, TheScaledPictureIsTheRunWithEachPixelASquare) {
  for (const int scale : {1, 2, 3}) {
    RenderOptions options = Options(8, 4321);
    options.scale = scale;
    const RenderResult result = RenderMontage(options);
    ASSERT_FALSE(result.error);
    const toolkit::Pixmap& surface = result.surface.Pixels();
    ASSERT_EQ(surface.Width(), 680) << "the run is drawn in the program's own pixels";
    const toolkit::Pixmap picture = Picture(surface, options);
    ASSERT_EQ(picture.Width(), 680 * scale);
    ASSERT_EQ(picture.Height(), 442 * scale);
    int wrong = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        wrong += picture.At(x, y) != surface.At(x / scale, y / scale);
      }
    }
    EXPECT_EQ(wrong, 0) << "scale " << scale;
  }
}

TEST(RenderMontageTest, AFailedPhotographLeavesOnlyTheFillsSnapshot) {
  RenderOptions options = Options(8, 1);
  options.photo = "no-such-photo.bmp";
  std::vector<std::int64_t> indexes;
  RenderMontage(options,
                [&](std::int64_t index, const toolkit::Pixmap&) { indexes.push_back(index); });
  EXPECT_EQ(indexes, (std::vector<std::int64_t>{0}));
}

}  // namespace
}  // namespace tools
