#pragma once
// What a failing end-to-end assertion leaves behind: the capture it judged, written as PNG beside
// the test program, in e2e-evidence/<program>/<suite>.<test>-<label>.png, and named in the failure
// message. The Linux and the Windows suites judge the screen through these alone. Beside the
// captures, what a failing test's programs printed, kept the same way.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "toolkit/core/pixmap.h"

namespace e2e {

// A capture that assertions judge, with a short label that tells it from the test's other captures
// ("after", "at row 399"). It is a Pixmap, so the judges take it as they take any capture.
class Shot : public toolkit::Pixmap {
 public:
  Shot(std::string label, toolkit::Pixmap pixels);

  // Success when `holds`; otherwise the capture is saved and the failure names its file.
  ::testing::AssertionResult Holds(bool holds) const;

  // The file, written on the first call; a description of the error if it could not be written.
  std::string Saved() const;

 private:
  std::string label_;
  mutable std::string saved_;
};

using Shots = std::initializer_list<std::reference_wrapper<const Shot>>;

// Success when `holds`; otherwise every shot is saved and the failure names their files. For a
// verdict on two captures, such as how many pixels differ between them.
::testing::AssertionResult Holds(bool holds, Shots shots);

// Captures until `judge` accepts a capture or `limit` has passed. On a timeout the last capture,
// labelled `label`, is saved, and so are the `beside` shots the judge compared it with.
::testing::AssertionResult SeenWithin(std::chrono::milliseconds limit, std::string label,
                                      const std::function<toolkit::Pixmap()>& capture,
                                      const std::function<bool(const toolkit::Pixmap&)>& judge,
                                      Shots beside = {});

// Copies `file` into the running test's evidence as <suite>.<test>-<label>.txt: its name, or a
// description of the error if it could not be kept.
std::string Kept(const std::filesystem::path& file, const std::string& label);

}  // namespace e2e
