#include "toolkit/forms/cursor.h"

// After the toolkit's headers, whose names the platform's macros would rewrite.
#include <windows.h>

namespace toolkit {

TPoint GetCursorPos() {
  POINT p{};
  // Screen coordinates on Windows already start at the primary monitor's corner.
  ::GetCursorPos(&p);
  return {p.x, p.y};
}

}  // namespace toolkit
