#pragma once
// The link between a BUTTON control and the TButton it stands for. Internal to the forms layer.

#include <windows.h>

namespace toolkit {

class TButton;

// The TButton whose control `window` is; null for any other window.
TButton* ButtonOf(HWND window);

}  // namespace toolkit
