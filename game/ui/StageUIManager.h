#pragma once

#include "game/core/Singleton.h"

namespace game {

// The stage indicator: a row of numbered markers that follows the level's stages.
class StageUIManager : public Singleton<StageUIManager> {
 public:
  // Subscribes to the stages' progress.
  void OnEnable() override;
  void OnDisable() override;

  // Marks the current stage done and highlights the next one.
  void NextStage();
  // Marks the last stage done.
  void Finish();
};

}  // namespace game
