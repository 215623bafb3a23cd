#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/Singleton.h"

namespace game {

// The stage indicator: a centred row of numbered markers, one per stage of the level, that
// shows the finished stages and the current one as the game manager advances the stages.
class StageUIManager : public Singleton<StageUIManager> {
 public:
  // Anchored x between neighbouring markers, in the row's units.
  static constexpr float kMarkerSpacing = 30.0f;

  // Markers of the row: the game manager's stageCount when the row was built.
  int stageCount = 0;
  // One marker: a screen element with an image whose first child carries a text label; its
  // own picture and tint are those of a stage still to come. Set in the scene.
  std::shared_ptr<const engine::Prefab> stageIndicatorPrefab;
  // Pictures of a finished and of the current stage, and their tints. Set in the scene.
  engine::Sprite completedSprite;
  engine::Sprite currentSprite;
  glm::vec4 completedColor{1.0f};
  glm::vec4 currentColor{1.0f};
  // Scale of the row in the place it is given, so markers drawn in the row's small units read
  // on the screen. Set in the scene.
  float rowScale = 1.0f;
  // Index of the current marker.
  int stageNumber = 0;
  // The markers, in stage order.
  std::vector<engine::Ref<engine::GameObject>> stageInds;
  // The element the markers are children of; its anchored x centres them.
  engine::Ref<engine::RectTransform> row;

  // Follows the stages' progress.
  void OnEnable() override;
  void OnDisable() override;

  // Builds the row at the centre of parent, one marker per stage of the game manager, after
  // removing a row built before. The markers up to the game manager's current stage show as
  // finished, that stage as current. Nothing with no stages or no marker template. Allocates.
  void StartStageUIManager(engine::RectTransform& parent);
  // The current marker shows as finished, the next one as current; nothing past the last.
  void NextStage();
  // The last marker shows as finished.
  void Finish();

 private:
  void ClearRow();
  void AddMarker(int stage);
  void Show(int index, const engine::Sprite& sprite, const glm::vec4& colour);
};

}  // namespace game
