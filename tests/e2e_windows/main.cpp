// The Windows programs' end-to-end tests need a cross build: without one, CTest is told they were
// skipped rather than passed.

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e_windows/wine.h"

namespace {

// CTest's SKIP_RETURN_CODE for these tests.
constexpr int kSkipped = 77;

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (e2e::WindowsBuildFolder().empty()) {
    std::fprintf(stderr,
                 "skipped: VORLENTA_WINDOWS_BUILD names no Windows build folder "
                 "(scripts/test-windows sets it)\n");
    return kSkipped;
  }
  return RUN_ALL_TESTS();
}
