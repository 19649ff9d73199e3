#include "toolkit/runtime_startup.h"

#include "toolkit/platform/win32/windows_api.h"

namespace toolkit {

void StartUpRuntime() {
  // Opening a file on a drive with no disk in it (an empty card reader, say) would otherwise stop
  // the program on a system dialog asking to insert one; it must fail, so that the load reports
  // an open error as for any other file it can't open. The flags already set are kept.
  SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS);
  // The system's error texts already follow the user's language (FormatMessage is asked for no
  // particular one). The process heap has no setting like glibc's thresholds: picture-sized
  // blocks go back to the system when freed, whatever is set here.
}

}  // namespace toolkit
