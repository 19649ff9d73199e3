#pragma once
// What each platform's forms layer gives the platform-free application object (application.cpp).
// Internal to the forms layer: programs go through TApplication.

#include <string>

namespace toolkit {

struct ProgramResources;

// The running program file's name, folders left out; empty when the system can't tell.
std::string ProgramFileName();

// The window system's start-up for this program's look and resources, before any form.
void StartUpWindowSystem(const ProgramResources& resources);
// Connects to the window system, so that a missing one fails before any form is made.
void OpenWindowSystem();
// Waits for the window system's next messages and handles them.
void ServeMessages();

// The standard error report's box, owned by the main form while there is one. Modal: returns once
// the user has closed it with OK, Return, Space or Escape.
void ShowErrorBox(const std::string& caption, const std::string& text);

}  // namespace toolkit
