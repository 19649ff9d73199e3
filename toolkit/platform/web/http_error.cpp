#include "toolkit/platform/web/http_error.h"

#include <string>

namespace toolkit {

namespace {

// A page can tell apart no more than these: the file not found, refused, not served this way, no
// answer; anything else is an error of the network.
std::errc ConditionOfStatus(int status) {
  switch (status) {
    case kNoHttpAnswer:
      return std::errc::host_unreachable;
    case 404:
    case 410:
      return std::errc::no_such_file_or_directory;
    case 401:
    case 403:
    case 407:
    case 451:
      return std::errc::permission_denied;
    case 405:
    case 501:
      return std::errc::not_supported;
    default:
      return std::errc::io_error;
  }
}

class Category : public std::error_category {
 public:
  const char* name() const noexcept override { return "http"; }

  std::error_condition default_error_condition(int status) const noexcept override {
    return std::make_error_condition(ConditionOfStatus(status));
  }

  // The Windows error each text is, beside it.
  std::string message(int status) const override {
    switch (ConditionOfStatus(status)) {
      case std::errc::no_such_file_or_directory:
        return "Le fichier spécifié est introuvable.";  // ERROR_FILE_NOT_FOUND
      case std::errc::permission_denied:
        return "Accès refusé.";  // ERROR_ACCESS_DENIED
      case std::errc::not_supported:
        return "Cette demande n'est pas prise en charge.";  // ERROR_NOT_SUPPORTED
      case std::errc::host_unreachable:
        return "Le chemin réseau n'a pas été trouvé.";  // ERROR_BAD_NETPATH
      default:
        return "Une erreur inattendue s'est produite sur le réseau.";  // ERROR_UNEXP_NET_ERR
    }
  }
};

}  // namespace

const std::error_category& HttpCategory() {
  static const Category category;
  return category;
}

}  // namespace toolkit
