#pragma once
// The two programs as this build made them, and what each must carry: only vorlenta5 asks for the
// visual-style common controls and has a version block.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace shell {

struct BuiltProgram {
  const char* name;
  const wchar_t* path;
  bool has_manifest_and_version;
};

inline constexpr std::array<BuiltProgram, 2> kBuiltPrograms = {{
    {"vorlenta5", L"" VORLENTA5_EXE, true},
    {"vorlenta4", L"" VORLENTA4_EXE, false},
}};

inline void PrintTo(const BuiltProgram& program, std::ostream* out) { *out << program.name; }

// Names each parameterised case for its program.
inline std::string BuiltProgramName(const testing::TestParamInfo<BuiltProgram>& info) {
  return info.param.name;
}

}  // namespace shell
