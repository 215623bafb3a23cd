/*
 * Supplies the look StageUIManager draws its row with. Apply hands over BuildMarker as the marker
 * template and sets the sprites, tints and scale. The row reads the template and scale while it is
 * being built, so Apply has to run before StartStageUIManager.
 */
#include "game/ui/StageIndicatorLook.h"

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/StageUIManager.h"

namespace game {

namespace {

using Shape = engine::SpriteFactory::Shape;

// Baked into the template, because StageUIManager has no tint field for a stage still to come.
constexpr glm::vec4 kToCome{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 kCurrent{1.0f, 0.6f, 0.12f, 1.0f};
constexpr glm::vec4 kCompleted{0.25f, 0.8f, 0.42f, 1.0f};
constexpr glm::vec4 kNumber{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kNumberOutline{0.08f, 0.08f, 0.16f, 0.9f};
constexpr float kNumberSize = 15.0f;

engine::GameObject& BuildMarker(engine::Scene& scene) {
  const engine::UiBuilder roots(scene);
  engine::Image& disc =
      roots.Image("StageMarker", {.size = glm::vec2(StageIndicatorLook::kMarkerSize)},
                  {.shape = Shape::Circle, .colour = kToCome, .raycastTarget = false});
  // AddMarker looks for the label in the marker's first child, so nothing may be placed under the
  // disc before it.
  engine::TextLabel& number =
      roots.Under(disc.transform())
          .Text("Number", {.size = glm::vec2(StageIndicatorLook::kMarkerSize)}, "",
                {.fontSize = kNumberSize, .colour = kNumber});
  number.SetOutline(kNumberOutline, kNumberSize * 0.08f);
  return disc.gameObject();
}

}  // namespace

void StageIndicatorLook::Apply(StageUIManager& indicator) {
  indicator.stageIndicatorPrefab =
      std::make_shared<const engine::Prefab>("StageMarker", BuildMarker);
  // Without a UI system the sprites keep what they held; the rest is set regardless.
  if (engine::UiSystem* ui = engine::UiSystem::current()) {
    const engine::Sprite& disc = ui->sprites().Get(Shape::Circle);
    indicator.currentSprite = disc;
    indicator.completedSprite = disc;
  }
  indicator.currentColor = kCurrent;
  indicator.completedColor = kCompleted;
  indicator.rowScale = kRowScale;
}

}  // namespace game
