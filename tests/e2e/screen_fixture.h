#pragma once
// What a Linux suite's fixture reaches the shared screen through: the desktop its tests drive and
// the display its programs start on.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/screen.h"

namespace e2e {

// Base is ::testing::Test, or ::testing::TestWithParam<...> for a parameterised suite.
template <class Base = ::testing::Test>
class OnScreen : public Base {
 protected:
  Desktop& desktop() { return TheScreen(Manager()).desktop; }
  std::string display() { return TheScreen(Manager()).server.DisplayName(); }

  // The window manager on the screen: none unless the fixture says otherwise.
  virtual XServer::Manager Manager() const { return XServer::Manager::Absent; }
};

}  // namespace e2e
