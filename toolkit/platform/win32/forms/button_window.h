#pragma once
// The link between a BUTTON control and the TButton it stands for. Internal to the forms layer;
// like the toolkit's other headers it leaves <windows.h> to the files that need it.

struct HWND__;

namespace toolkit {

class TButton;

// The TButton whose control `window` is; null for any other window.
TButton* ButtonOf(HWND__* window);

}  // namespace toolkit
