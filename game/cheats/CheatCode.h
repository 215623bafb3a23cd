#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/DataFileReader.h"
#include "game/core/GameData.h"

namespace game {

// The tap code that opens the cheat panel, in the game data file, so testers of a build can be
// given a code of its own without a rebuild. The file's "cheats" object holds:
//   "code": the taps in order, each 0 (the left tap area) or 1 (the right one), 1 to
//     kMaxLength of them; [0, 1, 0, 1, 1, 0] is left, right, left, right, right, left.
// A missing or bad code plays with the built-in one, so the section always works; a code
// longer than the tap record could never be matched, and an empty one would match any tap, so
// both are bad codes.
// Loaded with GameData::LoadOrBuiltIn<CheatCode>().
class CheatCode {
 public:
  static constexpr GameData::Section kSection = GameData::ObjectSection("cheats");
  // The taps the panel keeps, and so the longest code that can be tapped.
  static constexpr std::size_t kMaxLength = 6;
  // How the taps are spelt: the left tap area's and the right one's letter.
  static constexpr char kLeft = 'L';
  static constexpr char kRight = 'R';

  // The code as the panel's tap record spells it; the built-in one is 0, 1, 0, 1, 1, 0.
  std::string panelCode = "LRLRRL";

  static std::optional<CheatCode> FromData(DataFileReader& reader, const nlohmann::json& section);
};

}  // namespace game
