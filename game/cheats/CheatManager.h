#pragma once

#include "game/core/Singleton.h"

namespace game {

// The hidden cheat panel for testers and its tap areas.
class CheatManager : public Singleton<CheatManager> {
 public:
  // Subscribes to the start of play.
  void OnEnable() override;
  void OnDisable() override;

  // Hides the tap areas when play starts.
  void CloseCheatButtons();
};

}  // namespace game
