#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/EX_Level.h"
#include "game/core/LevelManager.h"

namespace game {

// Picks this scene load's level and creates its content: the saved 0-based level number
// (preference "level") indexes the level order (preference "levels", else
// DPManager::Levels), whose entry names the asset levelsurl + entry. Past the end of the
// order a random entry is played. Lives with the scene, so every load reads "level" anew.
class EX_LevelManager : public LevelManager<EX_LevelManager, EX_Level> {
 public:
  // The 0-based level number of this load, never below 0; it does not change within the load.
  int currentLevelNumber = 0;
  // The index drawn at random when currentLevelNumber is past the end of the order.
  int levelnumber = 0;
  // Resource path prefix of level assets.
  std::string levelsurl = "Levels/Level_";
  // Entries in the level order.
  int levelCount = 0;
  // The file name of the asset this load plays ("Level_3"), after any stand-in for an entry
  // that failed; "built-in" for the built-in level.
  std::string loadedLevelName;

  // Reads the level number from "level" (below 0 reads as 0, with a warning). Woken as part
  // of the scene's build, it then loads this load's level and creates its content, so it
  // exists before any Start, and sets the time scale to 1. A level that cannot be loaded (a
  // missing or malformed asset, or an entry that would leave the levels folder, refused like a
  // missing one) is replaced by the first entry of the order, and when that fails too by the
  // built-in level, with an error. Made later (a holder made on first use) it loads nothing
  // and warns: a level made mid-run would land on a game under way.
  void Awake() override;

  // Nothing to do at a level's completion yet.
  void LevelCompleted() {}

  // The level order's entries: the text cut at every comma, empty pieces and spaces kept
  // ("1, 2" gives "1" and " 2"; "" gives one empty entry).
  static std::vector<std::string> SplitLevelOrder(std::string_view order);
  // Whether an entry stays inside the levels folder when appended to the prefix: no "/",
  // "\", "..", NUL, and no absolute path.
  static bool IsSafeLevelName(std::string_view name);

 private:
  static int ReadLevelNumber();
  void LoadThisLevel();
  int PickIndex();
  LevelPtr LoadEntry(const std::string& name);
  LevelPtr LoadEntryOrFirst(const std::vector<std::string>& order, int index);
  LevelPtr LoadPlayable(const std::vector<std::string>& order, int index);
};

}  // namespace game
