#pragma once
// The working folder of one program session: a new temporary one unless the test names one. It
// goes, with everything in it, when the session does, a session whose start failed included.

#include <filesystem>

namespace e2e {

class WorkingFolder {
 public:
  struct Elsewhere {};
  // No folder: the session's program was started by other means, in a folder not its own.
  explicit WorkingFolder(Elsewhere) {}
  // `folder` empty: a new temporary folder; otherwise that one, created if need be.
  explicit WorkingFolder(const std::filesystem::path& folder = {});
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace e2e
