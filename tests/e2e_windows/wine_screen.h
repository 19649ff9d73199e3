#pragma once
// What a test program shares among its tests: its X server, with or without openbox as the build
// of the program says, and one Wine prefix whose programs it shows.

#include "tests/e2e/screen.h"
#include "tests/e2e_windows/wine.h"

namespace e2e {

// Set by the build: each of the two test programs is built for one of the two desktops.
inline constexpr XServer::Manager kManager =
    VORLENTA_E2E_OPENBOX ? XServer::Manager::Openbox : XServer::Manager::Absent;

struct WineScreen {
  TestScreen& screen = TheScreen(kManager);
  Wine wine{WindowsBuildFolder(), screen.server.DisplayName()};
};

inline WineScreen& TheWineScreen() {
  static WineScreen shared;
  return shared;
}

}  // namespace e2e
