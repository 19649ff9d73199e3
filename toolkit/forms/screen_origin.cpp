#include "toolkit/forms/screen_origin.h"

#include <algorithm>

namespace toolkit {

TPoint ScreenOrigin(std::span<const Monitor> monitors) {
  // One monitor is the whole desktop, wherever RandR says it starts.
  if (monitors.size() < 2) return {};
  const auto primary =
      std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
  if (primary == monitors.end()) return {};
  return {primary->area.left, primary->area.top};
}

}  // namespace toolkit
