/*
 * Keeps a row of markers in step with the level's stages. StartStageUIManager builds the row from
 * the game manager's stage count and paints it to match the current index; from then on the two
 * EventManager events drive NextStage and Finish, which only repaint markers through Show. Both do
 * nothing while stageInds is empty, so an event arriving before the row is built has no effect.
 */
#include "game/ui/StageUIManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"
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

void StageUIManager::StartStageUIManager(engine::RectTransform& parent) {
  // Comes before the checks, so an early return leaves no row rather than an outdated one.
  ClearRow();
  const EX_GameManager* game = EX_GameManager::Instance();
  if (game == nullptr || game->stageCount < 1) return;
  if (stageIndicatorPrefab == nullptr) {
    engine::Log::Error("[StageUIManager] no stage marker template: the stage row stays empty");
    return;
  }
  stageCount = game->stageCount;
  const engine::UiBuilder place(parent.transform());
  engine::RectTransform& holder = place.Element("StageIndicator", {.size = glm::vec2(0.0f)});
  // The scale sits on the holder, so positions below stay in unscaled row units: five markers lie
  // at 0 to 120, and the row shifts left by 60.
  holder.transform().SetLocalScale(glm::vec3(rowScale));
  row = place.Under(holder.transform()).Element("StageRow", {.size = glm::vec2(0.0f)});
  for (int stage = 1; stage <= stageCount; ++stage) AddMarker(stage);
  // Markers kMarkerSpacing apart span kMarkerSpacing * (stageCount - 1).
  row->SetAnchoredPosition(
      {row->anchoredPosition().x - kMarkerSpacing * 0.5f * static_cast<float>(stageCount - 1),
       row->anchoredPosition().y});
  // A row built again during the level picks up where the stages are.
  stageNumber = std::clamp(game->currentStageIndex, 0, stageCount - 1);
  for (int done = 0; done < stageNumber; ++done) Show(done, completedSprite, completedColor);
  Show(stageNumber, currentSprite, currentColor);
}

void StageUIManager::NextStage() {
  // With five markers a call at stageNumber 4 stops here; completing the last marker is left to
  // Finish.
  if (stageNumber + 1 >= static_cast<int>(stageInds.size())) return;
  Show(stageNumber, completedSprite, completedColor);
  Show(stageNumber + 1, currentSprite, currentColor);
  ++stageNumber;
}

void StageUIManager::Finish() {
  if (stageInds.empty()) return;
  Show(static_cast<int>(stageInds.size()) - 1, completedSprite, completedColor);
}

void StageUIManager::ClearRow() {
  if (row) {
    // The holder was created together with the row, so destroying the row alone would leave an
    // empty element behind.
    if (engine::Transform* holder = row->transform().parent()) {
      gameObject().scene().Destroy(holder->gameObject());
    }
  }
  row = nullptr;
  stageInds.clear();
  stageCount = 0;
  stageNumber = 0;
}

void StageUIManager::AddMarker(int stage) {
  engine::GameObject& marker =
      gameObject().scene().Instantiate(*stageIndicatorPrefab, &row->transform());
  if (auto* rect = marker.GetComponent<engine::RectTransform>()) {
    // Added to the template's own position: stage 3 lands 60 to the right of stage 1.
    rect->SetAnchoredPosition(rect->anchoredPosition() +
                              glm::vec2(kMarkerSpacing * static_cast<float>(stage - 1), 0.0f));
  }
  const auto& children = marker.transform().children();
  if (!children.empty()) {
    if (auto* number = children.front()->gameObject().GetComponent<engine::TextLabel>()) {
      number->SetText(std::to_string(stage));
    }
  }
  stageInds.emplace_back(marker);
}

// The index is not checked here; callers must keep it within stageInds.
void StageUIManager::Show(int index, const engine::Sprite& sprite, const glm::vec4& colour) {
  engine::GameObject* marker = stageInds[static_cast<std::size_t>(index)];
  if (marker == nullptr) return;
  if (auto* image = marker->GetComponent<engine::Image>()) {
    image->SetSprite(sprite);
    image->SetColour(colour);
  }
}

}  // namespace game
