#pragma once
// The working folder of one program session: a new temporary one unless the test names one. It
// goes, with everything in it, when the session does, a session whose start failed included.

#include <filesystem>
#include <optional>

#include "tests/folder/temporary_folder.h"

namespace e2e {

class WorkingFolder {
 public:
  struct Elsewhere {};
  // No folder: the session's program was started by other means, in a folder not its own.
  explicit WorkingFolder(Elsewhere) {}
  // `folder` empty: a new temporary folder; otherwise that one, created if need be.
  explicit WorkingFolder(const std::filesystem::path& folder = {});

  // Empty for a program started elsewhere.
  const std::filesystem::path& Path() const;

 private:
  std::optional<test_folder::TemporaryFolder> folder_;
};

}  // namespace e2e
