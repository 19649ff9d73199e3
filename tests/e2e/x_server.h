#pragma once
// A private X server for one test program: Xvfb on a display number it picks itself, and, when a
// test needs one, openbox as the window manager.

#include <memory>
#include <string>

#include "tests/e2e/child_process.h"

namespace e2e {

class XServer {
 public:
  enum class Manager { Absent, Openbox };

  // Returns once clients can connect and, with openbox, once it manages the screen.
  explicit XServer(Manager manager);
  ~XServer();

  const std::string& DisplayName() const { return display_name_; }

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::unique_ptr<ChildProcess> window_manager_;
  std::string display_name_;
};

}  // namespace e2e
