#pragma once

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Singleton.h"

namespace game {

// The generic level manager: a list of loaded levels of type TLevel (a kind of Level) with
// index-based operations over it. TBase is the concrete manager. Levels are shared, read-only
// assets; a null entry is a level that could not be loaded.
template <class TBase, class TLevel>
class LevelManager : public Singleton<TBase> {
 public:
  using LevelPtr = std::shared_ptr<const TLevel>;

  // The loaded levels, indexable.
  std::vector<LevelPtr> levels;

  // Makes levels[index] the current level and returns it; outside the list it logs the error
  // "Invalid Level Index", returns null and keeps the current level.
  virtual LevelPtr LoadLevel(int index);
  // Entries in levels.
  int LevelCount() const { return static_cast<int>(levels.size()); }
  // LoadLevel of a random index in [0, LevelCount()), from the shared generator.
  LevelPtr LoadRandomLevel() { return LoadLevel(engine::Random::Range(0, LevelCount())); }
  // LoadLevel of the current index again.
  LevelPtr RestartLevel() { return LoadLevel(_currentLevelIndex); }
  // LoadLevel of the next index; after the last one the warning "End Of Level Count" and
  // index 0.
  LevelPtr NextLevel();
  // The level last loaded by LoadLevel; null, with the error "Level is null", when none is.
  LevelPtr CurrentLevel() const;
  // The index of the current level in levels.
  int CurrentLevelIndex() const { return _currentLevelIndex; }

 protected:
  LevelPtr _currentLevel;
  int _currentLevelIndex = 0;
};

template <class TBase, class TLevel>
auto LevelManager<TBase, TLevel>::LoadLevel(int index) -> LevelPtr {
  if (index < 0 || index >= LevelCount()) {
    engine::Log::Error("Invalid Level Index");
    return nullptr;
  }
  _currentLevelIndex = index;
  _currentLevel = levels[static_cast<std::size_t>(index)];
  return _currentLevel;
}

template <class TBase, class TLevel>
auto LevelManager<TBase, TLevel>::NextLevel() -> LevelPtr {
  if (_currentLevelIndex < LevelCount() - 1) return LoadLevel(_currentLevelIndex + 1);
  engine::Log::Warning("End Of Level Count");
  return LoadLevel(0);
}

template <class TBase, class TLevel>
auto LevelManager<TBase, TLevel>::CurrentLevel() const -> LevelPtr {
  if (_currentLevel == nullptr) engine::Log::Error("Level is null");
  return _currentLevel;
}

}  // namespace game
