#include "toolkit/system_texts.h"

#include <cstring>
#include <filesystem>

namespace toolkit {

std::string FullPathName(const std::string& file_name) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(file_name, error);
  return error ? file_name : full.lexically_normal().string();
}

std::string SystemErrorText(int code) { return std::strerror(code); }

}  // namespace toolkit
