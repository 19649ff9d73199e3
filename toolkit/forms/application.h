#pragma once
// The application object: it starts the toolkit, owns the forms, runs the message loop and is the
// one place where an exception leaving an event handler is caught and reported.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/pixmap.h"
#include "toolkit/forms/control_look.h"
#include "toolkit/forms/form.h"

namespace toolkit {

class Exception;

// What a program carries besides its code and layouts; each platform shows it its own way.
struct ProgramResources {
  // The main icon, 32 × 32; none when empty. A platform that keeps a program's icon in its file
  // shows that one, made from the same picture at build time.
  Pixmap icon;
  ControlLook look = ControlLook::Classic;
  // The program's name, under which the desktop groups all of its windows.
  std::string_view name;
  // The screen row at or below which the pointer stops the program's work; 0 for none. A window
  // system that hears of the pointer only over its own windows shows the user where it lies.
  int stop_row = 0;
};

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The toolkit's own start-up, before any unit uses it.
  void StartUp(const ProgramResources& resources);
  void Initialize();

  // Creates a form from its stored layout and keeps it for the program's life; the first one
  // created becomes the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    Adopt(std::move(form));
  }

  // Shows the main form and serves its messages until it is closed.
  void Run();

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Calls an event handler; whatever it throws is shown by ShowException and the loop goes on.
  void HandleException(const std::function<void()>& handler);
  // The standard error report: a modal box with the error icon, captioned with the title.
  void ShowException(const Exception& e);

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::string title_;  // the program file's name cut at its first full stop
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication Application;

}  // namespace toolkit
