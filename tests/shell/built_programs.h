#pragma once
// The two programs as this build made them, and what each must carry: a program in the themed look
// asks for the visual-style common controls in a manifest, which comes with a version block; a
// program in the classic look carries neither (shell/resources/windows/).

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "shell/program.h"

namespace shell {

struct BuiltProgram {
  const Program* program;
  const wchar_t* path;

  bool HasManifestAndVersion() const { return program->look == toolkit::ControlLook::Themed; }
};

inline constexpr std::array<BuiltProgram, 2> kBuiltPrograms = {{
    {&kVorlenta5, L"" VORLENTA5_EXE},
    {&kVorlenta4, L"" VORLENTA4_EXE},
}};

inline void PrintTo(const BuiltProgram& built, std::ostream* out) { *out << built.program->name; }

// Names each parameterised case for its program.
inline std::string BuiltProgramName(const testing::TestParamInfo<BuiltProgram>& info) {
  return std::string(info.param.program->name);
}

}  // namespace shell
