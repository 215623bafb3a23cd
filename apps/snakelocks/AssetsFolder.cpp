/*
 * Picks the folder the levels and game data are read from. Candidates lists the places in order of
 * preference, Find takes the first that exists as a folder, and Missing words the same list for an
 * error message. RunningProgram supplies the path the first place is worked out from.
 */
#include "apps/snakelocks/AssetsFolder.h"

#include <system_error>

namespace snakelocks {

namespace {

// An installed program's data, from the folder its file lies in.
constexpr const char* kBesideTheProgram = "../share/games/snakelocks";

}  // namespace

std::vector<std::filesystem::path> AssetsFolder::Candidates(
    const std::filesystem::path& exe, const std::filesystem::path& compiledIn) {
  std::vector<std::filesystem::path> candidates;
  // RunningProgram gives an empty path on failure; then compiledIn is the sole candidate.
  if (!exe.empty()) {
    // For /opt/games/snakelocks this gives /opt/share/games/snakelocks. The ".." is resolved in
    // the text alone, without touching the disk.
    candidates.push_back((exe.parent_path() / kBesideTheProgram).lexically_normal());
  }
  candidates.push_back(compiledIn);
  return candidates;
}

std::optional<std::filesystem::path> AssetsFolder::Find(const std::filesystem::path& exe,
                                                        const std::filesystem::path& compiledIn) {
  for (const std::filesystem::path& folder : Candidates(exe, compiledIn)) {
    std::error_code error;
    // With an error code a missing or unreadable path counts as no folder instead of throwing, and
    // the search goes on.
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return std::nullopt;
}

std::filesystem::path AssetsFolder::RunningProgram() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe;
}

std::string AssetsFolder::Missing(const std::vector<std::filesystem::path>& candidates) {
  std::string looked;
  for (const std::filesystem::path& folder : candidates) {
    if (!looked.empty()) looked += ", ";
    looked += folder.string();
  }
  return "no assets folder (levels/ and game.json): looked in " + looked +
         "; give one with --assets-dir";
}

}  // namespace snakelocks
