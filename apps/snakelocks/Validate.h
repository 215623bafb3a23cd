#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace snakelocks {

// The designer's check of the data files (--validate): reads each file as the game does and
// prints every fault the game would log, one line each, "FILE: PLACE: PROBLEM", and each
// warning (a value that loads but plays oddly) as "FILE: PLACE: PROBLEM (warning)"; then
// "N problems in M files", with the warnings counted after it when there are any. No files:
// every Level_*.json of the assets folder's levels/ and its game.json. A file that is neither a
// level file nor the game data file is a problem of its own. Returns the exit code: 1 on any
// problem, 0 otherwise; warnings do not fail the check.
int Validate(const std::vector<std::string>& files, const std::filesystem::path& assetsDir);

}  // namespace snakelocks
