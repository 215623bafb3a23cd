#include "game/ui/PopupText.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "game/character/WholeOrDecimalText.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/SceneContract.h"
#include "game/ui/FloatingText.h"

namespace game {

// How a text closes: after its timer, a rise (or a drift) and its fades, all with the id.
struct PopupText::Closing {
  // Seconds of the timer before the closing; 0 closes at once, without one.
  float delay = 0.0f;
  // Of the timer and the closing tweens; empty for none.
  std::string_view id = {};
  // The local y the text rises to.
  float riseTo = 0.0f;
  bool fadeSprite = false;
  // The damage text drifts to a random x and back to z 0 as it rises.
  bool drift = false;
  // Seconds between the end of the fade and the removal.
  float removeDelay = 0.0f;
};

namespace {

using engine::Tweens;

constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// Squared distance over the four channels below which a colour counts as pure green.
constexpr float kSameColour = 1e-10f;

engine::TweenHandle Tagged(engine::TweenHandle tween, std::string_view id) {
  return id.empty() ? tween : tween.SetId(id);
}

bool IsPureGreen(const glm::vec4& colour) {
  const glm::vec4 difference = colour - kGreen;
  return glm::dot(difference, difference) < kSameColour;
}

}  // namespace

void PopupText::Awake() {
  _rectTransform = gameObject().GetComponent<engine::RectTransform>();
  _incrementalText = gameObject().GetComponent<engine::TextLabel>();
  _spriteRenderer = gameObject().GetComponentInChildren<engine::Image>(true);
  if (!_parent) _parent = FloatingText::Root(gameObject()).transform();
}

void PopupText::SetLevelText(int index) {
  if (!HasText("SetLevelText")) return;
  Reset();
  if (_spriteRenderer) _spriteRenderer->SetAlpha(0.0f);
  _incrementalText->SetColour(kRed);
  Tweens::Complete(TweenIds::kIncScale);
  Pop(2.0f, 0.4f, TweenIds::kIncScale);
  Tweens::Complete(TweenIds::kIncremental);
  _incrementalText->SetText("-" + std::to_string(index) + " Year");
  static constexpr Closing kClosing{.delay = 0.2f, .id = TweenIds::kIncremental, .riseTo = 0.25f};
  CloseAfterDelay(kClosing);
}

void PopupText::SetMoneyText(float index) {
  if (!HasText("SetMoneyText")) return;
  Reset();
  if (_spriteRenderer) _spriteRenderer->SetAlpha(1.0f);
  _incrementalText->SetText(WholeOrDecimalText::Format(index));
  static constexpr Closing kClosing{
      .delay = 0.5f, .id = TweenIds::kIncremental, .riseTo = 2.0f, .fadeSprite = true};
  CloseAfterDelay(kClosing);
}

void PopupText::SetMoneyText(float index, const glm::vec4& color, float fontSize,
                             const engine::Sprite& icon) {
  if (!HasText("SetMoneyText")) return;
  Reset();
  _incrementalText->SetColour(color);
  _incrementalText->SetFontSize(fontSize);
  ShowIcon(icon);
  Pop(1.5f, 0.3f, TweenIds::kIncScale);
  _incrementalText->SetText(WholeOrDecimalText::Format(index));
  static constexpr Closing kClosing{
      .delay = 1.0f, .id = TweenIds::kIncremental, .riseTo = 0.25f, .fadeSprite = true};
  CloseAfterDelay(kClosing);
}

void PopupText::SetMoneyTextCarve(float index, const glm::vec4& color, float fontSize,
                                  const engine::Sprite& icon, float spriteSize) {
  if (!HasText("SetMoneyTextCarve")) return;
  Reset();
  _incrementalText->SetColour(color);
  _incrementalText->SetFontSize(fontSize);
  ShowIcon(icon);
  if (_spriteRenderer) _spriteRenderer->transform().SetLocalScale(glm::vec3(spriteSize));
  Pop(1.2f, 0.2f, TweenIds::kIncScale);
  _incrementalText->SetText(WholeOrDecimalText::Format(index));
  static constexpr Closing kClosing{
      .id = TweenIds::kIncremental, .riseTo = 3.0f, .fadeSprite = true};
  CloseAfterDelay(kClosing);
}

void PopupText::SetText(std::string_view text) {
  if (!_incrementalText) return;
  _incrementalText->SetColour(kGreen);
  Reset();
  Pop(1.5f, 0.3f);
  _incrementalText->SetText(text);
  static constexpr Closing kClosing{.delay = 1.0f, .riseTo = 1.0f};
  CloseAfterDelay(kClosing);
}

void PopupText::SetDamageText(float damage, const glm::vec4& color, float fontSize) {
  if (!_incrementalText) return;
  _incrementalText->SetColour(color);
  _rectTransform->SetSizeDelta({0.5f, 0.5f});
  Reset();
  _incrementalText->SetFontSize(fontSize);
  Pop(1.5f, 0.3f);
  _incrementalText->SetText(IsPureGreen(color) ? "+" + WholeOrDecimalText::Format(damage)
                                               : WholeOrDecimalText::Format(-damage));
  static constexpr Closing kClosing{.delay = 0.1f, .riseTo = 2.0f, .drift = true};
  CloseAfterDelay(kClosing);
}

void PopupText::SetEvolveText() {
  if (!HasText("SetEvolveText")) return;
  Pop(1.2f, 0.2f);
  static constexpr Closing kClosing{
      .delay = 0.4f, .riseTo = 0.2f, .fadeSprite = true, .removeDelay = 0.1f};
  CloseAfterDelay(kClosing);
}

bool PopupText::HasText(std::string_view operation) const {
  if (_incrementalText) return true;
  engine::Log::Error("[PopupText] " + std::string(operation) + " on '" + gameObject().name() +
                     "', which has no text label");
  return false;
}

void PopupText::Reset() {
  glm::vec3 position = transform().localPosition();
  position.y = kResetY;
  transform().SetLocalPosition(position);
  _incrementalText->SetAlpha(1.0f);
}

void PopupText::Pop(float scale, float seconds, std::string_view id) {
  transform().SetLocalScale(glm::vec3(1.0f));
  // Two yoyo loops come back to the start, so a completed pop ends at full size too.
  Tagged(Tweens::Scale(transform(), scale, seconds).SetLoops(2, engine::LoopType::Yoyo), id);
}

void PopupText::ShowIcon(const engine::Sprite& icon) {
  if (!_spriteRenderer) return;
  _spriteRenderer->SetSprite(icon);
  _spriteRenderer->SetAlpha(1.0f);
}

void PopupText::CloseAfterDelay(const Closing& closing) {
  if (closing.delay <= 0.0f) {
    Close(closing);
    return;
  }
  // The timer belongs to this text, so it never calls a text that has gone.
  EX_TimeManager::Timer(
      closing.delay, [this, &closing] { Close(closing); }, closing.id)
      .SetTarget(*this);
}

void PopupText::Close(const Closing& closing) {
  if (!_incrementalText) return;
  engine::Transform& moved = transform();
  if (closing.drift) {
    const float x = engine::Random::Range(-kDamageDrift, kDamageDrift);
    Tweens::LocalMove(moved, {x, closing.riseTo, 0.0f}, kMoveSeconds);
  } else {
    Tagged(Tweens::LocalMoveY(moved, closing.riseTo, kMoveSeconds), closing.id);
  }
  if (closing.fadeSprite && _spriteRenderer) {
    Tagged(FloatingText::Fade(*_spriteRenderer), closing.id);
  }
  Tagged(FloatingText::Fade(*_incrementalText), closing.id).OnComplete([this, &closing] {
    RemoveWhenDone(closing.removeDelay);
  });
}

void PopupText::RemoveWhenDone(float delay) {
  // A later operation's timer or fade still runs: that one removes the text when it ends.
  if (Tweens::IsTweening(*this) || (_incrementalText && Tweens::IsTweening(*_incrementalText))) {
    return;
  }
  engine::GameObject& root = _parent ? _parent->gameObject() : gameObject();
  root.scene().Destroy(root, delay);
}

}  // namespace game
