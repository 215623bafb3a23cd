/*
 * Builds the evolve text's template and, once an instance starts, tweens it upward and schedules
 * its removal after the same time, so the rise fills its whole life.
 */
#include "game/ui/RisingText.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/runner/LookAtCamera.h"

namespace game {

std::shared_ptr<const engine::Prefab> RisingText::MakeTemplate() {
  return std::make_shared<const engine::Prefab>(
      "EvolveText", [](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& text = scene.CreateGameObject("EvolveText");
        text.AddComponent<LookAtCamera>();
        auto& label = text.AddComponent<engine::TextLabel>();
        label.SetFontSize(0.45f);
        label.SetFontStyle(engine::FontStyle::Bold);
        label.SetColour({1.0f, 0.9f, 0.3f, 1.0f});
        label.SetOutline({0.3f, 0.08f, 0.35f, 1.0f}, 0.04f);
        label.rectTransform()->SetSizeDelta({2.0f, 0.6f});
        text.AddComponent<RisingText>();
        return text;
      });
}

void RisingText::Start() {
  // The target is relative to the local y read here, so the text must be placed before Start runs:
  // from y 2 it rises to 2.8.
  engine::Tweens::LocalMoveY(transform(), transform().localPosition().y + kRise, kSeconds);
  gameObject().scene().Destroy(gameObject(), kSeconds);
}

}  // namespace game
