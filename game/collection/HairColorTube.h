#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

// The tube of hair colour set into a finish wall: it fills as its wall takes damage, shown by
// blend shape 0 of its mesh, and once full its cap pops off, flies up and vanishes. The wall
// drives it through IncreaseBlendShapeWeight.
class HairColorTube : public engine::Behaviour {
 public:
  // The fill of a full tube, and the most the mesh shows.
  static constexpr float kFull = 100.0f;
  // Seconds a fill takes to reach its new level.
  static constexpr float kFillSeconds = 0.5f;
  // The cap's flight: up to this far sideways and along the road (either way), this far up, in
  // one hop this high, over these seconds; then it shrinks to this scale and is destroyed.
  static constexpr float kCapSpread = 2.0f;
  static constexpr float kCapRise = 10.0f;
  static constexpr float kCapHopHeight = 2.0f;
  static constexpr float kCapFlightSeconds = 1.0f;
  static constexpr float kCapShrinkSeconds = 0.5f;
  static constexpr float kCapShrunkScale = 0.001f;

  // The tube's cap. Set in the scene.
  engine::Ref<engine::Transform> _cap;
  // The tube's mesh, taken at creation from this object; blend shape 0 is the fill (0 empty,
  // 100 full).
  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
  // The fill; it may run past kFull, the mesh shows at most kFull.
  float _blendShapeWeight = 0.0f;
  // Set once the fill has reached kFull: the cap is off and the tube stops following the fill.
  bool _completed = false;

  // Takes the mesh.
  void Awake() override;
  // Shows the fill it starts with.
  void Start() override;
  // Until completed: the mesh follows the fill, and a full tube pops its cap.
  void Update() override;

  // Adds weight to the fill over kFillSeconds, starting from the end of the previous fill (which
  // jumps there at once), so hits in quick succession lose nothing. A weight that is no finite
  // number adds nothing. The fill ends at atLeast or above: a wall's breaking hit asks for
  // kFull, so that rounding in the shares of its earlier hits cannot leave a broken wall's tube
  // just short of full. Allocates nothing.
  void IncreaseBlendShapeWeight(float weight, float atLeast = 0.0f);

 private:
  void ShowFill();
  // The cap leaves for the scene root and flies off; from then on it looks after itself, so
  // it goes even when the tube or its wall is switched off or destroyed.
  void PopCap();
};

}  // namespace game
