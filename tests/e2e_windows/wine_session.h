#pragma once
// One of the Windows programs running under Wine in a temporary working folder, met as a user meets
// it: its main window, its Start button, whether it serves messages, and what a screen reader
// says of it and of its message boxes.

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/montage_picture.h"
#include "tests/e2e/program_session.h"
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

class WineSession {
 public:
  // Starts `program` ("vorlenta5" or "vorlenta4") and waits until its window shows Start.
  WineSession(Desktop& desktop, Wine& wine, const std::string& program, Photo photo);
  // Waits for `program`, started some other way (from its shortcut), until its window shows Start.
  // It has no Folder() and no Process() then.
  struct Started {};
  WineSession(Desktop& desktop, Wine& wine, const std::string& program, Started);
  ~WineSession();

  const std::string& Program() const { return program_; }
  // Where the program looks for its photograph.
  const std::filesystem::path& Folder() const { return folder_.Path(); }
  Window MainWindow() const { return window_; }
  ChildProcess& Process() { return *process_; }

  toolkit::Rect Client();  // on the screen, as X shows it
  toolkit::Pixmap CaptureClient();
  WindowsView View();
  // The montage's W and H: vorlenta5 takes the form's outer size as Windows has it.
  RunGeometry Geometry();

  void ClickStart();  // the pointer is left resting on Start
  // Rests the pointer at screen row `y` in the form's middle column, as a hand moves it: below the
  // form, it goes there across the form's lower edge, not in one jump from wherever it was.
  void MovePointerToRow(int y);
  // Whether the form answers a message within half a second, as Windows asks a window that may
  // hang.
  bool Answers();
  // Minimises the form and restores it, as its taskbar button does; false if either did not
  // happen.
  bool MinimiseAndRestore();
  // As ProgramSession's: Start, covered, is painted again once the program serves its messages.
  bool WaitUntilAnswering(std::chrono::milliseconds limit);

  // The message box titled `title`, once it shows; nullopt if none does.
  std::optional<BoxReading> ReadBox(const std::string& title);

 private:
  // Puts the photograph, starts the program and waits for its window.
  void Open(Photo photo);
  // Waits for the program's window, until it shows Start and rests in its place.
  void Await();

  Desktop& desktop_;
  Wine& wine_;
  std::string program_;
  WorkingFolder folder_;  // outlives the program, which runs in it
  std::unique_ptr<ChildProcess> process_;
  Window window_ = 0;
};

}  // namespace e2e
