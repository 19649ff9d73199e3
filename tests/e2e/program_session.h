#pragma once
// One of the two programs running in a temporary working folder on a test's X server, with the
// ways a user meets it: its main window, its Start button, and whether it serves messages.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/working_folder.h"

namespace e2e {

inline constexpr const char* kCaption =
    "Montage graphique multicoloré avec une photographie de base";
inline constexpr toolkit::TColor kFace = toolkit::RGB(212, 208, 200);
// Start's place in the client area, from the stored layout.
inline constexpr toolkit::Rect kStartButton{16, 16, 16 + 89, 16 + 33};

// What the working folder holds under the photograph's name.
enum class Photo { Sample, TinySolid, Missing, NotABitmap };
// How the program shows its drawing: through memory shared with the server, or, when told so by
// VORLENTA_NO_SHM, through plain requests.
enum class Presenting { SharedMemory, PlainRequests };
// How a session starts its program; the defaults are a user's plain start.
struct Launch {
  // The working folder, created for the program and removed afterwards; empty: a new temporary one.
  std::filesystem::path folder;
  Presenting presenting = Presenting::SharedMemory;
  // Added to the environment the program starts with, e.g. a HOME of the test's own.
  std::map<std::string, std::string> env = {};
  // A command the program runs under, e.g. a tracer; the program's path follows its arguments.
  std::vector<std::string> run_under = {};
};
// The colour of the TinySolid photograph, which no frame or fill uses.
inline constexpr toolkit::TColor kTinyPhotoColor = toolkit::RGB(17, 99, 51);
inline constexpr int kTinyPhotoSize = 3;

std::filesystem::path SamplePhotoPath();
// Makes `folder` hold `photo` under the name the programs look for.
void PutPhoto(const std::filesystem::path& folder, Photo photo);

class ProgramSession {
 public:
  // Starts `program` ("vorlenta5" or "vorlenta4") and waits until its window shows the button.
  ProgramSession(Desktop& desktop, const std::string& display_name, const std::string& program,
                 Photo photo, const Launch& launch = {});
  ~ProgramSession();

  const std::string& Program() const { return program_; }
  Window MainWindow() const { return window_; }
  ChildProcess& Process() { return *process_; }

  toolkit::Rect Client();  // on the screen
  toolkit::Pixmap CaptureClient();
  toolkit::TPoint StartCentre();  // on the screen

  // Whether the program has a System V shared memory segment attached, as MIT-SHM needs.
  bool AttachedSharedMemory();

  // Presses Start with the pointer, which is left resting on it.
  void ClickStart();
  // Covers Start and waits, at most `limit`, until the program has painted it again: true once
  // the program serves its messages. The form itself is no probe: the server paints its exposed
  // parts in the face colour at once, busy program or not; Start's window is left to the program.
  bool WaitUntilAnswering(std::chrono::milliseconds limit);

 private:
  Desktop& desktop_;
  std::string program_;
  WorkingFolder folder_;  // outlives the program, which runs in it
  std::unique_ptr<ChildProcess> process_;
  Window window_ = 0;
};

}  // namespace e2e
