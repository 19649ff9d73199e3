#include "tests/e2e/evidence.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "tests/e2e/desktop.h"
#include "tools/png_file.h"

namespace e2e {

namespace {

namespace fs = std::filesystem;

// Beside the test program rather than in the working folder, so the evidence lands in the same
// place whether CTest, a script or a person started the program.
const fs::path& EvidenceFolder() {
  static const fs::path folder = [] {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path f = program.parent_path() / "e2e-evidence" / program.filename();
    // Only this run's evidence: a file an earlier run left would pass for one of this run's.
    fs::remove_all(f);
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

// Test names hold "/" before their parameter; labels hold spaces.
std::string FileNamePart(std::string text) {
  for (char& c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
  }
  return text;
}

// A new file for the running test's capture `label`, of type `extension`: a label met again in the
// same test (a loop's second turn) gets a number rather than the first one's file.
fs::path NewFile(const std::string& label, const std::string& extension = ".png") {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string stem = FileNamePart(
      (test ? std::string(test->test_suite_name()) + "." + test->name() : "outside_a_test") + "-" +
      label);
  static std::set<fs::path> taken;
  fs::path file = EvidenceFolder() / (stem + extension);
  for (int n = 2; !taken.insert(file).second; ++n) {
    file = EvidenceFolder() / (stem + "-" + std::to_string(n) + extension);
  }
  return file;
}

// A failure that names the saved shots' files.
::testing::AssertionResult FailureSaving(
    std::span<const std::reference_wrapper<const Shot>> shots) {
  ::testing::AssertionResult failure = ::testing::AssertionFailure() << "judged capture";
  const char* separator = shots.size() > 1 ? "s " : " ";
  for (const Shot& shot : shots) {
    failure << separator << shot.Saved();
    separator = ", ";
  }
  return failure;
}

}  // namespace

Shot::Shot(std::string label, toolkit::Pixmap pixels)
    : toolkit::Pixmap(std::move(pixels)), label_(std::move(label)) {}

std::string Shot::Saved() const {
  if (saved_.empty()) {
    try {
      const fs::path file = NewFile(label_);
      tools::WritePngFile(*this, file.string());
      saved_ = file.string();
    } catch (const std::exception& e) {
      // The verdict still stands; the message says why its evidence is missing.
      return "not saved: " + std::string(e.what());
    }
  }
  return saved_;
}

::testing::AssertionResult Shot::Holds(bool holds) const { return e2e::Holds(holds, {*this}); }

::testing::AssertionResult Holds(bool holds, Shots shots) {
  if (holds) return ::testing::AssertionSuccess();
  return FailureSaving({shots.begin(), shots.size()});
}

::testing::AssertionResult SeenWithin(std::chrono::milliseconds limit, std::string label,
                                      const std::function<toolkit::Pixmap()>& capture,
                                      const std::function<bool(const toolkit::Pixmap&)>& judge,
                                      Shots beside) {
  toolkit::Pixmap last;
  if (WaitUntil([&] { return judge(last = capture()); }, limit)) {
    return ::testing::AssertionSuccess();
  }
  const Shot seen(std::move(label), std::move(last));
  // `seen` first: it is the capture the wait gave up on.
  std::vector<std::reference_wrapper<const Shot>> all{seen};
  all.insert(all.end(), beside.begin(), beside.end());
  return FailureSaving(all);
}

std::string Kept(const fs::path& file, const std::string& label) {
  try {
    const fs::path kept = NewFile(label, ".txt");
    fs::copy_file(file, kept);
    return kept.string();
  } catch (const std::exception& e) {
    return "not kept: " + std::string(e.what());
  }
}

}  // namespace e2e
