#include "toolkit/system_texts.h"

#include <filesystem>

namespace toolkit {

std::string FullPathName(const std::string& file_name) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(file_name, error);
  return error ? file_name : full.lexically_normal().string();
}

std::string SystemErrorText(const std::error_code& code) { return code.message(); }

}  // namespace toolkit
