#pragma once
// The X server a test program shares among its tests: started on first use, stopped at exit.

#include "tests/e2e/desktop.h"
#include "tests/e2e/x_server.h"

namespace e2e {

struct TestScreen {
  explicit TestScreen(XServer::Manager manager)
      : server(manager), desktop(server.DisplayName(), server.OuterDisplayName()) {}
  XServer server;
  Desktop desktop;
};

inline TestScreen& TheScreen(XServer::Manager manager) {
  static TestScreen screen(manager);
  return screen;
}

}  // namespace e2e
