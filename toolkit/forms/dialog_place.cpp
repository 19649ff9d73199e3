#include "toolkit/forms/dialog_place.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace toolkit {

namespace {

long long Area(const Rect& r) { return static_cast<long long>(r.Width()) * r.Height(); }

// Where a span of `length` starts, centred on [low, high) and then moved inside it.
int CentredInside(int low, int high, int length) {
  const int centred = low + (high - low - length) / 2;
  return std::max(low, std::min(centred, high - length));
}

}  // namespace

Rect OwnerMonitor(std::span<const Monitor> monitors, const Rect& owner, const Rect& screen) {
  // A monitor that holds another whole, and more, is the desktop they make up, not one monitor:
  // the server's own monitor for its output stays listed beside those a user defines over parts
  // of it (xrandr --setmonitor). Monitors that show the same area, as mirrored outputs do, stay.
  std::vector<const Monitor*> candidates;
  for (const Monitor& m : monitors) {
    const bool holds_another = std::any_of(monitors.begin(), monitors.end(), [&](const Monitor& o) {
      return o.area != m.area && Intersect(m.area, o.area) == o.area;
    });
    if (!holds_another) candidates.push_back(&m);
  }
  if (candidates.empty()) return screen;
  const Monitor* most = nullptr;
  long long most_area = 0;
  for (const Monitor* m : candidates) {
    const long long area = Area(Intersect(m->area, owner));
    if (area > most_area) {
      most = m;
      most_area = area;
    }
  }
  if (most) return most->area;
  const auto primary = std::find_if(candidates.begin(), candidates.end(),
                                    [](const Monitor* m) { return m->primary; });
  return (primary != candidates.end() ? *primary : candidates.front())->area;
}

int WidestDialog(const Rect& monitor) { return monitor.Width() * 3 / 4; }

Rect DialogPlace(const Rect& monitor, TSize size) {
  if (size.cx <= 0 || size.cy <= 0) throw std::invalid_argument("a dialog of no size");
  const int left = CentredInside(monitor.left, monitor.right, size.cx);
  const int top = CentredInside(monitor.top, monitor.bottom, size.cy);
  return {left, top, left + size.cx, top + size.cy};
}

}  // namespace toolkit
