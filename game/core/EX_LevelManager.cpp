/*
 * Chooses the level to play from the saved progress and the level order, loads it and places it in
 * the scene. Awake reads the progress and, only while the scene is being built, goes on to
 * LoadThisLevel, which splits the order, picks an index and loads that entry. A failed load falls
 * back in steps: the picked entry, then the first entry, then the built-in level. Names from the
 * order are checked before they become part of a resource path.
 */
#include "game/core/EX_LevelManager.h"

#include <filesystem>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/BuiltInLevel.h"
#include "game/core/DPManager.h"
#include "game/core/LevelLoader.h"
#include "game/core/SceneContract.h"
#include "game/core/ValueRange.h"

namespace game {
namespace {

// The entry as a log line can show it: control bytes (a NUL above all) as '?'.
std::string Printable(std::string_view name) {
  std::string text(name);
  for (char& c : text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
    // letters would turn into '?'.
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return text;
}

}  // namespace

void EX_LevelManager::Awake() {
  currentLevelNumber = ReadLevelNumber();
  if (gameObject().scene().isBuilding()) {
    LoadThisLevel();
    return;
  }
  engine::Log::Warning("EX_LevelManager on '" + gameObject().name() +
                       "': made after the scene was built, so it loads no level; it reads \"" +
                       std::string(PrefKeys::kLevel) + "\" as " +
                       std::to_string(currentLevelNumber));
}

// A saved -3 is logged and read as 0, while the stored preference stays as it is. The result is
// never negative, which PickIndex relies on when it uses the number as an index.
int EX_LevelManager::ReadLevelNumber() {
  static constexpr IntRange kPlayable = IntRange::AtLeast(0);
  const int saved = engine::PlayerPrefs::GetInt(PrefKeys::kLevel, 0);
  if (kPlayable.Contains(saved)) return saved;
  // Not a progress the game ever saves: it plays, shows and reports as the first level.
  engine::Log::Warning("EX_LevelManager: preference \"" + std::string(PrefKeys::kLevel) + "\" is " +
                       std::to_string(saved) + ", expected " + kPlayable.Expected() + "; using 0");
  return 0;
}

void EX_LevelManager::LoadThisLevel() {
  LevelLoader::EnsureRegistered();
  const std::vector<std::string> order = SplitLevelOrder(DPManager::ReadLevels());
  levels.clear();
  // Set before PickIndex, which compares against it. It is at least 1, because SplitLevelOrder
  // returns an entry even for an empty text.
  levelCount = static_cast<int>(order.size());
  engine::Time::SetTimeScale(1.0f);
  levels.push_back(LoadPlayable(order, PickIndex()));
  // The list holds just the level picked above, so it is asked for at 0, whatever its position in
  // the order.
  if (const LevelPtr level = LoadLevel(0)) level->InitiliazeLevel();
}

// With 5 entries, progress 0 to 4 plays them in order and 5 or more draws one at random.
// currentLevelNumber keeps the real progress; the drawn index goes to levelnumber.
int EX_LevelManager::PickIndex() {
  if (currentLevelNumber < levelCount) return currentLevelNumber;
  levelnumber = engine::Random::Range(0, levelCount);
  return levelnumber;
}

EX_LevelManager::LevelPtr EX_LevelManager::LoadEntry(const std::string& name) {
  if (!IsSafeLevelName(name)) {
    engine::Log::Error("EX_LevelManager: refused level name \"" + Printable(name) +
                       "\": it would leave the levels folder");
    return nullptr;
  }
  LevelPtr level = engine::Resources::Load<EX_Level>(levelsurl + name);
  // Set only after a successful load, so after a fallback it names the level that really plays.
  if (level) loadedLevelName = std::filesystem::path(levelsurl + name).filename().string();
  return level;
}

EX_LevelManager::LevelPtr EX_LevelManager::LoadEntryOrFirst(const std::vector<std::string>& order,
                                                            int index) {
  const auto position = static_cast<std::size_t>(index);
  // At index 0 the first entry is the one that just failed, so there is no second try.
  if (LevelPtr level = LoadEntry(order[position]); level != nullptr || index == 0) return level;
  // The player never faces an empty world for a bad entry: the first level stands in.
  engine::Log::Warning("EX_LevelManager: playing the first entry of the level order instead of \"" +
                       Printable(order[position]) + "\"");
  return LoadEntry(order.front());
}

EX_LevelManager::LevelPtr EX_LevelManager::LoadPlayable(const std::vector<std::string>& order,
                                                        int index) {
  if (LevelPtr level = LoadEntryOrFirst(order, index)) return level;
  std::string failed = "entry \"" + Printable(order[static_cast<std::size_t>(index)]) + "\"";
  if (index != 0) failed += " and the first entry \"" + Printable(order.front()) + "\"";
  engine::Log::Error("EX_LevelManager: " + failed +
                     " of the level order failed to load; the built-in level plays");
  loadedLevelName = "built-in";
  return BuiltInLevel::Get();
}

// Entries are kept exactly as written, with spaces and empty ones included: "a,,b" gives "a", ""
// and "b", and "a," gives "a" and "".
std::vector<std::string> EX_LevelManager::SplitLevelOrder(std::string_view order) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  for (std::size_t comma = order.find(','); comma != std::string_view::npos;
       comma = order.find(',', start)) {
    entries.emplace_back(order.substr(start, comma - start));
    start = comma + 1;
  }
  entries.emplace_back(order.substr(start));
  return entries;
}

bool EX_LevelManager::IsSafeLevelName(std::string_view name) {
  // The length is given because the third character is a NUL, at which a view made from the bare
  // literal would end.
  static constexpr std::string_view kForbidden("/\\\0", 3);
  // Two dots are refused anywhere in the name, so "a..b" fails as well. The root path test also
  // catches a Windows drive prefix such as "C:x", which has no slash.
  return name.find_first_of(kForbidden) == std::string_view::npos &&
         name.find("..") == std::string_view::npos && !std::filesystem::path(name).has_root_path();
}

}  // namespace game
