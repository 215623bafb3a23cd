#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// The look of the control the keyboard or gamepad has chosen: a soft warm-white glow around its
// face that breathes, drawn just under the face so it reads as a rim. It is the control's
// selection mark, so it shows only while the control is the shown choice, and it keeps to the
// face's place and scale as they change (a face placed by the window's orientation, one that
// pulses).
class SelectionGlow : public engine::Behaviour {
 public:
  // Canvas units the glow stands out beyond the face on each side.
  static constexpr float kRim = 22.0f;
  // The breath: the glow's scale over the face's swings up to this, and back, in this time.
  static constexpr float kBreathScale = 1.04f;
  static constexpr float kBreathSeconds = 0.9f;

  // Gives every button under root, inactive ones included, a glow around its target graphic.
  // A button laid over an earlier one in the same place (a cover that refuses a purchase over
  // the card it covers) shows that one's glow, which lies under both.
  static void AddTo(engine::Transform& root);

  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  static SelectionGlow& Add(engine::Button& button, engine::RectTransform& face);
  // Whether it is the glow of a face in the same place as this one, beside it.
  bool Surrounds(const engine::RectTransform& face) const;
  void Follow();

  engine::Ref<engine::RectTransform> m_face;
  engine::Ref<engine::RectTransform> m_rect;
};

}  // namespace game
