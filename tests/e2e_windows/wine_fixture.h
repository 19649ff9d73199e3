#pragma once
// What a Windows suite's fixture reaches the shared screen through: the desktop its tests drive and
// the Wine prefix its programs run in.

#include <gtest/gtest.h>

#include "tests/e2e_windows/wine_screen.h"

namespace e2e {

// Base is ::testing::Test, or ::testing::TestWithParam<...> for a parameterised suite.
template <class Base = ::testing::Test>
class OnWineScreen : public Base {
 protected:
  Desktop& desktop() { return TheWineScreen().screen.desktop; }
  Wine& wine() { return TheWineScreen().wine; }
};

}  // namespace e2e
