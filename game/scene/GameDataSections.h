#pragma once

#include <span>

#include "engine/core/Resources.h"
#include "game/core/GameData.h"

namespace game {

// Every section of the game data file that the game reads, each with the reading the game
// does, for the tools that check the file before a designer plays it.
class GameDataSections {
 public:
  struct Entry {
    GameData::Section section;
    // Reads the section of the source's file as the game does, logging every fault of it in
    // the same words.
    void (*read)(const engine::AssetSource& source);
  };

  static std::span<const Entry> All();
};

}  // namespace game
