// vorlenta4: the montage with variant 4, in a window laid out by its outer size, drawn in the
// classic style.

#include "shell/image4.h"
#include "shell/resources/main_icon.h"
#include "toolkit/forms/application.h"

using toolkit::Application;

int main() {
  Application.StartUp(
      {.icon_xpm = shell::kMainIcon, .look = toolkit::ControlLook::Classic, .name = "vorlenta4"});
  Application.Initialize();
  Application.CreateForm(Form1);
  Application.Run();
  return 0;
}
