// The programs as the Debian package installs them, launched the way the desktop menu does: the
// entry's Exec, in the entry's Path. Run by scripts/check-package with VORLENTA_PACKAGE_ROOT set
// to the folder the package was extracted into; every path the package names lies under it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "tests/e2e/child_process.h"
#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
#include "tests/e2e/screen.h"
#include "toolkit/bitmap.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

fs::path PackageRoot() {
  const char* root = std::getenv("VORLENTA_PACKAGE_ROOT");
  return root ? fs::path(root) : fs::path();
}

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> ReadDesktopEntry(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::ifstream in(file);
  std::string line;
  bool in_group = false;
  while (std::getline(in, line)) {
    if (line.starts_with('[')) in_group = line == "[Desktop Entry]";
    const auto equals = line.find('=');
    if (in_group && !line.starts_with('#') && equals != std::string::npos) {
      keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  return keys;
}

// Client pixels in colours of the photograph that no fill, frame or button face uses.
int PhotographPixels(const toolkit::Pixmap& client, const std::set<toolkit::TColor>& photo) {
  std::set<toolkit::TColor> montage(std::begin(kFrameColors), std::end(kFrameColors));
  montage.insert({kFill, kFace, toolkit::RGB(0, 0, 0)});
  int count = 0;
  for (const toolkit::TColor c : client.Pixels())
    count += photo.contains(c) && !montage.contains(c);
  return count;
}

class MenuLaunch : public ::testing::TestWithParam<std::string> {};

TEST_P(MenuLaunch, StartsBesideTheSamplePhotographAndStampsIt) {
  const fs::path root = PackageRoot();
  ASSERT_FALSE(root.empty()) << "set VORLENTA_PACKAGE_ROOT to an extracted package";
  const std::string program = GetParam();
  const auto entry = ReadDesktopEntry(root / "usr/share/applications" / (program + ".desktop"));
  ASSERT_EQ(entry.at("Exec"), program);
  const fs::path folder = root / fs::path(entry.at("Path")).relative_path();
  const fs::path executable = root / "usr/bin" / entry.at("Exec");
  ASSERT_TRUE(fs::is_regular_file(folder / "Quarvelinoth.bmp")) << folder;

  toolkit::TBitmap sample(toolkit::MessageWording::Detailed);
  sample.LoadFromFile((folder / "Quarvelinoth.bmp").string());
  const auto photo_span = sample.Pixels().Pixels();
  const std::set<toolkit::TColor> photo(photo_span.begin(), photo_span.end());

  TestScreen& screen = TheScreen(XServer::Manager::Absent);
  ChildProcess::Options options;
  options.argv = {executable.string()};
  options.working_directory = folder.string();
  options.env = {{"DISPLAY", screen.server.DisplayName()}};
  ChildProcess process(options);
  const auto window = screen.desktop.WaitForWindow(program, kCaption, 10s);
  ASSERT_TRUE(window) << program << " showed no window";
  const auto client = [&] { return screen.desktop.ClientRect(*window); };
  const auto capture = [&] { return screen.desktop.Capture(client()); };
  ASSERT_TRUE(SeenWithin(10s, "Start", capture, [](const toolkit::Pixmap& seen) {
    return Shows(seen, kStartButton, toolkit::RGB(0, 0, 0));
  })) << "no caption on Start";

  const toolkit::Rect c = client();
  screen.desktop.MovePointer(c.left + (kStartButton.left + kStartButton.right) / 2,
                             c.top + (kStartButton.top + kStartButton.bottom) / 2);
  screen.desktop.Click();
  EXPECT_TRUE(SeenWithin(30s, "stamps", capture, [&](const toolkit::Pixmap& seen) {
    return PhotographPixels(seen, photo) > 5000;
  })) << "no photograph stamped";
  screen.desktop.MovePointer(c.left, 400);
  EXPECT_TRUE(process.Running());
}

INSTANTIATE_TEST_SUITE_P(Programs, MenuLaunch, ::testing::Values("vorlenta5", "vorlenta4"));

}  // namespace
}  // namespace e2e
