#include "game/ui/StageUIManager.h"

#include "game/core/EventManager.h"

namespace game {

void StageUIManager::OnEnable() {
  EventManager::OnStageAdvanced.Add<&StageUIManager::NextStage>(*this);
  EventManager::OnLastStageDone.Add<&StageUIManager::Finish>(*this);
}

void StageUIManager::OnDisable() {
  EventManager::OnStageAdvanced.Remove<&StageUIManager::NextStage>(*this);
  EventManager::OnLastStageDone.Remove<&StageUIManager::Finish>(*this);
}

void StageUIManager::NextStage() {
}

void StageUIManager::Finish() {
}

}  // namespace game
