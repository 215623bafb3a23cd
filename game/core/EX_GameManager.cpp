#include "game/core/EX_GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"

namespace game {

void EX_GameManager::Start() {
  engine::Analytics::LevelStarted(ShownLevelNumber());
  GameManager::Start();
  if (Banner) Banner->SetActive(false);
}

void EX_GameManager::StartGame() {
  EventManager::OnGameStart.Invoke();
  state = STATE::Play;
  EventManager::OnPlayStarted.Invoke();
}

void EX_GameManager::Win() {
  if (IsOver()) return;
  engine::Analytics::LevelCompleted(ShownLevelNumber());
  GameManager::Win();
}

void EX_GameManager::Lose() {
  if (IsOver()) return;
  engine::Analytics::LevelFailed(ShownLevelNumber());
  GameManager::Lose();
}

void EX_GameManager::NextStage() {
  if (currentStageIndex + 1 < stageCount) {
    ++currentStageIndex;
    EventManager::OnStageAdvanced.Invoke();
    return;
  }
  EventManager::OnLastStageDone.Invoke();
  Win();
}

void EX_GameManager::Finish() {
  if (!_DressEvolveFillbar) return;
  if (engine::Transform* bar = _DressEvolveFillbar->transform().parent()) {
    bar->gameObject().SetActive(false);
  }
}

void EX_GameManager::CharacterRagdoll(engine::Transform& root) {
  SetRagdoll(root, true);
}

void EX_GameManager::CharacterUnRagdoll(engine::Transform& root) {
  SetRagdoll(root, false);
}

void EX_GameManager::SetRagdoll(engine::Transform& root, bool loose) {
  engine::GameObject& character = root.gameObject();
  for (engine::Rigidbody* body : character.GetComponentsInChildren<engine::Rigidbody>()) {
    body->SetIsKinematic(!loose);
  }
  if (auto* animator = character.GetComponent<engine::Animator>()) animator->SetEnabled(!loose);
  // The root's own body carries the character: it stays put while the limbs fall.
  if (auto* rootBody = character.GetComponent<engine::Rigidbody>()) rootBody->SetIsKinematic(loose);
}

}  // namespace game
