#pragma once
// The fixture the picture-loading tests share on every platform: a folder of the test's own, which
// is also its current directory, and the sample photograph's bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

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

  std::vector<char> SamplePhotograph() const {
    std::ifstream in(photograph_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
  std::filesystem::path previous_dir_;
  std::filesystem::path photograph_;
};

inline std::string OpenErrorMessage(Edition edition, const std::string& file) {
  TBitmap picture(edition);
  try {
    picture.LoadFromFile(file);
  } catch (const EFOpenError& e) {
    return e.Message();
  }
  return "(no EFOpenError)";
}

}  // namespace toolkit
