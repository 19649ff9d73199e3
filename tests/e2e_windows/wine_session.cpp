#include "tests/e2e_windows/wine_session.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace e2e {

namespace {

// Wine names a window's X class after the program's file.
std::string InstanceOf(const std::string& program) { return program + ".exe"; }

toolkit::Rect ParseRect(std::istringstream& in) {
  toolkit::Rect r;
  in >> r.left >> r.top >> r.right >> r.bottom;
  return r;
}

}  // namespace

WineSession::WineSession(Desktop& desktop, Wine& wine, const std::string& program, Photo photo)
    : desktop_(desktop), wine_(wine), program_(program) {
  Open(photo);
}

WineSession::WineSession(Desktop& desktop, Wine& wine, const std::string& program, Started)
    : desktop_(desktop), wine_(wine), program_(program), folder_(WorkingFolder::Elsewhere{}) {
  Await();
}

void WineSession::Open(Photo photo) {
  PutPhoto(folder_.Path(), photo);
  process_ = wine_.Start(program_, folder_.Path());
  Await();
}

void WineSession::Await() {
  const auto found = desktop_.WaitForWindow(InstanceOf(program_), kCaption, 20s);
  if (!found) {
    throw std::runtime_error(program_ + ".exe showed no window" +
                             (!process_             ? ""
                              : process_->Running() ? " and still runs"
                                                    : " and ended"));
  }
  window_ = *found;
  const bool painted =
      WaitUntil([&] { return Shows(CaptureClient(), kStartButton, toolkit::RGB(0, 0, 0)); }, 10s);
  if (!painted) throw std::runtime_error(program_ + ".exe did not paint Start");
  // A window manager may still be moving the window into its place.
  const bool settled = WaitUntilSettled([&] { return Client(); }, 10s);
  if (!settled) throw std::runtime_error(program_ + ".exe's window did not settle");
  // A desktop gives a new window the focus. On a bare X server nothing does, and Wine would spend
  // the first click on Start on making the window active instead.
  desktop_.Focus(window_);
}

WineSession::~WineSession() = default;

toolkit::Rect WineSession::Client() { return desktop_.ClientRect(window_); }

toolkit::Pixmap WineSession::CaptureClient() { return desktop_.Capture(Client()); }

WindowsView WineSession::View() {
  const auto said = wine_.Read("window", kCaption);
  if (!said) throw std::runtime_error("Windows knows no window captioned as the form");
  std::istringstream in(*said);
  WindowsView view;
  std::string word;
  while (in >> word) {
    if (word == "window") view.window = ParseRect(in);
    if (word == "client") view.client = ParseRect(in);
    if (word == "class") in >> view.window_class;
    if (word == "control") {
      ControlView control;
      in >> control.window_class;
      in >> std::ws;
      std::getline(in, control.text);
      view.controls.push_back(control);
    }
  }
  return view;
}

RunGeometry WineSession::Geometry() {
  const toolkit::Rect outer = View().window;
  return GeometryOf(program_, {outer.Width(), outer.Height()});
}

void WineSession::ClickStart() {
  const toolkit::Rect c = Client();
  desktop_.MovePointer(c.left + (kStartButton.left + kStartButton.right) / 2,
                       c.top + (kStartButton.top + kStartButton.bottom) / 2);
  desktop_.Click();
}

void WineSession::MovePointerToRow(int y) {
  const toolkit::Rect c = Client();
  const int x = c.left + c.Width() / 2;
  // Wine learns where the pointer is only while it is over one of its windows, and for 100 ms
  // after a button releases its capture (Start does on Space) GetCursorPos answers what it learnt
  // last rather than asking X. A jump from above row 400 to below the form would still be seen
  // above it, and a run started by Space would make a pass.
  if (y >= c.bottom) desktop_.MovePointer(x, c.bottom - 1);
  desktop_.MovePointer(x, y);
}

bool WineSession::Answers() { return wine_.Read("answers", kCaption) == "yes"; }

bool WineSession::MinimiseAndRestore() {
  return wine_.Read("restore", kCaption) == "minimised yes\nrestored yes\n";
}

bool WineSession::WaitUntilAnswering(std::chrono::milliseconds limit) {
  const toolkit::Rect client = Client();
  const toolkit::Rect button{client.left + kStartButton.left, client.top + kStartButton.top,
                             client.left + kStartButton.right, client.top + kStartButton.bottom};
  desktop_.CoverAndUncover(button);
  const toolkit::Rect all{0, 0, button.Width(), button.Height()};
  return WaitUntil([&] { return !Shows(desktop_.Capture(button), all, kCoverColor); }, limit);
}

std::optional<BoxReading> WineSession::ReadBox(const std::string& title) {
  const auto said = wine_.Read("box", title);
  if (!said) return std::nullopt;
  BoxReading box;
  std::istringstream in(*said);
  std::string line;
  while (std::getline(in, line)) {
    const auto space = line.find(' ');
    const std::string kind = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (kind == "owner") box.owner = rest;
    if (kind == "text") box.text = rest;
    if (kind == "button") box.buttons.push_back(rest);
    if (kind == "icon") box.icon = true;
  }
  return box;
}

}  // namespace e2e
