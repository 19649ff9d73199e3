#include "toolkit/forms/application.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cassert>
#include <exception>
#include <filesystem>

#include "toolkit/error_report.h"
#include "toolkit/exceptions.h"
#include "toolkit/forms/error_box.h"
#include "toolkit/runtime_startup.h"

namespace toolkit {

TApplication Application;

namespace {

// The title is the program file's name up to its first full stop, as the desktop names programs.
std::string TitleOfProgramFile() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string name = error ? std::string("vorlenta") : program.filename().string();
  return name.substr(0, name.find('.'));
}

}  // namespace

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::StartUp(const ProgramResources& resources) {
  StartUpRuntime();
  title_ = TitleOfProgramFile();
  Fl::scheme(resources.scheme.empty() ? "base" : std::string(resources.scheme).c_str());
  // Button faces and dialogs share the form's face colour, as on the classic desktop.
  Fl::background(GetRValue(clBtnFace), GetGValue(clBtnFace), GetBValue(clBtnFace));
  Fl::visible_focus(1);
  static const std::string window_class(resources.window_class);
  Fl_Window::default_xclass(window_class.c_str());
  if (resources.icon_xpm) {
    const Fl_Pixmap pixmap(resources.icon_xpm);
    const Fl_RGB_Image icon(&pixmap, FL_BACKGROUND_COLOR);
    Fl_Window::default_icon(&icon);  // copied by FLTK
  }
}

void TApplication::Initialize() {
  // The display is opened here, not at the first show, so a missing one fails before any form.
  fl_open_display();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::Run() {
  TForm* main_form = MainForm();
  assert(main_form && "Run needs a form created before it");
  main_form->Show();
  while (main_form->Visible()) Fl::wait(1e20);
}

void TApplication::HandleException(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    ShowException(Exception(e.what()));
  }
}

void TApplication::ShowException(const Exception& e) { ShowErrorBox(title_, ReportText(e)); }

}  // namespace toolkit
