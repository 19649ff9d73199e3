// A stock Windows has none of the MinGW runtime's DLLs: each program must import only DLLs the
// system itself provides. The import table is read from the file as the loader would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/shell/built_programs.h"
#include "toolkit/platform/win32/windows_api.h"

namespace shell {
namespace {

class PeFile {
 public:
  explicit PeFile(const wchar_t* path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::uint32_t pe = U32(0x3C);
    if (U32(pe) != 0x00004550) throw std::runtime_error("no PE signature");
    const std::uint32_t coff = pe + 4;
    const std::uint32_t optional = coff + 20;
    const std::uint16_t magic = U16(optional);
    if (magic != 0x10B && magic != 0x20B) throw std::runtime_error("unknown optional header");
    // The data directories follow a header whose size differs between PE32 and PE32+.
    directories_ = optional + (magic == 0x20B ? 112 : 96);
    section_count_ = U16(coff + 2);
    sections_ = optional + U16(coff + 16);
  }

  std::vector<std::string> ImportedDlls() const {
    std::vector<std::string> dlls;
    const std::uint32_t import_rva = U32(directories_ + 1 * 8);  // entry 1: imports
    if (import_rva == 0) return dlls;
    // IMAGE_IMPORT_DESCRIPTORs, 20 bytes each, up to one of zeros; the name's RVA is at 12.
    for (std::uint32_t entry = Offset(import_rva);; entry += 20) {
      const std::uint32_t name_rva = U32(entry + 12);
      if (name_rva == 0 && U32(entry) == 0 && U32(entry + 16) == 0) break;
      dlls.push_back(CString(Offset(name_rva)));
    }
    return dlls;
  }

 private:
  void Need(std::uint32_t offset, std::uint32_t size) const {
    if (offset > bytes_.size() || bytes_.size() - offset < size) {
      throw std::runtime_error("the file ends inside a header it names");
    }
  }
  std::uint16_t U16(std::uint32_t offset) const {
    Need(offset, 2);
    return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
  }
  std::uint32_t U32(std::uint32_t offset) const {
    return U16(offset) | static_cast<std::uint32_t>(U16(offset + 2)) << 16;
  }
  std::string CString(std::uint32_t offset) const {
    std::string text;
    for (;; ++offset) {
      Need(offset, 1);
      if (bytes_[offset] == 0) return text;
      text.push_back(static_cast<char>(bytes_[offset]));
    }
  }
  // An RVA is found in the file through the section that holds it.
  std::uint32_t Offset(std::uint32_t rva) const {
    for (std::uint32_t i = 0; i < section_count_; ++i) {
      const std::uint32_t header = sections_ + i * 40;
      const std::uint32_t start = U32(header + 12);
      const std::uint32_t size = std::max(U32(header + 8), U32(header + 16));
      if (rva >= start && rva - start < size) return U32(header + 20) + (rva - start);
    }
    throw std::runtime_error("an RVA outside every section");
  }

  std::vector<unsigned char> bytes_;
  std::uint32_t directories_ = 0;
  std::uint32_t section_count_ = 0;
  std::uint32_t sections_ = 0;
};

class ProgramImportsTest : public testing::TestWithParam<BuiltProgram> {};

TEST_P(ProgramImportsTest, ImportsOnlyDllsOfTheSystemDirectory) {
  wchar_t system[MAX_PATH];
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  const std::vector<std::string> dlls = PeFile(GetParam().path).ImportedDlls();
  ASSERT_FALSE(dlls.empty());
  for (const std::string& dll : dlls) {
    const std::wstring path = std::wstring(system) + L'\\' + std::wstring(dll.begin(), dll.end());
    EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES)
        << dll << " is not one of the system's DLLs";
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramImportsTest, testing::ValuesIn(kBuiltPrograms),
                         BuiltProgramName);

}  // namespace
}  // namespace shell
