#pragma once
// A folder that a test owns: made when the object is, removed with everything in it when the
// object goes, a test that failed half-way included. Every test folder that needs one, the
// end-to-end tests' working folders included, makes it here.

#include <filesystem>
#include <string>

namespace test_folder {

class TemporaryFolder {
 public:
  // A new empty folder under the system's temporary folder, named `prefix` and a unique ending.
  explicit TemporaryFolder(const std::string& prefix);
  // `folder` itself, made if need be.
  struct At {
    std::filesystem::path folder;
  };
  explicit TemporaryFolder(At at);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test_folder
