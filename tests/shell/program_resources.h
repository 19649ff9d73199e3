#pragma once
// A built program's resources, found and decoded through the calls Windows itself uses. The header
// leaves <windows.h> out, whose RGB macro would rewrite the toolkit's.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

struct HINSTANCE__;

namespace shell {

// The numbered resource types (RT_*) the programs may carry.
enum ResourceType : std::uint16_t {
  kIconImage = 3,
  kIconGroup = 14,
  kVersionBlock = 16,
  kManifest = 24,
};

// The program mapped for its resources only: nothing of it runs.
class ProgramResources {
 public:
  explicit ProgramResources(const wchar_t* path);  // throws std::runtime_error
  ~ProgramResources();
  ProgramResources(const ProgramResources&) = delete;
  ProgramResources& operator=(const ProgramResources&) = delete;

  // Empty when the program has no such resource.
  std::span<const std::uint8_t> Find(const wchar_t* name, ResourceType type) const;
  std::span<const std::uint8_t> Find(std::uint16_t id, ResourceType type) const;
  // Every type the program has resources of; a named type counts as 0.
  std::set<std::uint16_t> Types() const;

 private:
  HINSTANCE__* module_;
};

// Windows decodes the icon image (an RT_ICON resource) and draws it at side × side on a 32-bit
// surface filled with `background`. Pixels are 0x00RRGGBB, rows top-down.
std::vector<std::uint32_t> DrawnIcon(std::span<const std::uint8_t> image, int side,
                                     std::uint32_t background);

// The error code with which the loader refuses the program's manifest, or 0 when it builds the
// activation context it would start the program in.
unsigned long ActivationContextError(const wchar_t* path);

// The program's version block as GetFileVersionInfoW gives it; nullopt when it has none.
std::optional<std::vector<std::uint8_t>> VersionBlock(const wchar_t* path);
// VerQueryValueW's answer for `key` in that block; empty when the key is absent.
std::span<const std::uint8_t> VersionValue(const std::vector<std::uint8_t>& block,
                                           const wchar_t* key);

}  // namespace shell
