#pragma once
// What a Windows suite's fixture reaches the shared screen through: the desktop its tests drive and
// the Wine prefix its programs run in.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/evidence.h"
#include "tests/e2e_windows/wine_screen.h"

namespace e2e {

// Base is ::testing::Test, or ::testing::TestWithParam<...> for a parameterised suite.
template <class Base = ::testing::Test>
class OnWineScreen : public Base {
 protected:
  Desktop& desktop() { return Screen().screen.desktop; }
  Wine& wine() { return Screen().wine; }

  // A failing test keeps, beside its captures, what its programs, Wine and the X server printed: a
  // program that ended before it showed a window may have said why, or Wine or the X server for it.
  void TearDown() override {
    // A screen that could not be set up is not tried again here.
    if (!on_screen_) return;
    const std::vector<std::filesystem::path> printed = wine().TakeOutputs();
    if (!this->HasFailure()) return;
    std::string kept;
    for (const std::filesystem::path& file : printed) {
      kept += Kept(file, file.stem().string() + " printed") + ", ";
    }
    // A Wine thread that cannot open its X connection ends its process with status 1, and the X
    // server may say why it refused it.
    kept += Kept(TheWineScreen().screen.server.XvfbLog(), "Xvfb printed");
    ADD_FAILURE() << "what the programs, Wine and the X server printed: " << kept;
  }

 private:
  WineScreen& Screen() {
    WineScreen& screen = TheWineScreen();
    on_screen_ = true;
    return screen;
  }

  bool on_screen_ = false;
};

}  // namespace e2e
