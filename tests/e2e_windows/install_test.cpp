// The Windows installer under Wine, met as a user meets it: installed silently in a prefix of its
// own (a private copy of the build's, where nothing was ever installed), its files, Start-menu
// shortcuts and Add/Remove Programs entry read through the system's own interfaces (the screen
// reader, window_reader.exe), each program started from its shortcut stamping the sample
// photograph, then uninstalled, leaving no file, shortcut or registry value behind.
//
// The tests run in the order written, each on what the one before left: install, look, start,
// uninstall. The installer is the newest vorlenta-*-windows-*.msi in VORLENTA_WINDOWS_BUILD
// (scripts/package-windows makes it).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "tests/e2e/evidence.h"
#include "tests/e2e/montage_picture.h"
#include "tests/e2e/run_on_screen.h"
#include "tests/e2e_windows/wine_fixture.h"
#include "tests/e2e_windows/wine_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// msiexec takes some ten seconds here, a minute or more for the 32-bit Wine under qemu.
constexpr std::chrono::seconds kMsiexecLimit = std::chrono::seconds(600);

// ProgramFilesFolder and ProgramFiles64Folder are both this folder in the prefixes the tests use:
// a 64-bit one for x64, a 32-bit one for x86 (a 64-bit Windows puts x86 programs in
// "Program Files (x86)").
constexpr const char* kInstallFolder = "C:\\Program Files\\vorlenta";
// Relative to the Start menu's Programs folder.
constexpr const char* kMenuFolder = "vorlenta";

const char* const kInstalledFiles[] = {"Quarvelinoth.bmp", "Quarvelinoth.txt", "README.txt",
                                       "copyright.txt",    "vorlenta4.exe",    "vorlenta5.exe"};

fs::path Installer() {
  fs::path newest;
  for (const auto& entry : fs::directory_iterator(WindowsBuildFolder())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("vorlenta-") && entry.path().extension() == ".msi" &&
        (newest.empty() || fs::last_write_time(entry) > fs::last_write_time(newest))) {
      newest = entry.path();
    }
  }
  return newest;
}

// The icon the programs carry as their MAINICON, made by the build.
fs::path ProgramIcon() { return WindowsBuildFolder() / "shell" / "vorlenta.ico"; }

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The value of the line "KEY VALUE" in what the reader said; empty when there is none.
std::string Field(const std::string& said, const std::string& key) {
  std::istringstream in(said);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with(key + " ")) return line.substr(key.size() + 1);
  }
  return {};
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Windows paths compare without regard to case or a final backslash.
bool SamePath(std::string a, std::string b) {
  while (a.ends_with('\\')) a.pop_back();
  while (b.ends_with('\\')) b.pop_back();
  return Lower(a) == Lower(b);
}

// Every file and folder on drive C:, but the temporary folders, where Wine and Windows Installer
// keep their scratch files, and Windows Installer's own folder, which it makes at its first
// install and keeps (a Windows has it from the start); what it holds counts.
std::set<std::string> Tree(const fs::path& drive_c) {
  std::set<std::string> tree;
  for (auto it = fs::recursive_directory_iterator(drive_c); it != fs::end(it); ++it) {
    const std::string relative = fs::relative(it->path(), drive_c).string();
    const std::string lower = Lower(relative);
    if (lower.ends_with("/temp") && it->is_directory()) {
      it.disable_recursion_pending();
      continue;
    }
    if (lower == "windows/installer") continue;
    tree.insert(relative);
  }
  return tree;
}

// The form Windows Installer stores a GUID in under its keys: "{4BA28F1C-F16F-4A55-8F6E-...}"
// becomes "C1F82AB4F61F55A4F8E6...": the first three groups reversed, the rest swapped by pairs.
std::string PackedGuid(const std::string& guid) {
  std::string hex;
  for (char c : guid) {
    if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
  }
  if (hex.size() != 32) return {};
  std::string packed(hex.substr(0, 8).rbegin(), hex.substr(0, 8).rend());
  packed.append(hex.substr(8, 4).rbegin(), hex.substr(8, 4).rend());
  packed.append(hex.substr(12, 4).rbegin(), hex.substr(12, 4).rend());
  for (std::size_t i = 16; i < 32; i += 2) packed += {hex[i + 1], hex[i]};
  return packed;
}

// Lines with CR LF endings only, as Notepad has always read them.
bool AllLinesEndInCrLf(const std::string& text) {
  if (text.empty() || !text.ends_with("\r\n")) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
  }
  return true;
}

class Installed : public OnWineScreen<> {
 protected:
  // What the tests pass on to the next.
  static inline bool installed = false;
  static inline std::set<std::string> before;  // drive C: before the install
  static inline std::string product_code;      // from the uninstall entry

  // What the reader says of a shortcut in the installer's Start-menu folder.
  std::optional<std::string> Shortcut(const std::string& program) {
    return wine().Read("shortcut", std::string(kMenuFolder) + "\\" + program);
  }
  std::string Needles() const {
    return "vorlenta|" + product_code.substr(1, 36) + "|" + PackedGuid(product_code);
  }
};

TEST_F(Installed, InstallsSilently) {
  const fs::path msi = Installer();
  ASSERT_FALSE(msi.empty()) << "no vorlenta-*.msi in " << WindowsBuildFolder()
                            << " (scripts/package-windows makes it)";
  before = Tree(wine().DriveC());
  ASSERT_EQ(wine().Run({"msiexec", "/i", Wine::WindowsPath(msi), "/qn"}, kMsiexecLimit), 0);
  installed = true;
}

TEST_F(Installed, PutsTheFilesInTheProgramFilesFolder) {
  ASSERT_TRUE(installed);
  const fs::path folder = wine().LinuxPath(kInstallFolder);
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    found.insert(entry.path().filename().string());
  EXPECT_EQ(found, std::set<std::string>(std::begin(kInstalledFiles), std::end(kInstalledFiles)));
  EXPECT_EQ(Contents(folder / "Quarvelinoth.bmp"), Contents(SamplePhotoPath()));
  for (const char* text : {"README.txt", "copyright.txt", "Quarvelinoth.txt"}) {
    EXPECT_TRUE(AllLinesEndInCrLf(Contents(folder / text))) << text << " has lines without CR LF";
  }
  const std::string copyright = Contents(folder / "copyright.txt");
  EXPECT_NE(copyright.find("MIT"), std::string::npos) << "copyright.txt names no MIT licence";
  EXPECT_NE(copyright.find("Permission is hereby granted"), std::string::npos)
      << "copyright.txt holds no licence text";
  EXPECT_NE(copyright.find("GNU GENERAL PUBLIC LICENSE\r\n                       Version 2"),
            std::string::npos)
      << "copyright.txt lacks the photograph's licence text";
}

TEST_F(Installed, ShortcutsStartEachProgramInTheInstallFolderWithItsIcon) {
  ASSERT_TRUE(installed);
  for (const std::string program : {"vorlenta5", "vorlenta4"}) {
    SCOPED_TRACE(program);
    const auto said = Shortcut(program);
    ASSERT_TRUE(said) << "no shortcut " << kMenuFolder << "\\" << program << " in the Start menu";
    // Windows puts a per-machine install's shortcuts in the machine's Programs folder; Wine 8's
    // msi in the user's. Either is the Start menu.
    EXPECT_TRUE(Field(*said, "folder") == "common" || Field(*said, "folder") == "user") << *said;
    EXPECT_TRUE(
        SamePath(Field(*said, "target"), std::string(kInstallFolder) + "\\" + program + ".exe"))
        << *said;
    EXPECT_TRUE(SamePath(Field(*said, "workdir"), kInstallFolder)) << *said;
    const std::string icon = Field(*said, "icon");
    ASSERT_FALSE(icon.empty()) << *said;
    EXPECT_EQ(Field(*said, "iconindex"), "0");
    EXPECT_EQ(Contents(wine().LinuxPath(icon)), Contents(ProgramIcon()))
        << "the shortcut's icon " << icon << " is not the program's";
  }
}

TEST_F(Installed, ShowsInAddRemovePrograms) {
  ASSERT_TRUE(installed);
  const auto said = wine().Read("product", "vorlenta");
  ASSERT_TRUE(said) << "no uninstall entry named vorlenta";
  product_code = Field(*said, "key");
  ASSERT_EQ(product_code.size(), 38u) << *said;  // {8-4-4-4-12}
  EXPECT_EQ(Field(*said, "Publisher"), "The vorlenta developers");
  EXPECT_EQ(Field(*said, "DisplayVersion"), "1.0.0.0");
  EXPECT_NE(Lower(Field(*said, "UninstallString")).find("msiexec"), std::string::npos) << *said;
  // ARPPRODUCTICON, as Windows Installer keeps it; Windows also names it in DisplayIcon, which
  // Wine 8 leaves out.
  const std::string icon = Field(*said, "ProductIcon");
  ASSERT_FALSE(icon.empty()) << *said;
  EXPECT_EQ(Contents(wine().LinuxPath(icon)), Contents(ProgramIcon()));
  const std::string display_icon = Field(*said, "DisplayIcon");
  if (!display_icon.empty()) {
    EXPECT_EQ(Contents(wine().LinuxPath(display_icon.substr(0, display_icon.rfind(',')))),
              Contents(ProgramIcon()));
  }
  // The search the uninstall test trusts finds what the install wrote.
  EXPECT_NE(wine().Read("registry", Needles()).value_or(""), "");
}

TEST_F(Installed, EachProgramStartedFromItsShortcutStampsTheSamplePhotograph) {
  ASSERT_TRUE(installed);
  for (const std::string program : {"vorlenta5", "vorlenta4"}) {
    SCOPED_TRACE(program);
    ASSERT_TRUE(wine().Read("launch", std::string(kMenuFolder) + "\\" + program))
        << "no shortcut to open";
    WineSession s(desktop(), wine(), program, WineSession::Started{});
    const RunGeometry g = s.Geometry();
    s.ClickStart();
    EXPECT_TRUE(SampleStampedWithin(s, g, 20s, "stamps"))
        << "no whole stamp of the sample photograph: not started in the install folder?";
    s.MovePointerToRow(400);
    EXPECT_TRUE(s.WaitUntilAnswering(20s)) << "the run did not end at row 400";
    // Closed as its close box does: the next program's window has the same title, and nothing
    // may run from the folder the uninstall removes.
    ASSERT_EQ(wine().Read("close", kCaption), "closed yes\n");
  }
}

TEST_F(Installed, UninstallsLeavingNothing) {
  ASSERT_TRUE(installed);
  ASSERT_FALSE(product_code.empty()) << "the uninstall entry was not found";
  ASSERT_EQ(wine().Run({"msiexec", "/x", Wine::WindowsPath(Installer()), "/qn"}, kMsiexecLimit), 0);
  const std::set<std::string> after = Tree(wine().DriveC());
  std::vector<std::string> added;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                      std::back_inserter(added));
  std::ostringstream listed;
  for (const auto& path : added) listed << "\n  " << path;
  EXPECT_TRUE(added.empty()) << "left on drive C:" << listed.str();
  for (const std::string program : {"vorlenta5", "vorlenta4"}) {
    EXPECT_FALSE(Shortcut(program)) << program << "'s shortcut is left";
  }
  EXPECT_FALSE(wine().Read("product", "vorlenta")) << "the uninstall entry is left";
  EXPECT_EQ(wine().Read("registry", Needles()).value_or("?"), "") << "left in the registry";
}

}  // namespace
}  // namespace e2e
