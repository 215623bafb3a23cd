#pragma once

#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLabel.h"

namespace game {

// A general floating text for scene content: level, money, damage, plain and evolve texts,
// each popping, rising and fading on its own timing, after which the floating text goes.
// Calling an operation while an earlier one runs starts the new tweens beside the old ones;
// the text goes when the last one has faded. The level and money texts share the tween ids
// "incScale" (their pops) and "incremental" (their timers and closings) with every other
// instance, and a level text completes both first, so earlier texts close at once.
class PopupText : public engine::Behaviour {
 public:
  // Seconds of each closing move; world units either way a damage text drifts.
  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kDamageDrift = 2.0f;
  // The local y every reset puts the text at.
  static constexpr float kResetY = 0.1f;

  // The floating text's root, removed when the text is done; the template instance's root
  // (see FloatingText::Root) unless the scene sets it.
  engine::Ref<engine::Transform> _parent;
  // Found on its own object at creation: the rectangle and the text (which may be absent).
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::TextLabel> _incrementalText;
  // The icon: the first image among its object and the children, found at creation.
  engine::Ref<engine::Image> _spriteRenderer;

  // Finds its parts.
  void Awake() override;

  // "-<index> Year" in red, popping to twice its size; rises to y 0.25 while fading.
  void SetLevelText(int index);
  // The amount over its icon; after 0.5 s it rises to y 2 while both fade.
  void SetMoneyText(float index);
  // The amount in a colour and size over the given icon, popping to 1.5; after 1 s it rises
  // to y 0.25 while both fade.
  void SetMoneyText(float index, const glm::vec4& color, float fontSize,
                    const engine::Sprite& icon);
  // The same with the icon scaled to spriteSize, popping to 1.2 and rising to y 3 at once.
  void SetMoneyTextCarve(float index, const glm::vec4& color, float fontSize,
                         const engine::Sprite& icon, float spriteSize);
  // The text in green, popping to 1.5; after 1 s it rises to y 1 while fading. Nothing without
  // a text label.
  void SetText(std::string_view text);
  // "+<damage>" when color is pure green, otherwise the negated damage, in a 0.5 x 0.5
  // rectangle; after 0.1 s it drifts up to y 2 and sideways while fading. Nothing without a
  // text label.
  void SetDamageText(float damage, const glm::vec4& color, float fontSize);
  // Pops the text as it is to 1.2; after 0.4 s it rises to y 0.2 while both fade, and goes
  // 0.1 s after the fade.
  void SetEvolveText();

 private:
  struct Closing;

  // Logs an error naming the operation when there is no text label to show.
  bool HasText(std::string_view operation) const;
  // Local y to kResetY and the text opaque.
  void Reset();
  // Scale to scale on every axis over seconds and back to 1 over as long.
  void Pop(float scale, float seconds, std::string_view id = {});
  void ShowIcon(const engine::Sprite& icon);
  void CloseAfterDelay(const Closing& closing);
  void Close(const Closing& closing);
  void RemoveWhenDone(float delay);
};

}  // namespace game
