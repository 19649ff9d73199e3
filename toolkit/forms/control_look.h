#pragma once
// How a program's controls are drawn, apart from the application object: a program's description
// (shell/program.h) names its look, and what reads that description needs no window system.

namespace toolkit {

// In the desktop's themed style, or in the classic one.
enum class ControlLook { Classic, Themed };

}  // namespace toolkit
