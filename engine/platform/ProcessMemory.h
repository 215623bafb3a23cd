#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The memory the running program holds, as the system counts it: a long run (the designer's
// balance run, the soak) shows with it whether memory stays flat.
class ProcessMemory {
 public:
  // Bytes of the program's memory in RAM (VmRSS of /proc/self/status); nullopt where the system
  // does not say (no /proc, no such line).
  static std::optional<std::uint64_t> ResidentBytes();
  // The VmRSS line of a status text like /proc/self/status ("VmRSS:   61234 kB"), in bytes;
  // nullopt without the line or with one that is not a count of kB.
  static std::optional<std::uint64_t> ResidentBytesIn(std::string_view status);
};

}  // namespace engine
