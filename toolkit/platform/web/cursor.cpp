#include "toolkit/forms/cursor.h"

#include "toolkit/platform/web/bridge.h"

namespace toolkit {

TPoint GetCursorPos() {
  // A worker hears of the pointer, and its canvas reaches the screen, only when it gives the
  // browser a turn; a run asks for the pointer once after every pass, so that turn is taken here,
  // and every pass shows. Waiting for the next frame, not a plain task: the browser may skip
  // showing a canvas between two tasks of one frame.
  vorlenta_wait_frame();
  return {vorlenta_pointer_x(), vorlenta_pointer_y()};
}

}  // namespace toolkit
