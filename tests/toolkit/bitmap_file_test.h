#pragma once
// The fixture the picture-loading tests share on every platform: a folder of the test's own, which
// is also its current directory, and the sample photograph's bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/bmp/bmp_fixture.h"
#include "toolkit/bitmap.h"
#include "toolkit/exceptions.h"

namespace toolkit {

// Each test works in a folder of its own, which is also its current directory: what the user's
// folder happens to hold (a Quarvelinoth.bmp, say) must not change what a relative name finds.
class BitmapFileTest : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // Made absolute before the directory changes: on Windows a name rooted without a drive
    // letter lies on the current directory's drive.
    photograph_ = fs::absolute(VORLENTA_SAMPLE_PHOTO);
    // Creating a folder is atomic: a name someone else took is tried again with another.
    std::random_device random;
    do {
      dir_ = fs::temp_directory_path() / ("vorlenta-bitmap-" + std::to_string(random()));
    } while (!fs::create_directory(dir_));
    fs::permissions(dir_, fs::perms::all);  // others must reach files inside for the uid test
    previous_dir_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_dir_);
    std::filesystem::remove_all(dir_);
  }

  std::string Write(const std::string& name, const std::vector<char>& bytes) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  // A picture of one pixel in kOnePixelColor, which each platform's test then follows with a long
  // sparse tail: the file is grown to each of kTailedSizes, under, just under and over the largest
  // picture the reader accepts.
  static constexpr TColor kOnePixelColor = RGB(10, 20, 30);
  static constexpr std::uint64_t kTailedSizes[] = {
      std::uint64_t{1} << 29, (std::uint64_t{1} << 30) - 4096, std::uint64_t{8} << 30};
  std::string WriteOnePixelPicture(const std::string& name) {
    bmp_test::BmpLayout layout;  // the layout's own 1 x 1 at 24 bits: blue, green, red, padding
    layout.pixels = {30, 20, 10, 0};
    const bmp_test::Bytes picture = bmp_test::BuildBmp(layout);
    return Write(name, {picture.begin(), picture.end()});
  }

  std::vector<char> SamplePhotograph() const {
    std::ifstream in(photograph_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
  std::filesystem::path previous_dir_;
  std::filesystem::path photograph_;
};

inline std::string OpenErrorMessage(MessageWording wording, const std::string& file) {
  TBitmap picture(wording);
  try {
    picture.LoadFromFile(file);
  } catch (const EFOpenError& e) {
    return e.Message();
  }
  return "(no EFOpenError)";
}

}  // namespace toolkit
