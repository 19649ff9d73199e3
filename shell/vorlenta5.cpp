// vorlenta5: the montage with variant 5, in a window laid out by its client size, drawn in the
// desktop's themed style.

#include "shell/image5.h"
#include "shell/resources/main_icon.h"
#include "toolkit/forms/application.h"

using toolkit::Application;

int main() {
  Application.StartUp(
      {.icon_xpm = shell::kMainIcon, .look = toolkit::ControlLook::Themed, .name = "vorlenta5"});
  Application.Initialize();
  Application.CreateForm(Form1);
  Application.Run();
  return 0;
}
