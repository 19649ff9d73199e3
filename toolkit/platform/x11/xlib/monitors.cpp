#include "toolkit/platform/x11/xlib/monitors.h"

#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <memory>

namespace toolkit {

namespace {

bool HasRandr(Display* display, int major, int minor) {
  int event_base = 0;
  int error_base = 0;
  int server_major = 0;
  int server_minor = 0;
  if (!XRRQueryExtension(display, &event_base, &error_base) ||
      !XRRQueryVersion(display, &server_major, &server_minor)) {
    return false;
  }
  return server_major > major || (server_major == major && server_minor >= minor);
}

Monitor MonitorOf(int x, int y, unsigned width, unsigned height, bool primary) {
  return {{x, y, x + static_cast<int>(width), y + static_cast<int>(height)}, primary};
}

// RandR 1.5 names monitors itself, including ones the user defined over parts of an output.
std::vector<Monitor> ReadRandrMonitors(Display* display) {
  int count = 0;
  const std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)> list(
      XRRGetMonitors(display, DefaultRootWindow(display), True, &count), &XRRFreeMonitors);
  std::vector<Monitor> monitors;
  for (int i = 0; list && i < count; ++i) {
    const XRRMonitorInfo& m = list.get()[i];
    monitors.push_back(MonitorOf(m.x, m.y, static_cast<unsigned>(m.width),
                                 static_cast<unsigned>(m.height), m.primary != False));
  }
  return monitors;
}

// Before 1.5, each active CRTC shows one picture; the primary output's CRTC is the primary one.
std::vector<Monitor> ReadCrtcs(Display* display) {
  const Window root = DefaultRootWindow(display);
  const std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> resources(
      XRRGetScreenResourcesCurrent(display, root), &XRRFreeScreenResources);
  if (!resources) return {};
  const RROutput primary = XRRGetOutputPrimary(display, root);
  std::vector<Monitor> monitors;
  for (int i = 0; i < resources->ncrtc; ++i) {
    const std::unique_ptr<XRRCrtcInfo, decltype(&XRRFreeCrtcInfo)> crtc(
        XRRGetCrtcInfo(display, resources.get(), resources->crtcs[i]), &XRRFreeCrtcInfo);
    if (!crtc || crtc->mode == None) continue;
    const RROutput* outputs = crtc->outputs;
    const bool holds_primary = primary != None && std::find(outputs, outputs + crtc->noutput,
                                                            primary) != outputs + crtc->noutput;
    monitors.push_back(MonitorOf(crtc->x, crtc->y, crtc->width, crtc->height, holds_primary));
  }
  return monitors;
}

}  // namespace

std::vector<Monitor> ReadMonitors(Display* display) {
  if (HasRandr(display, 1, 5)) return ReadRandrMonitors(display);
  if (HasRandr(display, 1, 3)) return ReadCrtcs(display);
  return {};
}

}  // namespace toolkit
