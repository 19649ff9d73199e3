#pragma once
// The X servers a test program shares among its tests, one for each window manager they ask for:
// each started on first use, stopped at exit.

#include <map>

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
  static std::map<XServer::Manager, TestScreen> screens;
  return screens.try_emplace(manager, manager).first->second;
}

}  // namespace e2e
