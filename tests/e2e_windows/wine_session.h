#pragma once
// One of the Windows programs under Wine, started in a temporary working folder or from its
// shortcut, with what only Windows tells of it and does to it: what a screen reader says of its
// form and message boxes, whether the form answers a message, its minimising and restoring.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/montage_picture.h"
#include "tests/e2e/session.h"
#include "tests/e2e_windows/wine.h"

namespace e2e {

// A child window as Windows lists it.
struct ControlView {
  std::string window_class;
  std::string text;
  bool operator==(const ControlView&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const ControlView& c) {
    return out << c.window_class << " \"" << c.text << '"';
  }
};

// What Windows says of a top-level window, in screen coordinates.
struct WindowsView {
  toolkit::Rect window;  // the outer rectangle, frame included
  toolkit::Rect client;
  std::string window_class;
  std::vector<ControlView> controls;
};

// What a screen reader says of a message box.
struct BoxReading {
  std::string owner;  // the owner window's title
  std::string text;
  std::vector<std::string> buttons;
  bool icon = false;
};

class WineSession : public Session {
 public:
  // Starts `program` ("vorlenta5" or "vorlenta4") and waits until its window shows Start.
  WineSession(Desktop& desktop, Wine& wine, const std::string& program, Photo photo);
  // Waits for `program`, started some other way (from its shortcut), until its window shows Start.
  // It has no Folder() and no Process() then.
  struct Started {};
  WineSession(Desktop& desktop, Wine& wine, const std::string& program, Started);

  WindowsView View();
  // The montage's W and H: vorlenta5 takes the form's outer size as Windows has it.
  RunGeometry Geometry();

  // Rests the pointer at screen row `y` in the form's middle column, as a hand moves it: below the
  // form, it goes there across the form's lower edge, not in one jump from wherever it was.
  void MovePointerToRow(int y);
  // Whether the form answers a message within half a second, as Windows asks a window that may
  // hang.
  bool Answers();
  // Minimises the form and restores it, as its taskbar button does, restoring once the window
  // manager has hidden it; false if either did not happen.
  bool MinimiseAndRestore();

  // The message box titled `title`, once it shows; nullopt if none does.
  std::optional<BoxReading> ReadBox(const std::string& title);

 private:
  // Waits for the window of the program `process` runs (null: started some other way) as Session's
  // Await does, then gives it the focus.
  void AwaitFocused(std::unique_ptr<ChildProcess> process);

  Wine& wine_;
};

}  // namespace e2e
