/*
 * Finds the program's resident memory in the status text the kernel offers under /proc.
 * ResidentBytes reads the text and hands it to ResidentBytesIn, which walks it line by line and
 * gives the rest of the first matching line to KilobytesInBytes. A missing file, a missing line
 * and a malformed count all end as nullopt.
 */
#include "engine/platform/ProcessMemory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace engine {

namespace {

constexpr std::string_view kResidentKey = "VmRSS:";
constexpr std::uint64_t kBytesPerKilobyte = 1024;

std::string_view TrimmedStart(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// "  61234 kB" in bytes.
std::optional<std::uint64_t> KilobytesInBytes(std::string_view value) {
  value = TrimmedStart(value);
  std::uint64_t kilobytes = 0;
  // from_chars does not skip leading blanks, hence the trim before it.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), kilobytes);
  if (error != std::errc() || end == value.data()) return std::nullopt;
  const std::string_view unit =
      TrimmedStart(value.substr(static_cast<std::size_t>(end - value.data())));
  if (unit != "kB") return std::nullopt;
  // Tested before multiplying, since unsigned overflow would wrap silently. 61234 kB passes and
  // gives 62703616 bytes.
  if (kilobytes > std::numeric_limits<std::uint64_t>::max() / kBytesPerKilobyte)
    return std::nullopt;
  return kilobytes * kBytesPerKilobyte;
}

}  // namespace

std::optional<std::uint64_t> ProcessMemory::ResidentBytes() {
  std::ifstream file("/proc/self/status");
  if (!file) return std::nullopt;
  const std::string status(std::istreambuf_iterator<char>(file), {});
  return ResidentBytesIn(status);
}

std::optional<std::uint64_t> ProcessMemory::ResidentBytesIn(std::string_view status) {
  while (!status.empty()) {
    const std::size_t end = status.find('\n');
    const std::string_view line = status.substr(0, end);
    if (line.starts_with(kResidentKey)) return KilobytesInBytes(line.substr(kResidentKey.size()));
    // A last line without a newline empties the view, which ends the loop.
    status = end == std::string_view::npos ? std::string_view() : status.substr(end + 1);
  }
  return std::nullopt;
}

}  // namespace engine
