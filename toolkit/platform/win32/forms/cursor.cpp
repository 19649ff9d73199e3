#include "toolkit/forms/cursor.h"

#include "toolkit/platform/win32/windows_api.h"

namespace toolkit {

TPoint GetCursorPos() {
  POINT p{};
  // Screen coordinates on Windows already start at the primary monitor's corner.
  ::GetCursorPos(&p);
  return {p.x, p.y};
}

}  // namespace toolkit
