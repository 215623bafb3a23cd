#pragma once

#include <cstdint>

#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Haptics.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/EventManager.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/SceneContract.h"
#include "game/core/Singleton.h"

namespace game {

// The generic game manager: the game state of one level and the base steps of winning and
// losing. T is the concrete manager. Its per-frame hook is Behaviour's empty one.
template <class T>
class GameManager : public Singleton<T> {
 public:
  // The game state; a level starts in Pause, and Win and Lose are final for the level.
  enum class STATE : std::int32_t { Play = 0, Pause = 1, Lose = 2, Win = 3 };

  STATE state = STATE::Pause;

  // Before the first frame: the screens show the level number (OnLevelReady).
  void Start() override;
  // Nothing in the base.
  virtual void Perfect() {}
  // "level" := this load's number + 1 (held at the largest int), Win, the success haptic,
  // then OnLevelWon: the screens show the confetti and the level-complete panel with 3 stars.
  // Checks nothing: the concrete manager guards it.
  virtual void Win();
  // Lose, the failure haptic, then OnLevelLost: the game-over panel; "level" is kept. Checks
  // nothing either.
  virtual void Lose();

 protected:
  // This load's 0-based level number; 0 once the level manager is gone at quit.
  static int CurrentLevelNumber();
  // The same counted from 1, as the screens show it and analytics report it; held at the
  // largest int.
  static int ShownLevelNumber() { return SaturatingAdd(CurrentLevelNumber(), 1); }
};

template <class T>
void GameManager<T>::Start() {
  EventManager::OnLevelReady.Invoke();
}

template <class T>
void GameManager<T>::Win() {
  engine::PlayerPrefs::SetInt(PrefKeys::kLevel, SaturatingAdd(CurrentLevelNumber(), 1));
  state = STATE::Win;
  engine::Haptics::Play(engine::HapticPreset::Success);
  EventManager::OnLevelWon.Invoke();
}

template <class T>
void GameManager<T>::Lose() {
  state = STATE::Lose;
  engine::Haptics::Play(engine::HapticPreset::Failure);
  EventManager::OnLevelLost.Invoke();
}

template <class T>
int GameManager<T>::CurrentLevelNumber() {
  const EX_LevelManager* levels = EX_LevelManager::Instance();
  return levels != nullptr ? levels->currentLevelNumber : 0;
}

}  // namespace game
