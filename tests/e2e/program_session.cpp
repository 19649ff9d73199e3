#include "tests/e2e/program_session.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/e2e/bmp_fixture.h"
#include "tests/e2e/montage_picture.h"

namespace e2e {

void PutPhoto(const std::filesystem::path& folder, Photo photo) {
  const auto target = folder / "Quarvelinoth.bmp";
  switch (photo) {
    case Photo::Sample:
      std::filesystem::copy_file(SamplePhotoPath(), target);
      break;
    case Photo::TinySolid:
      WriteSolidBmp(target, kTinyPhotoSize, kTinyPhotoSize, kTinyPhotoColor);
      break;
    case Photo::Missing:
      break;
    case Photo::NotABitmap:
      std::ofstream(target) << "This is a text file, not a picture.\n";
      break;
  }
}

std::filesystem::path SamplePhotoPath() { return VORLENTA_SAMPLE_PHOTO; }

ProgramSession::ProgramSession(Desktop& desktop, const std::string& display_name,
                               const std::string& program, Photo photo, const Launch& launch)
    : desktop_(desktop), program_(program), folder_(launch.folder) {
  PutPhoto(folder_.Path(), photo);
  ChildProcess::Options options;
  options.argv = launch.run_under;
  options.argv.push_back(std::string(VORLENTA_BIN_DIR) + "/" + program);
  options.working_directory = folder_.Path().string();
  options.env = launch.env;
  options.env["DISPLAY"] = display_name;
  if (launch.presenting == Presenting::PlainRequests) options.env["VORLENTA_NO_SHM"] = "1";
  process_ = std::make_unique<ChildProcess>(options);
  const auto found = desktop_.WaitForWindow(program, kCaption, 10s);
  if (!found) {
    throw std::runtime_error(program + " showed no window" +
                             (process_->Running() ? " and still runs" : " and ended"));
  }
  window_ = *found;
  // Shown means painted: Start's black caption is on screen.
  const bool painted =
      WaitUntil([&] { return Shows(CaptureClient(), kStartButton, toolkit::RGB(0, 0, 0)); }, 10s);
  if (!painted) throw std::runtime_error(program + " did not paint its window");
  // A window manager may still be moving the window into its stored place; a click aimed at
  // where Start was would miss it.
  const bool settled = WaitUntilSettled([&] { return Client(); }, 10s);
  if (!settled) throw std::runtime_error(program + "'s window did not settle");
}

ProgramSession::~ProgramSession() = default;

bool ProgramSession::AttachedSharedMemory() {
  // An attached segment is mapped under the pseudo-file name /SYSV<key>.
  std::ifstream maps("/proc/" + std::to_string(process_->Pid()) + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("/SYSV") != std::string::npos) return true;
  }
  return false;
}

toolkit::Rect ProgramSession::Client() { return desktop_.ClientRect(window_); }

toolkit::Pixmap ProgramSession::CaptureClient() { return desktop_.Capture(Client()); }

toolkit::TPoint ProgramSession::StartCentre() {
  const toolkit::Rect c = Client();
  return {c.left + (kStartButton.left + kStartButton.right) / 2,
          c.top + (kStartButton.top + kStartButton.bottom) / 2};
}

void ProgramSession::ClickStart() {
  const toolkit::TPoint p = StartCentre();
  desktop_.MovePointer(p.x, p.y);
  desktop_.Click();
}

bool ProgramSession::WaitUntilAnswering(std::chrono::milliseconds limit) {
  const toolkit::Rect client = Client();
  const toolkit::Rect button{client.left + kStartButton.left, client.top + kStartButton.top,
                             client.left + kStartButton.right, client.top + kStartButton.bottom};
  desktop_.CoverAndUncover(button);
  const toolkit::Rect all{0, 0, button.Width(), button.Height()};
  return WaitUntil([&] { return !Shows(desktop_.Capture(button), all, kCoverColor); }, limit);
}

}  // namespace e2e
