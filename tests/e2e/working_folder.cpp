#include "tests/e2e/working_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace e2e {

WorkingFolder::WorkingFolder(const std::filesystem::path& folder) : path_(folder) {
  if (path_.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlenta-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  } else {
    std::filesystem::create_directories(path_);
  }
}

WorkingFolder::~WorkingFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace e2e
