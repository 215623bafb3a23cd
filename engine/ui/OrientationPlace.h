#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiBuilder.h"

namespace engine {

// Keeps its element at one place on a portrait screen and at another on a landscape one
// (wider than high), following the screen as it turns or the window is resized. The element
// needs a RectTransform; the place is applied before the first frame is laid out.
class OrientationPlace final : public Behaviour {
 public:
  UiPlace portrait;
  UiPlace landscape;
  // The element's scale in each orientation, for a row that fits one screen's width only.
  float portraitScale = 1.0f;
  float landscapeScale = 1.0f;

  void Start() override;
  void Update() override;

 private:
  void Apply(bool landscapeScreen);

  bool m_applied = false;
  bool m_landscape = false;
};

}  // namespace engine
