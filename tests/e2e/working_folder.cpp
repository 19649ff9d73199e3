#include "tests/e2e/working_folder.h"

namespace e2e {

WorkingFolder::WorkingFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    folder_.emplace("vorlenta-e2e");
  } else {
    folder_.emplace(test_folder::TemporaryFolder::At{folder});
  }
}

const std::filesystem::path& WorkingFolder::Path() const {
  static const std::filesystem::path kNone;
  return folder_ ? folder_->Path() : kNone;
}

}  // namespace e2e
