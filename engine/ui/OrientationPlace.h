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

  void Start() override;
  void Update() override;

 private:
  void Apply(bool landscapeScreen);

  bool m_applied = false;
  bool m_landscape = false;
};

}  // namespace engine
