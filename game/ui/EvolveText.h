#pragma once

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace game {

// The floating text of a strand's evolution ("+5"): opaque for a moment, then it rises and
// fades, and its floating text goes with it (the template instance it belongs to, never the
// player it floats over): back to the object pool when the pool made it, for good otherwise.
// Shown per evolution at a phase station, a few at a time.
class EvolveText : public engine::Behaviour {
 public:
  // Seconds it stays opaque, then the world units it rises while it fades.
  static constexpr float kHoldSeconds = 0.2f;
  static constexpr float kRise = 2.0f;
  // Texts the pool should make up front: a station's hand-outs come every half second and a
  // text lasts 1.2 s, so a few are up at a time.
  static constexpr int kPoolSize = 6;

  // Picks one of two closing sequences that look the same. Set in the scene.
  bool money = false;
  // Found on its own object at creation; the icon is the first image among itself and its
  // children, and may be absent.
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::TextLabel> _text;
  engine::Ref<engine::Image> _spriteRenderer;

  // The template: a bold, outlined world text turned to the camera, this behaviour on the
  // child that carries the text. Scene build time: it allocates.
  static std::shared_ptr<const engine::Prefab> MakeTemplate();

  // Finds its text, rectangle and icon, and takes its resting place.
  void Awake() override;
  // Each showing: opaque at its resting place, then its hold, rise and fade; without a text
  // label it logs an error and goes at once.
  void OnEnable() override;
  // A showing cut short (parked or removed early) leaves none of its tweens running.
  void OnDisable() override;

  // Writes the text, and its colour in the second form.
  void SetText(std::string_view text);
  void SetText(std::string_view text, const glm::vec4& color);

 private:
  void RiseAndFade();
  void Remove();

  // How it looks at rest, taken at creation: each showing starts from it.
  glm::vec3 m_restingPlace{0.0f};
  float m_textAlpha = 1.0f;
  float m_iconAlpha = 1.0f;
};

}  // namespace game
