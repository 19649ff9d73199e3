#include "toolkit/exceptions.h"

#include <cctype>
#include <string_view>

#include "toolkit/system_texts.h"

namespace toolkit {

namespace {

// Fills the %s markers of `format` in order.
std::string Format(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string out;
  auto arg = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && arg != args.end()) {
      out += *arg++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

// The system's reason without its closing punctuation and line breaks, since the message supplies
// its own.
std::string SystemReason(const std::error_code& error) {
  std::string reason = SystemErrorText(error);
  while (!reason.empty() &&
         (reason.back() == '.' || std::isspace(static_cast<unsigned char>(reason.back())))) {
    reason.pop_back();
  }
  return reason;
}

std::string OpenErrorText(MessageWording wording, const std::string& file_name,
                          const std::error_code& error) {
  const WordingTexts& texts = TextsOf(wording);
  if (!texts.names_full_path) return Format(texts.open_error, {file_name});
  return Format(texts.open_error, {FullPathName(file_name), SystemReason(error)});
}

}  // namespace

EFOpenError::EFOpenError(MessageWording wording, const std::string& file_name,
                         const std::error_code& error)
    : Exception(OpenErrorText(wording, file_name, error)) {}

EInvalidGraphic::EInvalidGraphic(MessageWording wording)
    : Exception(std::string(TextsOf(wording).invalid_graphic)) {}

EOutOfMemory::EOutOfMemory(MessageWording wording)
    : Exception(std::string(TextsOf(wording).out_of_memory)) {}

}  // namespace toolkit
