#pragma once
// What both programs' Start buttons do: a montage run drawn on the form's canvas, with the pointer
// read from the screen and W and H from the form's outer size.

#include "montage/variant.h"

namespace toolkit {
class TForm;
}

namespace shell {

void RunMontageOn(toolkit::TForm& form, const montage::Variant& variant);

}  // namespace shell
