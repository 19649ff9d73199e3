#include "toolkit/system_texts.h"

#include "toolkit/platform/web/bridge.h"

namespace toolkit {

// The page's files are named by URL: the full name is the photograph's address.
std::string FullPathName(const std::string& file_name) {
  std::string url = TakeBridgeString(vorlenta_full_url(file_name.c_str()));
  return url.empty() ? file_name : url;
}

// The browser's own words for a failed request (its status line), as bridge.js kept them.
std::string SystemErrorText(int code) { return TakeBridgeString(vorlenta_error_text(code)); }

}  // namespace toolkit
