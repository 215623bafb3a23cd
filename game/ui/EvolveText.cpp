/*
 * Shows a short world-space text that holds, then rises and fades, and can be run again on the
 * same object. Awake records the resting position and alphas once; OnEnable restores them and
 * starts the hold timer, whose end starts the movement and the fades. The label's fade closes the
 * sequence by handing the instance back to its pool or destroying it. OnDisable kills whatever is
 * still running, so a parked text carries nothing into its next showing.
 */
#include "game/ui/EvolveText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/EX_TimeManager.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/PooledInstance.h"
#include "game/runner/LookAtCamera.h"
#include "game/ui/FloatingText.h"

namespace game {

namespace {

// Warm gold on a deep violet outline: reads over the track, the sky and the hair alike.
constexpr glm::vec4 kColour{1.0f, 0.86f, 0.22f, 1.0f};
constexpr glm::vec4 kOutline{0.22f, 0.05f, 0.3f, 1.0f};
// World units, readable from the chase camera at the default window size.
constexpr float kFontSize = 0.5f;
constexpr glm::vec2 kSize{2.0f, 0.7f};

}  // namespace

std::shared_ptr<const engine::Prefab> EvolveText::MakeTemplate() {
  return std::make_shared<const engine::Prefab>(
      "EvolveText", [](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("EvolveText");
        root.AddComponent<LookAtCamera>();
        engine::GameObject& text = root.CreateChild("Text");
        auto& label = text.AddComponent<engine::TextLabel>();
        label.SetFontSize(kFontSize);
        label.SetFontStyle(engine::FontStyle::Bold);
        label.SetColour(kColour);
        label.SetOutline(kOutline, kFontSize * 0.08f);
        label.SetWordWrap(false);
        label.rectTransform()->SetSizeDelta(kSize);
        text.AddComponent<EvolveText>();
        return root;
      });
}

void EvolveText::Awake() {
  _rectTransform = gameObject().GetComponent<engine::RectTransform>();
  _text = gameObject().GetComponent<engine::TextLabel>();
  _spriteRenderer = gameObject().GetComponentInChildren<engine::Image>(true);
  m_restingPlace = transform().localPosition();
  if (_text) m_textAlpha = _text->alpha();
  if (_spriteRenderer) m_iconAlpha = _spriteRenderer->alpha();
}

void EvolveText::OnEnable() {
  if (!_text) {
    engine::Log::Error("[EvolveText] '" + gameObject().name() + "' has no text label");
    Remove();
    return;
  }
  // A finished showing leaves the text kRise higher and at alpha 0, so position and alphas are put
  // back before the hold.
  transform().SetLocalPosition(m_restingPlace);
  _text->SetAlpha(m_textAlpha);
  if (_spriteRenderer) _spriteRenderer->SetAlpha(m_iconAlpha);
  // Targeted at this behaviour so that OnDisable's Kill(*this) also cancels a hold still waiting,
  // which could otherwise start the rise on a parked text.
  EX_TimeManager::Timer(kHoldSeconds, [this] { RiseAndFade(); }).SetTarget(*this);
}

void EvolveText::OnDisable() {
  engine::Tweens::Kill(*this);
  engine::Tweens::Kill(transform());
  if (_text) engine::Tweens::Kill(*_text);
  if (_spriteRenderer) engine::Tweens::Kill(*_spriteRenderer);
}

void EvolveText::SetText(std::string_view text) {
  if (_text) _text->SetText(text);
}

void EvolveText::SetText(std::string_view text, const glm::vec4& color) {
  SetText(text);
  if (_text) _text->SetColour(color);
}

void EvolveText::RiseAndFade() {
  if (_spriteRenderer) FloatingText::Fade(*_spriteRenderer);
  // Relative, so kRise is added to the resting height: from y = 1 the text ends at y = 3.
  engine::Tweens::LocalMoveY(transform(), kRise, FloatingText::kFadeSeconds).SetRelative();
  // Only the label's fade ends the showing; the rise and the icon's fade last just as long.
  FloatingText::Fade(*_text).OnComplete([this] { Remove(); });
}

void EvolveText::Remove() {
  engine::GameObject& root = FloatingText::Root(gameObject());
  if (const auto* mark = root.GetComponent<PooledInstance>()) {
    mark->owner().ReturnPooledObject(root);
  } else {
    gameObject().scene().Destroy(root);
  }
}

}  // namespace game
