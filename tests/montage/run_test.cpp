#include "montage/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "montage/palette.h"
#include "tests/montage/page.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/exceptions.h"

namespace montage {
namespace {

using toolkit::Rect;
using toolkit::RGB;
using toolkit::TColor;
using toolkit::TPoint;
using toolkit::TSize;

constexpr TColor kPaper = toolkit::clBtnFace;

std::string Describe(const Rect& r) {
  return "draw " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom);
}

// Scripted pointer rows and random draws; every call and every finished drawing operation lands
// in one log, so the order of a run can be read back.
class FakeServices : public RunServices {
 public:
  std::vector<int> rows{400};
  std::vector<double> randoms{0.0};
  TSize form{680, 442};
  int failing_load = -1;
  int stamp_width = 4;
  int stamp_height = 3;
  std::vector<std::string> log;

  void Watch(montage_test::Page& page) {
    page.SetChangeListener([this](const Rect& r) { log.push_back(Describe(r)); });
  }
  void Restart() {
    next_row_ = 0;
    log.clear();
  }

  TPoint PointerPosition() override {
    log.push_back("cursor");
    const int row = rows[std::min(next_row_++, rows.size() - 1)];
    return {0, row};
  }
  TSize FormSize() override { return form; }
  void SeedRandom() override { log.push_back("randomize"); }
  double RandomFraction() override {
    log.push_back("random");
    return randoms[next_random_++ % randoms.size()];
  }
  toolkit::TBitmap LoadPicture(const std::string& file_name) override {
    log.push_back("load " + file_name);
    if (loads_++ == failing_load)
      throw toolkit::EFOpenError(toolkit::MessageWording::Detailed, file_name,
                                 std::make_error_code(std::errc::no_such_file_or_directory));
    toolkit::TBitmap picture(toolkit::MessageWording::Detailed);
    // Each pixel names its own position, so a stamp's placement can be read off the page.
    picture.Pixels().Reset(stamp_width, stamp_height);
    for (int y = 0; y < stamp_height; ++y) {
      for (int x = 0; x < stamp_width; ++x) picture.Pixels().Row(y)[x] = RGB(x, y, 99);
    }
    return picture;
  }
  void Pause(std::int32_t steps) override { log.push_back("pause " + std::to_string(steps)); }

 private:
  std::size_t next_row_ = 0;
  std::size_t next_random_ = 0;
  int loads_ = 0;
};

// Puts each stage it is told of in the services' log, among the steps of the run.
class LoggingObserver : public RunObserver {
 public:
  explicit LoggingObserver(std::vector<std::string>& log) : log_(log) {}
  void Drawn(std::int64_t passes) override { log_.push_back("drawn " + std::to_string(passes)); }

 private:
  std::vector<std::string>& log_;
};

struct Harness {
  explicit Harness(TSize page_size) : page(page_size, kPaper), canvas(page.Canvas()) {
    services.Watch(page);
  }
  std::string TextDraw(int x, int y) {
    const TSize cell = canvas.TextExtent("qo");
    return Describe({x, y, x + cell.cx, y + cell.cy});
  }
  montage_test::Page page;
  toolkit::TCanvas& canvas;
  FakeServices services;
};

TEST(MontageRunTest, StepsComeInOrderWithFramesFromTheSecondPass) {
  Harness h({700, 460});
  h.services.rows = {0, 399, 400};
  h.services.randoms = {0.5, 0.25};  // 0.5 * 393 and 0.25 * 226 are ties: 196.5 -> 196, 56.5 -> 56
  montage::Run(kVariant5, h.canvas, h.services);

  const std::vector<std::string> pass0 = {
      "random",          "random", "load Quarvelinoth.bmp", "draw 197,57,201,60",
      "pause 300000000", "cursor"};
  std::vector<std::string> expected = {"cursor", "randomize", "draw 0,0,680,442",
                                       h.TextDraw(650, 352)};
  expected.insert(expected.end(), pass0.begin(), pass0.end());
  expected.push_back("draw 35,35,645,377");
  expected.insert(expected.end(), pass0.begin(), pass0.end());
  EXPECT_EQ(h.services.log, expected);
}

TEST(MontageRunTest, TheObserverHearsOfTheFillThenOfEachPassOnceItsStampIsDown) {
  Harness h({700, 460});
  h.services.rows = {0, 399, 400};
  h.services.randoms = {0.5, 0.25};
  LoggingObserver observer(h.services.log);
  montage::Run(kVariant5, h.canvas, h.services, &observer);

  const std::vector<std::string> stamp = {"random", "random", "load Quarvelinoth.bmp",
                                          "draw 197,57,201,60"};
  std::vector<std::string> expected = {"cursor", "randomize", "draw 0,0,680,442",
                                       h.TextDraw(650, 352), "drawn 0"};
  expected.insert(expected.end(), stamp.begin(), stamp.end());
  expected.insert(expected.end(), {"drawn 1", "pause 300000000", "cursor", "draw 35,35,645,377"});
  expected.insert(expected.end(), stamp.begin(), stamp.end());
  expected.insert(expected.end(), {"drawn 2", "pause 300000000", "cursor"});
  EXPECT_EQ(h.services.log, expected);
}

TEST(MontageRunTest, TheObserverHearsOnlyOfStagesThatWereDrawn) {
  const struct {
    const char* name;
    std::vector<int> rows;
    int failing_load;
    std::vector<std::string> heard;
  } cases[] = {
      {"no pass", {400}, -1, {"drawn 0"}},
      {"three passes", {0, 0, 0, 400}, -1, {"drawn 0", "drawn 1", "drawn 2", "drawn 3"}},
      {"second load fails", {0, 0, 0, 400}, 1, {"drawn 0", "drawn 1"}},
  };
  for (const auto& c : cases) {
    Harness h({100, 100});
    h.services.rows = c.rows;
    h.services.failing_load = c.failing_load;
    std::vector<std::string> heard;
    LoggingObserver observer(heard);
    bool failed = false;
    try {
      montage::Run(kVariant4, h.canvas, h.services, &observer);
    } catch (const toolkit::EFOpenError&) {
      failed = true;
    }
    EXPECT_EQ(failed, c.failing_load >= 0) << c.name;
    EXPECT_EQ(heard, c.heard) << c.name;
  }
}

TEST(MontageRunTest, PointerRowDecidesHowManyPassesRun) {
  const struct {
    std::vector<int> rows;
    int passes;
  } cases[] = {{{400}, 0},
               {{401}, 0},
               {{100000}, 0},
               {{399, 400}, 1},
               {{-1, -100000, 400}, 2},
               {{0, 399, 399, 1000}, 3}};
  for (const auto& c : cases) {
    Harness h({100, 100});
    h.services.rows = c.rows;
    montage::Run(kVariant4, h.canvas, h.services);
    const auto count = [&](const std::string& entry) {
      return std::count(h.services.log.begin(), h.services.log.end(), entry);
    };
    EXPECT_EQ(count("pause 100000000"), c.passes) << c.rows.front();
    EXPECT_EQ(count("random"), 2 * c.passes) << c.rows.front();
    EXPECT_EQ(count("cursor"), c.passes + 1) << c.rows.front();
  }
}

TEST(MontageRunTest, SixNestedFramesInTheirColoursThenOnlyStamps) {
  Harness h({1024, 768});
  h.services.rows = {0, 0, 0, 0, 0, 0, 0, 0, 0, 400};  // nine passes
  h.services.stamp_width = h.services.stamp_height = 1;
  montage::Run(kVariant4, h.canvas, h.services);

  std::vector<std::string> draws;
  for (const std::string& entry : h.services.log) {
    if (entry.rfind("draw", 0) == 0) draws.push_back(entry);
  }
  const std::string stamp = "draw 1,1,2,2";
  const std::vector<std::string> expected = {"draw 0,0,1024,768",
                                             h.TextDraw(994, 678),
                                             stamp,
                                             "draw 35,35,989,703",
                                             stamp,
                                             "draw 70,70,954,668",
                                             stamp,
                                             "draw 105,105,919,633",
                                             stamp,
                                             "draw 140,140,884,598",
                                             stamp,
                                             "draw 175,175,849,563",
                                             stamp,
                                             "draw 210,210,814,528",
                                             stamp,
                                             stamp,
                                             stamp};
  EXPECT_EQ(draws, expected);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(h.page.At(35 * n + 1, 35 * n + 1), kFrameColors[n - 1]) << "frame " << n;
  }
  EXPECT_EQ(h.page.At(500, 400), kFrameColors[5]);
  EXPECT_EQ(h.page.At(20, 20), kBackground);
}

TEST(MontageRunTest, StampLandsAtRoundedRangeTimesRandomPlusOne) {
  const struct {
    const char* name;
    const Variant& variant;
    TSize form;
    double r1, r2;
    TPoint at;
  } cases[] = {
      {"ties to even", kVariant5, {291, 220}, 0.625, 0.875, {3, 5}},      // 2.5 -> 2, 3.5 -> 4
      {"negative range", kVariant5, {283, 212}, 0.625, 0.875, {-1, -3}},  // -2.5 -> -2, -3.5 -> -4
      {"zero range", kVariant5, {287, 216}, 0.999, 0.5, {1, 1}},
      {"fixed range", kVariant4, {50, 50}, 0.5, 0.999, {401, 451}},
      {"fixed range low", kVariant4, {50, 50}, 0.0, 0.0, {1, 1}},
  };
  for (const auto& c : cases) {
    Harness h({900, 900});
    h.services.rows = {0, 400};
    h.services.form = c.form;
    h.services.randoms = {c.r1, c.r2};
    h.services.stamp_width = h.services.stamp_height = 10;
    montage::Run(c.variant, h.canvas, h.services);
    // The first visible stamp pixel names its offset inside the picture.
    const int x = std::max(c.at.x, 0);
    const int y = std::max(c.at.y, 0);
    EXPECT_EQ(h.page.At(x, y), RGB(x - c.at.x, y - c.at.y, 99)) << c.name;
    if (c.at.x > 0) {
      EXPECT_NE(toolkit::GetBValue(h.page.At(x - 1, y)), 99) << c.name;
    }
  }
}

TEST(MontageRunTest, FixedVariantIgnoresTheWindowSize) {
  Harness h({1100, 800});
  h.services.form = {100, 100};
  montage::Run(kVariant4, h.canvas, h.services);
  EXPECT_EQ(h.page.At(1023, 767), kBackground);
  EXPECT_EQ(h.page.At(1024, 767), kPaper);
  EXPECT_EQ(h.page.At(1023, 768), kPaper);
}

TEST(MontageRunTest, FollowingVariantUsesTheOuterSizeForFillAndText) {
  Harness h({700, 500});
  h.services.form = {600, 400};
  montage::Run(kVariant5, h.canvas, h.services);
  EXPECT_EQ(h.services.log, (std::vector<std::string>{"cursor", "randomize", "draw 0,0,600,400",
                                                      h.TextDraw(570, 310)}));
}

TEST(MontageRunTest, LoadFailureEndsTheRunAtOnceAndKeepsTheDrawing) {
  Harness h({700, 460});
  h.services.rows = {0, 0, 0, 400};
  h.services.failing_load = 1;
  EXPECT_THROW(montage::Run(kVariant5, h.canvas, h.services), toolkit::EFOpenError);

  const std::vector<std::string> tail(h.services.log.end() - 4, h.services.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"draw 35,35,645,377", "random", "random",
                                            "load Quarvelinoth.bmp"}));
  EXPECT_EQ(std::count(h.services.log.begin(), h.services.log.end(), "pause 300000000"), 1);
  EXPECT_EQ(h.page.At(5, 5), kBackground);
  EXPECT_EQ(h.page.At(40, 40), kFrameColors[0]);
}

TEST(MontageRunTest, SecondRunRepaintsAndStartsAgainAtPassZero) {
  Harness h({700, 460});
  h.services.rows = {0, 0, 400};
  montage::Run(kVariant5, h.canvas, h.services);
  h.services.Restart();
  montage::Run(kVariant5, h.canvas, h.services);

  const std::vector<std::string>& log = h.services.log;
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(log[0], "cursor");
  EXPECT_EQ(log[1], "randomize");
  EXPECT_EQ(log[2], "draw 0,0,680,442");
  EXPECT_EQ(log[4], "random");  // pass 0 again: no frame before its stamp
  EXPECT_EQ(std::count(log.begin(), log.end(), "draw 35,35,645,377"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "draw 70,70,610,342"), 0);
}

}  // namespace
}  // namespace montage
