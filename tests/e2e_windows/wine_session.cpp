#include "tests/e2e_windows/wine_session.h"

#include <sstream>
#include <stdexcept>
#include <utility>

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
    : Session(desktop, program, std::filesystem::path{}), wine_(wine) {
  PutPhoto(Folder(), photo);
  AwaitFocused(wine_.Start(program, Folder()));
}

WineSession::WineSession(Desktop& desktop, Wine& wine, const std::string& program, Started)
    : Session(desktop, program, WorkingFolder::Elsewhere{}), wine_(wine) {
  AwaitFocused(nullptr);
}

void WineSession::AwaitFocused(std::unique_ptr<ChildProcess> process) {
  Await(std::move(process), InstanceOf(Program()), 20s);
  // A desktop gives a new window the focus. On a bare X server nothing does, and Wine would spend
  // the first click on Start on making the window active instead.
  desktop().Focus(MainWindow());
}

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
  return GeometryOf(Program(), {outer.Width(), outer.Height()});
}

void WineSession::MovePointerToRow(int y) {
  const toolkit::Rect c = Client();
  const int x = c.left + c.Width() / 2;
  // Wine learns where the pointer is only while it is over one of its windows, and for 100 ms
  // after a button releases its capture (Start does on Space) GetCursorPos answers what it learnt
  // last rather than asking X. A jump from above row 400 to below the form would still be seen
  // above it, and a run started by Space would make a pass.
  if (y >= c.bottom) desktop().MovePointer(x, c.bottom - 1);
  desktop().MovePointer(x, y);
}

bool WineSession::Answers() { return wine_.Read("answers", kCaption) == "yes"; }

bool WineSession::MinimiseAndRestore() {
  if (wine_.Read("minimise", kCaption) != "minimised yes\n") return false;
  // A window manager hides the form some time after Wine asks it to, openbox only once its
  // animation is over; a form restored before that is hidden all the same, and Wine follows it back
  // to minimised. Without a window manager nothing hides it.
  const bool managed = desktop().BorderExtents(MainWindow()).has_value();
  if (managed && !WaitUntil([&] { return !desktop().Viewable(MainWindow()); }, 10s)) return false;
  return wine_.Read("restore", kCaption) == "restored yes\n";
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
