#include "toolkit/exceptions.h"

#include <cctype>
#include <string_view>

#include "toolkit/system_texts.h"

namespace toolkit {

namespace {

// The French texts of each edition of the toolkit.
struct EditionTexts {
  // One %s for the file name; a second, where present, for the system's reason.
  std::string_view open_error;
  bool names_full_path;
  std::string_view invalid_graphic;
  std::string_view out_of_memory;
};

constexpr EditionTexts kTexts[] = {
    /* Edition::Five */ {"Impossible d'ouvrir le fichier \"%s\". %s", true,
                         "Image de bitmap non valide", "Mémoire insuffisante"},
    /* Edition::Four */
    {"Impossible d'ouvrir le fichier %s", false, "Image bitmap incorrecte", "Mémoire insuffisante"},
};

const EditionTexts& TextsOf(Edition edition) { return kTexts[static_cast<int>(edition)]; }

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
std::string SystemReason(int error_code) {
  std::string reason = SystemErrorText(error_code);
  while (!reason.empty() &&
         (reason.back() == '.' || std::isspace(static_cast<unsigned char>(reason.back())))) {
    reason.pop_back();
  }
  return reason;
}

std::string OpenErrorText(Edition edition, const std::string& file_name, int error_code) {
  const EditionTexts& texts = TextsOf(edition);
  if (!texts.names_full_path) return Format(texts.open_error, {file_name});
  return Format(texts.open_error, {FullPathName(file_name), SystemReason(error_code)});
}

}  // namespace

EFOpenError::EFOpenError(Edition edition, const std::string& file_name, int error_code)
    : Exception(OpenErrorText(edition, file_name, error_code)) {}

EInvalidGraphic::EInvalidGraphic(Edition edition)
    : Exception(std::string(TextsOf(edition).invalid_graphic)) {}

EOutOfMemory::EOutOfMemory(Edition edition)
    : Exception(std::string(TextsOf(edition).out_of_memory)) {}

}  // namespace toolkit
