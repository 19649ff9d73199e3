#include "tests/e2e/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/e2e/desktop.h"
#include "tests/e2e/private_tmp.h"
#include "toolkit/platform/x11/xlib/x11_property.h"

namespace e2e {

namespace {

constexpr auto kStartLimit = std::chrono::seconds(15);
// A manager that is ready frames a new window within milliseconds; one that lost it never does.
constexpr auto kProbeLimit = std::chrono::milliseconds(500);

// Xvfb writes the display number it chose, then a newline, once it accepts clients.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return number;
    number += c;
  }
  throw std::runtime_error("Xvfb did not report a display");
}

Window ParentOf(Display* display, Window w) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, w, &root, &parent, &children, &count)) return 0;
  if (children) XFree(children);
  return parent;
}

bool ManagerAnnounced(Display* display) {
  return x11::ReadLongs(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW,
                        1)
             .size() == 1;
}

// Whether the manager frames a window mapped now: it reparents a window it manages into its frame.
bool ManagerFramesNewWindow(Display* display) {
  const Window root = DefaultRootWindow(display);
  const Window probe = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
  XMapWindow(display, probe);
  XSync(display, False);
  const auto deadline = std::chrono::steady_clock::now() + kProbeLimit;
  bool framed = false;
  while (!(framed = ParentOf(display, probe) != root) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  return framed;
}

// Waits until the manager on `display` announces itself and frames a window mapped now; false if
// it does neither within kStartLimit.
bool ManagerManages(Display* display) {
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  bool announced = false;
  while (!(announced = ManagerAnnounced(display)) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // openbox announces itself on the root window before it has finished starting, and a window
  // mapped in between is never framed nor mapped: the program would wait for it forever. Only a
  // window it has framed shows that it manages new ones; a probe lost that way is replaced.
  bool managing = false;
  while (announced && !(managing = ManagerFramesNewWindow(display)) &&
         std::chrono::steady_clock::now() < deadline) {
  }
  return announced && managing;
}

// The nested desktop's size: the Xvfb's and weston's output's. Low enough that weston, which
// places a new window where it likes, always puts both programs' windows across row 400.
constexpr int kWestonWidth = 1024;
constexpr int kWestonHeight = 768;
// Rows of the Xvfb below weston's output, where the pointer rests while weston starts: it then
// enters weston's window on the first move, as it would on a desktop. (With the pointer resting
// inside the window from the start, weston now and then never passed the pointer on.)
constexpr int kBelowOutput = 8;
// mutter's virtual monitor and KWin's output, a common laptop screen's size: both programs'
// windows at their stored place lie across row 400, and Xwayland's pointer, until the desktop
// tells it of one, rests at the screen's centre, on row 400 and over both windows.
constexpr int kMutterWidth = 1280;
constexpr int kMutterHeight = 800;
constexpr int kKwinWidth = 1280;
constexpr int kKwinHeight = 800;
constexpr const char* kKwinProgram = "/usr/bin/kwin_wayland";

// Rests the pointer on the Xvfb's last row, below the nested desktop's output `output_height`
// rows high, while the desktop starts (see kBelowOutput).
void RestPointerBelowOutput(const std::string& outer_display_name, int output_height) {
  if (Display* outer = XOpenDisplay(outer_display_name.c_str())) {
    XTestFakeMotionEvent(outer, -1, 0, output_height + kBelowOutput - 1, CurrentTime);
    XSync(outer, False);
    XCloseDisplay(outer);
  }
}

// The Xauthority file mutter writes for its Xwayland in the runtime folder, or "" before it has.
std::string CookieFile(const std::string& runtime) {
  for (const auto& entry : std::filesystem::directory_iterator(runtime)) {
    if (entry.path().filename().string().starts_with(".mutter-Xwaylandauth.")) {
      return entry.path().string();
    }
  }
  return {};
}

// How many times a weston that does not pass the pointer on is started.
constexpr int kWestonStarts = 6;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The display weston's log says its Xwayland listens on, or "" before it says so.
std::string ListeningDisplay(const std::string& log) {
  const std::string said = "xserver listening on display ";
  const auto at = log.find(said);
  if (at == std::string::npos) return {};
  const auto end = log.find('\n', at);
  if (end == std::string::npos) return {};
  return log.substr(at + said.size(), end - at - said.size());
}

// Where `w` is on its root window.
void RootPosition(Display* display, Window w, int* x, int* y) {
  Window child = 0;
  XTranslateCoordinates(display, w, DefaultRootWindow(display), 0, 0, x, y, &child);
}

// Whether the pointer moved on the outer display reaches Xwayland, as weston tells Xwayland where
// it is once it is over one of Xwayland's windows: over a probe window, Xwayland must say where
// the pointer went. (A weston started here now and then never passed the pointer on, for all its
// life.)
bool PointerReachesXwayland(Display* xwayland, Display* outer) {
  const Window root = DefaultRootWindow(xwayland);
  const Window probe = XCreateSimpleWindow(xwayland, root, 0, 0, 200, 200, 0, 0, 0);
  XMapWindow(xwayland, probe);
  XSync(xwayland, False);
  // The output is the one window on the outer display; its origin is Xwayland's root's.
  int ox = 0;
  int oy = 0;
  Window outer_root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(outer, DefaultRootWindow(outer), &outer_root, &parent, &children, &count)) {
    if (count > 0) RootPosition(outer, children[count - 1], &ox, &oy);
    if (children) XFree(children);
  }
  // weston maps the probe, places it and only then tells Xwayland where, each in its own time on a
  // busy machine, where a place that held still for a moment was still the one before weston's:
  // each move aims at where the probe is now, until Xwayland tells of any of the moves or the time
  // is up. (Xwayland says the pointer is where it last heard of it; weston, slow, may tell of a
  // move after the next one was made.)
  bool reached = false;
  std::vector<toolkit::TPoint> aimed;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int step = 0; !reached && std::chrono::steady_clock::now() < deadline; ++step) {
    int x = 0;
    int y = 0;
    RootPosition(xwayland, probe, &x, &y);
    aimed.push_back({x + 100 + step % 5, y + 100});
    XTestFakeMotionEvent(outer, -1, ox + aimed.back().x, oy + aimed.back().y, CurrentTime);
    XSync(outer, False);
    const auto seen_by = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (!reached && std::chrono::steady_clock::now() < seen_by) {
      const toolkit::TPoint at = PointerPosition(xwayland);
      reached = std::find(aimed.begin(), aimed.end(), at) != aimed.end();
      if (!reached) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  XDestroyWindow(xwayland, probe);
  XSync(xwayland, False);
  return reached;
}

}  // namespace

XServer::XServer(Manager manager, toolkit::TSize screen) {
  if (manager == Manager::Mutter) {
    // Headless: no server beneath it, its Xwayland is the tests' one display.
    try {
      StartMutter();
    } catch (...) {
      RemoveDesktop();
      throw;
    }
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  ChildProcess::Options xvfb;
  const std::string size =
      manager == Manager::Weston ? std::to_string(kWestonWidth) + "x" +
                                       std::to_string(kWestonHeight + kBelowOutput) + "x24"
      : manager == Manager::Kwin
          ? std::to_string(kKwinWidth) + "x" + std::to_string(kKwinHeight + kBelowOutput) + "x24"
          : std::to_string(screen.cx) + "x" + std::to_string(screen.cy) + "x24";
  xvfb.argv = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten",
               "tcp",  "-noreset"};
  xvfb.keep_fd = fds[1];
  std::string log = (std::filesystem::temp_directory_path() / "vorlenta-xvfb-XXXXXX").string();
  const int log_fd = mkstemp(log.data());
  if (log_fd < 0) throw std::runtime_error("mkstemp failed");
  close(log_fd);
  xvfb_log_ = log;
  xvfb.output = xvfb_log_;
  xvfb_ = std::make_unique<ChildProcess>(xvfb);
  close(fds[1]);
  try {
    display_name_ = ":" + ReadDisplayNumber(fds[0]);
  } catch (...) {
    close(fds[0]);
    throw;
  }
  close(fds[0]);
  outer_display_name_ = display_name_;
  if (manager == Manager::Absent) return;
  if (manager == Manager::Kwin) {
    try {
      if (StartKwin()) return;
    } catch (...) {
      RemoveDesktop();
      throw;
    }
    throw std::runtime_error("KWin did not pass the pointer on to Xwayland");
  }
  if (manager == Manager::Weston) {
    // A weston whose pointer does not reach Xwayland is started again, a few times at most.
    for (int attempt = 1;; ++attempt) {
      try {
        if (StartWeston()) return;
      } catch (...) {
        RemoveDesktop();
        throw;
      }
      RemoveDesktop();
      std::fprintf(stderr, "weston did not pass the pointer on to Xwayland in start %d of %d\n",
                   attempt, kWestonStarts);
      if (attempt == kWestonStarts)
        throw std::runtime_error("weston passed the pointer on to Xwayland in none of " +
                                 std::to_string(kWestonStarts) + " starts");
    }
  }

  ChildProcess::Options openbox;
  openbox.argv = {"openbox", "--sm-disable"};
  openbox.env = {{"DISPLAY", display_name_}};
  window_manager_ = std::make_unique<ChildProcess>(openbox);
  Display* display = XOpenDisplay(display_name_.c_str());
  if (!display) throw std::runtime_error("cannot connect to " + display_name_);
  const bool managing = ManagerManages(display);
  XCloseDisplay(display);
  if (!managing) throw std::runtime_error("openbox did not start");
}

// weston 10 runs in a /tmp of its own (PrivateTmp), as the other desktops do.
bool XServer::StartWeston() {
  private_tmp_ = std::make_unique<PrivateTmp>(1);
  const std::string tmp = private_tmp_->Path();
  // weston's own settings, none of the user's: no panel, whose launcher a stray click would start
  // a terminal with, and no locking of an idle screen.
  std::ofstream(tmp + "/weston.ini") << "[core]\nidle-time=0\n"
                                     << "[shell]\npanel-position=none\nlocking=false\n";
  // weston wants a runtime folder only its user may enter.
  private_tmp_->PrivateFolder("runtime");

  RestPointerBelowOutput(outer_display_name_, kWestonHeight);

  ChildProcess::Options weston;
  weston.argv = private_tmp_->Command(
      {"weston", "--backend=x11-backend.so", "--use-pixman", "--config=/tmp/weston.ini",
       "--width=" + std::to_string(kWestonWidth), "--height=" + std::to_string(kWestonHeight),
       "--xwayland", "--socket=wayland-vorlenta-e2e", "--log=/tmp/weston.log"});
  weston.env = {{"DISPLAY", outer_display_name_}, {"XDG_RUNTIME_DIR", "/tmp/runtime"}};
  const std::string log_path = tmp + "/weston.log";
  std::string listening;
  const Failure failed = StartCompositor(weston, "weston", log_path, [&] {
    return !(listening = ListeningDisplay(ReadAll(log_path))).empty();
  });
  // Another server that took the reserved number's socket meanwhile pushes it one up; weston
  // still chose a number of its own, so that one is taken as it is.
  display_name_ = listening;
  // weston starts Xwayland when the first client connects, and hands it that connection.
  return ManagedAndReached(failed);
}

XServer::Failure XServer::StartCompositor(const ChildProcess::Options& options,
                                          const std::string& name, const std::string& log_path,
                                          const std::function<bool()>& xwayland_listens) {
  window_manager_ = std::make_unique<ChildProcess>(options);
  Failure failed = [name, log_path](const std::string& what) {
    return std::runtime_error(what + "; " + name + "'s log:\n" + ReadAll(log_path));
  };
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (!xwayland_listens()) {
    if (!window_manager_->Running()) throw failed(name + " ended");
    if (std::chrono::steady_clock::now() >= deadline) throw failed(name + " started no Xwayland");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return failed;
}

bool XServer::ManagedAndReached(const Failure& failed) {
  Display* display = XOpenDisplay(display_name_.c_str());
  if (!display) throw failed("cannot connect to Xwayland on " + display_name_);
  const bool managing = ManagerManages(display);
  if (!managing) {
    XCloseDisplay(display);
    throw failed("the window manager did not start on " + display_name_);
  }
  Display* outer = XOpenDisplay(outer_display_name_.c_str());
  if (!outer) {
    XCloseDisplay(display);
    throw failed("cannot connect to " + outer_display_name_);
  }
  const bool reaches = PointerReachesXwayland(display, outer);
  XCloseDisplay(outer);
  XCloseDisplay(display);
  return reaches;
}

// GNOME's compositor, headless, on a virtual monitor: the tests' pointer and keys go to its
// Xwayland through XTest, and captures read each window's own pixels (Desktop), as nothing shows
// the screen. It runs under a D-Bus session of its own, on settings kept in memory, none of the
// user's.
void XServer::StartMutter() {
  private_tmp_ = std::make_unique<PrivateTmp>(2);
  const std::string tmp = private_tmp_->Path();
  const std::string runtime = private_tmp_->PrivateFolder("runtime");
  private_tmp_->PrivateFolder("home");
  ChildProcess::Options mutter;
  mutter.argv =
      private_tmp_->Command({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "dbus-run-session",
                             "--", "mutter", "--wayland", "--headless", "--virtual-monitor",
                             std::to_string(kMutterWidth) + "x" + std::to_string(kMutterHeight),
                             "--wayland-display=wayland-vorlenta-e2e"});
  mutter.env = {
      {"XDG_RUNTIME_DIR", "/tmp/runtime"}, {"HOME", "/tmp/home"}, {"GSETTINGS_BACKEND", "memory"}};
  const std::string log_path = tmp + "/mutter.log";
  mutter.output = log_path;
  // mutter makes Xwayland's sockets itself, the public display first, and the cookie file Xwayland
  // asks clients for.
  std::string cookies;
  int number = -1;
  const Failure failed = StartCompositor(mutter, "mutter", log_path, [&] {
    return (number = private_tmp_->ListeningDisplay()) >= 0 &&
           !(cookies = CookieFile(runtime)).empty();
  });
  display_name_ = ":" + std::to_string(number);
  outer_display_name_ = display_name_;
  // Once in with the cookie, the tests let every client in, the programs and their own, as the
  // session would hand its clients the cookie.
  const char* before = std::getenv("XAUTHORITY");
  const std::string kept = before ? before : "";
  setenv("XAUTHORITY", cookies.c_str(), 1);
  // Refused while the cookie is still being written.
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  Display* display = nullptr;
  while (!(display = XOpenDisplay(display_name_.c_str())) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (before) {
    setenv("XAUTHORITY", kept.c_str(), 1);
  } else {
    unsetenv("XAUTHORITY");
  }
  if (!display) throw failed("cannot connect to Xwayland on " + display_name_);
  XDisableAccessControl(display);
  const bool managing = ManagerManages(display);
  XCloseDisplay(display);
  if (!managing) throw failed("mutter's window manager did not start on " + display_name_);
}

// KDE's compositor, nested on the Xvfb as weston is. Debian's kwin_wayland carries a file
// capability (CAP_SYS_RESOURCE, to raise its limits) that a container whose bounding set lacks it
// refuses to run ("Operation not permitted"); a plain copy, in its /tmp, carries none. It runs
// under a D-Bus session of its own, with a home of its own, so none of the user's settings.
bool XServer::StartKwin() {
  private_tmp_ = std::make_unique<PrivateTmp>(1);
  const std::string tmp = private_tmp_->Path();
  private_tmp_->PrivateFolder("runtime");
  private_tmp_->PrivateFolder("home");
  std::filesystem::copy_file(kKwinProgram, tmp + "/kwin_wayland");

  RestPointerBelowOutput(outer_display_name_, kKwinHeight);

  ChildProcess::Options kwin;
  kwin.argv = private_tmp_->Command(
      {"env", "-u", "WAYLAND_DISPLAY", "dbus-run-session", "--", "/tmp/kwin_wayland",
       "--x11-display", outer_display_name_, "--xwayland", "--width", std::to_string(kKwinWidth),
       "--height", std::to_string(kKwinHeight), "--socket", "wayland-vorlenta-e2e"});
  // Drawn by the processor (QPainter), as weston's pixman: the same pixels whatever graphics the
  // machine has.
  kwin.env = {{"DISPLAY", outer_display_name_},
              {"XDG_RUNTIME_DIR", "/tmp/runtime"},
              {"HOME", "/tmp/home"},
              {"KWIN_COMPOSE", "Q"}};
  const std::string log_path = tmp + "/kwin.log";
  kwin.output = log_path;
  int number = -1;
  const Failure failed = StartCompositor(
      kwin, "KWin", log_path, [&] { return (number = private_tmp_->ListeningDisplay()) >= 0; });
  display_name_ = ":" + std::to_string(number);
  return ManagedAndReached(failed);
}

void XServer::RemoveDesktop() {
  window_manager_.reset();
  private_tmp_.reset();
}

XServer::~XServer() {
  RemoveDesktop();
  xvfb_.reset();
  std::error_code ignored;
  std::filesystem::remove(xvfb_log_, ignored);
}

}  // namespace e2e
