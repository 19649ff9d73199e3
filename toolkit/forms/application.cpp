/*
 * Takes a program from start-up to its last message. StartUp sets the title and prepares the
 * window system, Initialize connects to it, and Run then serves messages while the first adopted
 * form is visible. Event handlers run inside HandleException, so an error ends in a box and not in
 * the loop.
 */
#include "toolkit/forms/application.h"

#include <cassert>
#include <exception>

#include "toolkit/error_report.h"
#include "toolkit/exceptions.h"
#include "toolkit/forms/platform.h"
#include "toolkit/runtime_startup.h"

namespace toolkit {

TApplication Application;

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::StartUp(const ProgramResources& resources) {
  StartUpRuntime();
  // The title is the program file's name up to its first full stop, as the desktop names programs.
  std::string name = ProgramFileName();
  if (name.empty()) name = "vorlenta";
  // "a.b.exe" gives "a"; without a full stop, find returns npos and the whole name stays.
  title_ = name.substr(0, name.find('.'));
  StartUpWindowSystem(resources);
}

void TApplication::Initialize() { OpenWindowSystem(); }

void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::Run() {
  TForm* main_form = MainForm();
  assert(main_form && "Run needs a form created before it");
  main_form->Show();
  while (main_form->Visible()) ServeMessages();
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
