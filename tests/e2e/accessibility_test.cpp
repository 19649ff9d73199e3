// Screen readers: each program on the accessibility desktop as a reader meets it through pyatspi,
// on a session bus and accessibility bus of the test's own: its window, Start, which a reader can
// press, and the error box with its message, with the focus events that make a reader speak.
// Without a bus the program runs as it always did, and says nothing about it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/e2e/program_session.h"
#include "tests/e2e/run_on_screen.h"
#include "tests/e2e/screen_fixture.h"
#include "tests/e2e/screen_reader.h"
#include "tests/folder/temporary_folder.h"
#include "toolkit/error_report.h"
#include "toolkit/exceptions.h"

namespace e2e {
namespace {

class OnTheDesktop : public OnScreen<::testing::TestWithParam<std::string>> {
 protected:
  AccessibilityBus& Bus() {
    static AccessibilityBus bus(desktop(), display());
    return bus;
  }

  std::unique_ptr<ProgramSession> Start(Photo photo) {
    return std::make_unique<ProgramSession>(
        desktop(), display(), GetParam(), photo,
        Launch{.folder = {}, .presenting = Presenting::SharedMemory, .env = Bus().Environment()});
  }

  // High on the screen and off the window: a run goes on until the pointer comes down.
  void PointerHigh() { desktop().MovePointer(1250, 20); }
};

TEST_P(OnTheDesktop, ShowsTheWindowNamedByItsCaptionAndStartAPushButtonWithTheFocus) {
  const auto s = Start(Photo::TinySolid);
  const std::vector<AccessibleObject> tree = ScreenReader(Bus()).Tree(GetParam(), "frame");
  ASSERT_EQ(tree.size(), 3u) << tree;
  EXPECT_EQ(tree[0].depth, 0);
  EXPECT_EQ(tree[0].role, "application") << tree;
  EXPECT_EQ(tree[0].name, GetParam()) << tree;
  EXPECT_EQ(tree[1].depth, 1);
  EXPECT_EQ(tree[1].role, "frame") << tree;
  EXPECT_EQ(tree[1].name, kCaption) << tree;
  EXPECT_EQ(tree[2].depth, 2);
  EXPECT_EQ(tree[2].role, "push button") << tree;
  EXPECT_EQ(tree[2].name, "Start") << tree;
  EXPECT_EQ(tree[2].actions, "click") << tree;
  for (const char* state : {"focusable", "focused", "showing", "enabled"}) {
    EXPECT_TRUE(tree[2].states.contains(state)) << "Start is not " << state << tree;
  }
  EXPECT_TRUE(tree[1].states.contains("active")) << "the window holding the focus" << tree;
  // Where a magnifier shows them, as X has them.
  const auto place = [](const toolkit::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.Width()) +
           "," + std::to_string(r.Height());
  };
  const toolkit::Rect client = s->Client();
  EXPECT_EQ(tree[1].place, place(client)) << tree;
  EXPECT_EQ(tree[2].place,
            place({client.left + kStartButton.left, client.top + kStartButton.top,
                   client.left + kStartButton.right, client.top + kStartButton.bottom}))
      << tree;
}

// The reader's click is answered at once, and the run starts once it has been: a run keeps the
// loop from serving anything, the reader's requests as well as the window's.
TEST_P(OnTheDesktop, StartsARunWhenAReaderPressesStartAndAnswersAgainOnceItEnds) {
  const auto s = Start(Photo::TinySolid);
  ScreenReader reader(Bus());
  ASSERT_EQ(reader.Tree(GetParam(), "frame").size(), 3u);
  PointerHigh();
  EXPECT_EQ(reader.Press(GetParam(), "Start"), "click\tTrue\n");
  ASSERT_TRUE(FillWithin(*s, 10s)) << "the reader's click started no run";
  desktop().MovePointer(s->Client().left + 300, 700);
  ASSERT_TRUE(s->WaitUntilAnswering(20s)) << "the run did not end";
  const std::vector<AccessibleObject> after = reader.Tree(GetParam(), "frame");
  ASSERT_EQ(after.size(), 3u) << after;
  EXPECT_EQ(after[2].name, "Start") << after;
}

// What the missing photograph's report says, as the box shows it.
std::string MissingPhotoReport(const std::string& program, const std::filesystem::path& folder) {
  if (program == "vorlenta4") {
    return toolkit::ReportText(
        toolkit::EFOpenError(toolkit::MessageWording::Brief, "Quarvelinoth.bmp",
                             std::make_error_code(std::errc::no_such_file_or_directory)));
  }
  // The detailed wording names the file by its full path, which only the program's own working
  // folder gives.
  return (folder / "Quarvelinoth.bmp").string();
}

TEST_P(OnTheDesktop, ReadsTheErrorBoxAsAnAlertWithItsMessageAndFollowsTheFocusInAndOut) {
  const auto s = Start(Photo::Missing);
  ScreenReader reader(Bus());
  ASSERT_EQ(reader.Tree(GetParam(), "frame").size(), 3u);
  const auto listener = reader.Listen(GetParam(), 30);
  PointerHigh();
  EXPECT_EQ(reader.Press(GetParam(), "Start"), "click\tTrue\n");

  const std::vector<AccessibleObject> tree = reader.Tree(GetParam(), "alert");
  const auto alert = std::find_if(tree.begin(), tree.end(),
                                  [](const AccessibleObject& n) { return n.role == "alert"; });
  ASSERT_NE(alert, tree.end()) << tree;
  ASSERT_EQ(tree.end() - alert, 3) << "the alert holds its message and OK" << tree;
  EXPECT_EQ(alert->name, GetParam()) << "named by the box's caption" << tree;
  EXPECT_TRUE(alert->states.contains("modal")) << tree;
  const AccessibleObject& message = alert[1];
  const AccessibleObject& ok = alert[2];
  EXPECT_EQ(message.role, "label") << tree;
  EXPECT_NE(message.name.find(MissingPhotoReport(GetParam(), s->Folder())), std::string::npos)
      << "the message does not name the photograph" << tree;
  EXPECT_EQ(ok.role, "push button") << tree;
  EXPECT_EQ(ok.name, "OK") << tree;
  EXPECT_TRUE(ok.states.contains("focused")) << tree;
  EXPECT_TRUE(HeardWithin(*listener, "window:activate\talert\t" + GetParam() + "\t0", 10s));
  EXPECT_TRUE(HeardWithin(*listener, "object:state-changed:focused\tpush button\tOK\t1", 10s));

  // OK closes the box, and the focus is back on Start.
  EXPECT_EQ(reader.Press(GetParam(), "OK"), "click\tTrue\n");
  EXPECT_TRUE(HeardWithin(*listener, "object:state-changed:focused\tpush button\tStart\t1", 10s));
  EXPECT_TRUE(WaitUntil([&] { return !desktop().FindWindow(GetParam(), GetParam()); }, 10s))
      << "the box is still shown";
  EXPECT_EQ(reader.Tree(GetParam(), "frame").size(), 3u) << "the alert is still on the desktop";
}

// How often the program's threads have been woken, and the processor time it has used, in clock
// ticks, as the kernel counts them.
struct Effort {
  long wakeups = 0;
  long ticks = 0;
};

Effort EffortOf(pid_t pid) {
  Effort effort;
  const std::filesystem::path process = "/proc/" + std::to_string(pid);
  for (const auto& task : std::filesystem::directory_iterator(process / "task")) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      for (const char* key : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"}) {
        if (line.starts_with(key)) effort.wakeups += std::stol(line.substr(std::strlen(key)));
      }
    }
  }
  // utime and stime, the 14th and 15th fields, after the command's parenthesis.
  const std::string stat = ReadAll(process / "stat");
  std::stringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i >= 14) effort.ticks += std::stol(field);
  }
  return effort;
}

// The bridge's descriptors are watched by the loop's own wait and its sources woken only when due:
// on the bus, an idle program is never woken and uses no processor time.
TEST_P(OnTheDesktop, SleepsWhileIdleOnTheBus) {
  const auto s = Start(Photo::TinySolid);
  ASSERT_EQ(ScreenReader(Bus()).Tree(GetParam(), "frame").size(), 3u);
  // The reader has gone: the bus tells the program so, once.
  std::this_thread::sleep_for(1s);
  const Effort before = EffortOf(s->Process().Pid());
  std::this_thread::sleep_for(2s);
  const Effort after = EffortOf(s->Process().Pid());
  RecordProperty("idle_wakeups", std::to_string(after.wakeups - before.wakeups));
  RecordProperty("idle_ticks", std::to_string(after.ticks - before.ticks));
  EXPECT_EQ(after.wakeups - before.wakeups, 0) << "woken while idle";
  EXPECT_EQ(after.ticks - before.ticks, 0) << "processor time used while idle, in ticks";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, OnTheDesktop, ::testing::Values("vorlenta5", "vorlenta4"));

using Variables = std::map<std::string, std::string>;

struct NoBusCase {
  std::string name;
  // What the program's environment names, given a folder of the test's own.
  Variables (*env)(const std::filesystem::path& folder);
};

void PrintTo(const NoBusCase& c, std::ostream* out) { *out << c.name; }

// On a second X server of the test program's, on whose root window no accessibility bus is named.
class WithoutABus : public OnScreen<::testing::TestWithParam<NoBusCase>> {
 protected:
  XServer::Manager Manager() const override { return XServer::Manager::Openbox; }
};

// D-Bus's last resort for a session bus nobody named, found first on the PATH: it says so, and
// fails as where dbus-x11 is not installed.
void PutDbusLaunch(const std::filesystem::path& folder) {
  const std::filesystem::path launcher = folder / "dbus-launch";
  std::ofstream(launcher) << "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/launched\"\nexit 1\n";
  std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
}

TEST_P(WithoutABus, TheProgramRunsAsAlwaysStartsNoBusAndSaysNothing) {
  const test_folder::TemporaryFolder folder("vorlenta-e2e-no-bus");
  PutDbusLaunch(folder.Path());
  // Nothing of the test's own environment names a bus either.
  Variables env{{"AT_SPI_BUS_ADDRESS", ""}};
  for (const auto& [name, value] : GetParam().env(folder.Path())) env[name] = value;
  env["PATH"] = folder.Path().string() + ":" + std::getenv("PATH");
  const Launch launch{.folder = {},
                      .presenting = Presenting::SharedMemory,
                      .env = env,
                      .run_under = {},
                      .output = folder.Path() / "program.out"};
  {
    ProgramSession s(desktop(), display(), "vorlenta5", Photo::TinySolid, launch);
    s.ClickStart();
    ASSERT_TRUE(FillWithin(s, 10s)) << "the click started no run";
    desktop().MovePointer(s.Client().left + 300, 700);
    ASSERT_TRUE(s.WaitUntilAnswering(20s)) << "the run did not end";
    desktop().RequestClose(s.MainWindow());
    EXPECT_EQ(s.Process().WaitForExit(10s), std::optional<int>(0)) << "closing did not end it";
  }
  EXPECT_EQ(ReadAll(launch.output), "");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "launched"))
      << "the program had D-Bus launch a session bus: dbus-launch "
      << ReadAll(folder.Path() / "launched");
}

std::string NobodyAt(const std::filesystem::path& socket) { return "unix:path=" + socket.string(); }

INSTANTIATE_TEST_SUITE_P(
    Vorlenta5, WithoutABus,
    ::testing::Values(
        // Empty names are no names, and no session bus runs in the runtime folder.
        NoBusCase{"no_bus_named",
                  [](const std::filesystem::path& folder) {
                    return Variables{{"DBUS_SESSION_BUS_ADDRESS", ""},
                                     {"AT_SPI_BUS_ADDRESS", ""},
                                     {"XDG_RUNTIME_DIR", folder.string()}};
                  }},
        NoBusCase{"a_session_bus_gone",
                  [](const std::filesystem::path& folder) {
                    return Variables{{"DBUS_SESSION_BUS_ADDRESS", NobodyAt(folder / "bus")}};
                  }},
        // What a session that ended leaves in the environment of a program started later.
        NoBusCase{"an_accessibility_bus_gone",
                  [](const std::filesystem::path& folder) {
                    return Variables{{"AT_SPI_BUS_ADDRESS", NobodyAt(folder / "gone")}};
                  }},
        NoBusCase{"the_bridge_turned_off",
                  [](const std::filesystem::path&) {
                    return Variables{{"NO_AT_BRIDGE", "1"}};
                  }}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace e2e
