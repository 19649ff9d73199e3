#pragma once
// Where a dialog opens on a desktop of one or more monitors: on its owner's monitor, centred,
// whole, and no wider than that monitor allows. Plain rules, so they are tested without a display.

#include <span>

#include "toolkit/core/rect.h"
#include "toolkit/forms/monitor.h"

namespace toolkit {

// The area of the monitor that holds the largest part of `owner` (root coordinates), the first
// such monitor on a tie; the primary monitor's when none holds any of it, and the first monitor's
// when none is primary either. `screen` when RandR lists no monitors. A monitor that holds another
// whole, and more, is no candidate.
Rect OwnerMonitor(std::span<const Monitor> monitors, const Rect& owner, const Rect& screen);

// The widest a dialog may be on `monitor`: three quarters of it, as the classic desktop's message
// box, so a long message wraps instead of spanning the monitor.
int WidestDialog(const Rect& monitor);

// A dialog of `size` centred on `monitor`, then moved inside it. One larger than the monitor keeps
// its top-left corner on the monitor's, where its caption and first lines are.
Rect DialogPlace(const Rect& monitor, TSize size);

}  // namespace toolkit
