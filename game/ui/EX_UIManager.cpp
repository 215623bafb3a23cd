/*
 * Ties the shared UIManager screens to this game's level events, stage row and run progress. The
 * level events reach it only between OnEnable and OnDisable, while Update feeds the progress bar
 * from the player's position during play. Most button handlers pass straight to the base class.
 */
#include "game/ui/EX_UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PlayerScene.h"
#include "game/ui/StageUIManager.h"

namespace game {

namespace {

constexpr int kWonStars = 3;

}  // namespace

// Each Add here needs its matching Remove in OnDisable, or a disabled manager would still be
// called.
void EX_UIManager::OnEnable() {
  EventManager::OnLevelReady.Add<&EX_UIManager::SetLevelNumber>(*this);
  EventManager::OnLevelWon.Add<&EX_UIManager::ShowLevelWon>(*this);
  EventManager::OnLevelLost.Add<&EX_UIManager::ShowGameOverPanel>(*this);
}

void EX_UIManager::OnDisable() {
  EventManager::OnLevelReady.Remove<&EX_UIManager::SetLevelNumber>(*this);
  EventManager::OnLevelWon.Remove<&EX_UIManager::ShowLevelWon>(*this);
  EventManager::OnLevelLost.Remove<&EX_UIManager::ShowGameOverPanel>(*this);
}

void EX_UIManager::Start() {
  UIManager::Start();
  const EX_GameManager* manager = EX_GameManager::Instance();
  StageUIManager* stages = StageUIManager::Instance();
  // A single stage needs no row, so the row is started only for two or more, and only when both
  // the stage manager and the row exist.
  if (manager != nullptr && manager->stageCount > 1 && stages != nullptr && stageRow) {
    stages->StartStageUIManager(*stageRow);
  }
}

void EX_UIManager::Update() {
  UIManager::Update();
  UpdateProgress();
}

void EX_UIManager::NextLevelButton() {
  UIManager::NextLevelButton();
}

// Reviving runs the base class's revive and then its replay, in that order.
void EX_UIManager::ReviveButton() {
  UIManager::ReviveButton();
  UIManager::ReplayButton();
}

void EX_UIManager::ReplayButton() {
  UIManager::ReplayButton();
}

void EX_UIManager::PlayButton() {
  UIManager::PlayButton();
  // The in-play screen repeats the start screen's level label: it shows once play starts.
  if (playUi) playUi->SetActive(true);
}

void EX_UIManager::ShowLevelWon() {
  ConfettiEnable();
  ShowLevelCompletePanel(kWonStars);
}

void EX_UIManager::UpdateProgress() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager == nullptr || !manager->player || manager->state != EX_GameManager::STATE::Play) {
    return;
  }
  // Looked up once: the level is built before play starts.
  if (!m_finishSought) {
    // Set before the search, so a level without a finish is searched once and not every frame; the
    // bar is then left alone.
    m_finishSought = true;
    if (engine::GameObject* finish = gameObject().scene().FindWithTag(Tags::kFinish)) {
      m_finish = *finish;
    }
  }
  if (!m_finish) return;
  // Both distances are taken from the start line: with a start at 2, a player at 12 and a finish
  // at 42, the bar gets 10 of 40.
  const float start = PlayerScene::kStartZ;
  UpdateProgressBar(manager->player->transform().position().z - start,
                    m_finish->transform().position().z - start);
}

}  // namespace game
