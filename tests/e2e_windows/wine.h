#pragma once
// The Windows build's programs under Wine, on a test program's own X server: a private copy of the
// build's Wine prefix, so that no other Wine (a unit test's, another X server's) shares its
// wineserver and desktop, and the screen reader that tells what Windows knows of a window.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"

namespace e2e {

// The cross-built folder the tests run, named by VORLENTA_WINDOWS_BUILD (absolute, or relative to
// the test program's working folder); empty when unset.
std::filesystem::path WindowsBuildFolder();

class Wine {
 public:
  // Copies the build folder's prefix (making it there first when it is missing) for programs shown
  // on `display_name`, and opens its desktop, which stays open until the object goes.
  Wine(const std::filesystem::path& build, const std::string& display_name);
  ~Wine();
  Wine(const Wine&) = delete;
  Wine& operator=(const Wine&) = delete;

  // The build's program `name` ("vorlenta5"...), started in `folder`.
  std::unique_ptr<ChildProcess> Start(const std::string& name, const std::filesystem::path& folder);

  // What the screen reader says: "window TITLE", "box TITLE", "answers TITLE" or "restore TITLE"
  // waits for that window, "error CODE" gives the system's text; nullopt when the window did not
  // show.
  std::optional<std::string> Read(const std::string& what, const std::string& argument);

  // Runs a program of the prefix's own (msiexec...) to its end within `limit`; its exit status.
  int Run(const std::vector<std::string>& command, std::chrono::seconds limit);

  // The files holding what was printed, with Wine's errors, by the programs started or run since
  // the last call and, first, by Wine's desktop, which starts Wine's own processes (explorer's
  // desktop, services) and so prints their errors too. Each file is the program's stdout and
  // stderr; readers print nothing there.
  std::vector<std::filesystem::path> TakeOutputs();

  // The Windows path of a Linux one, as the programs see it through Wine's drive Z:.
  static std::string WindowsPath(const std::filesystem::path& path);
  // The Linux path of a Windows one on the prefix's drive C:.
  std::filesystem::path LinuxPath(const std::string& windows_path) const;
  // The prefix's drive C:, as Linux sees it.
  std::filesystem::path DriveC() const { return prefix_ / "drive_c"; }

 private:
  // Stops the desktop's holder and the server, and removes the prefix's copy.
  void ShutDown();
  std::vector<std::string> WineCommand(const std::string& program) const;
  std::map<std::string, std::string> Environment() const;
  // A program whose output goes to a file of its own named after `name`, with Wine's errors, and
  // into the next TakeOutputs.
  ChildProcess::Options Printing(std::vector<std::string> argv, const std::string& name,
                                 const std::filesystem::path& folder = {});

  std::filesystem::path bin_;
  std::string display_name_;
  std::string arch_;               // win64 or win32, from the programs' own headers
  std::filesystem::path scratch_;  // the prefix and the reader's output
  std::filesystem::path prefix_;
  // The reader holding the desktop open between the programs (see the constructor).
  std::unique_ptr<ChildProcess> desktop_holder_;
  std::vector<std::filesystem::path> outputs_;  // since the last TakeOutputs
  int printing_ = 0;                            // programs given an output file so far
};

}  // namespace e2e
