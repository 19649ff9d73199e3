#include "tests/e2e/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "toolkit/platform/x11/forms/x11_property.h"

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

}  // namespace

XServer::XServer(Manager manager) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  ChildProcess::Options xvfb;
  xvfb.argv = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
               "-screen",   "0",          "1280x1024x24",
               "-nolisten", "tcp",        "-noreset"};
  xvfb.keep_fd = fds[1];
  xvfb_ = std::make_unique<ChildProcess>(xvfb);
  close(fds[1]);
  try {
    display_name_ = ":" + ReadDisplayNumber(fds[0]);
  } catch (...) {
    close(fds[0]);
    throw;
  }
  close(fds[0]);
  if (manager == Manager::Absent) return;

  ChildProcess::Options openbox;
  openbox.argv = {"openbox", "--sm-disable"};
  openbox.env = {{"DISPLAY", display_name_}};
  window_manager_ = std::make_unique<ChildProcess>(openbox);
  Display* display = XOpenDisplay(display_name_.c_str());
  if (!display) throw std::runtime_error("cannot connect to " + display_name_);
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
  XCloseDisplay(display);
  if (!announced || !managing) throw std::runtime_error("openbox did not start");
}

XServer::~XServer() {
  window_manager_.reset();
  xvfb_.reset();
}

}  // namespace e2e
