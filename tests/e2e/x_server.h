#pragma once
// A private X server for one test program: Xvfb on a display number it picks itself, and, when a
// test needs one, openbox as the window manager; or a private Wayland desktop whose Xwayland is
// the X server the programs use: weston's x11 back end or KWin nested on such an Xvfb, or mutter
// headless.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/e2e/child_process.h"
#include "tests/e2e/private_tmp.h"
#include "toolkit/core/rect.h"

namespace e2e {

class XServer {
 public:
  enum class Manager { Absent, Openbox, Weston, Mutter, Kwin };

  // Returns once clients can connect and, with openbox, once it manages the screen; with a Wayland
  // desktop, once its Xwayland accepts clients and the desktop's window manager runs on it.
  // `screen`, the Xvfb's size, is 1280 × 1024 unless given; the Wayland desktops' have sizes of
  // their own.
  explicit XServer(Manager manager, toolkit::TSize screen = {1280, 1024});
  ~XServer();

  // Where the programs run: the Xvfb, or a Wayland desktop's Xwayland.
  const std::string& DisplayName() const { return display_name_; }
  // Where the tests' pointer, keys and eyes are: the Xvfb. Under weston or KWin it shows the
  // desktop's output, and input on it reaches the programs the way a Wayland desktop's input does.
  // Under mutter, which shows nothing, Xwayland itself.
  const std::string& OuterDisplayName() const { return outer_display_name_; }
  // What the Xvfb printed: a client it refused (too many clients, a failed connection) says so
  // only there. Empty under mutter.
  const std::filesystem::path& XvfbLog() const { return xvfb_log_; }

 private:
  // Start a desktop and wait until its Xwayland and window manager run; the nested ones return
  // false if the pointer moved on the outer display does not reach Xwayland.
  bool StartWeston();
  bool StartKwin();
  void StartMutter();
  // Makes the error that says what went wrong, with the desktop's log.
  using Failure = std::function<std::runtime_error(const std::string&)>;
  // Starts the desktop's compositor and waits until `xwayland_listens` holds (which also reads
  // where its Xwayland listens). An error, should the compositor end or the start limit pass
  // first, names it `name` and carries its log at `log_path`; returns how later errors are made.
  Failure StartCompositor(const ChildProcess::Options& options, const std::string& name,
                          const std::string& log_path,
                          const std::function<bool()>& xwayland_listens);
  // Waits until the window manager runs on Xwayland; false if the pointer moved on the outer
  // display does not reach Xwayland.
  bool ManagedAndReached(const Failure& failed);
  // Stops the desktop, and removes its /tmp.
  void RemoveDesktop();

  std::filesystem::path xvfb_log_;
  std::unique_ptr<ChildProcess> xvfb_;
  std::unique_ptr<ChildProcess> window_manager_;
  std::string display_name_;
  std::string outer_display_name_;
  // Under a Wayland desktop: the folder that is /tmp in its mount namespace.
  std::unique_ptr<PrivateTmp> private_tmp_;
};

}  // namespace e2e
