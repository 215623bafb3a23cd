#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace snakelocks {

// Where the program reads its levels and game data when --assets-dir is not given: beside an
// installed program first (<prefix>/games/snakelocks reads <prefix>/share/games/snakelocks, so a
// package unpacked anywhere works as well as one installed under /usr), then the source tree's
// assets folder the build was made from. Only the program's own place decides; no environment
// variable moves it.
class AssetsFolder {
 public:
  // The folders looked in, in order, for a program at exe built from compiledIn.
  static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& exe,
                                                       const std::filesystem::path& compiledIn);
  // The first candidate that is a folder, or nothing.
  static std::optional<std::filesystem::path> Find(const std::filesystem::path& exe,
                                                   const std::filesystem::path& compiledIn);
  // This program's own file (/proc/self/exe); empty when it cannot be read.
  static std::filesystem::path RunningProgram();
  // "no assets folder: looked in A, B; ...", for when Find found none.
  static std::string Missing(const std::vector<std::filesystem::path>& candidates);
};

}  // namespace snakelocks
