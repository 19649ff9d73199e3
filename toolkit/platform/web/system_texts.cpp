#include "toolkit/system_texts.h"

#include "toolkit/platform/web/bridge.h"

namespace toolkit {

// The page's files are named by URL: the full name is the photograph's address.
std::string FullPathName(const std::string& file_name) {
  std::string url = TakeBridgeString(vorlenta_full_url(file_name.c_str()));
  return url.empty() ? file_name : url;
}

// A browser has no texts of its own for a file it could not give (only English status lines): the
// HTTP category's are the toolkit's, in its language. No other error reaches this far on the web.
std::string SystemErrorText(const std::error_code& code) { return code.message(); }

}  // namespace toolkit
