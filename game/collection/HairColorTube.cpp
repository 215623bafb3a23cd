#include "game/collection/HairColorTube.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/SceneContract.h"

namespace game {

namespace {

// The end of a cap's flight: it shrinks away, then goes. Bound to the cap alone, so nothing of
// the tube is needed by then.
void ShrinkAway(engine::Transform& cap) {
  engine::Tweens::Scale(cap, HairColorTube::kCapShrunkScale, HairColorTube::kCapShrinkSeconds)
      .OnComplete([&cap] { engine::Object::Destroy(&cap.gameObject()); });
}

}  // namespace

void HairColorTube::Awake() {
  _skinnedMeshRenderer = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
}

void HairColorTube::Start() {
  ShowFill();
}

void HairColorTube::Update() {
  if (_completed) return;
  ShowFill();
  if (_blendShapeWeight < kFull) return;
  _completed = true;
  PopCap();
}

void HairColorTube::IncreaseBlendShapeWeight(float weight, float atLeast) {
  if (!std::isfinite(weight)) weight = 0.0f;
  const engine::TweenSelector fill(TweenIds::kBlendShapeTube, GetInstanceID());
  engine::Tweens::Finish(fill);
  const float target = std::max(_blendShapeWeight + weight, atLeast);
  engine::Tweens::To([this] { return _blendShapeWeight; },
                     [this](float value) { _blendShapeWeight = value; }, target, kFillSeconds)
      .SetId(TweenIds::kBlendShapeTube, GetInstanceID())
      .SetTarget(*this);
}

void HairColorTube::ShowFill() {
  if (!_skinnedMeshRenderer || _skinnedMeshRenderer->blendShapeCount() == 0) return;
  _skinnedMeshRenderer->SetBlendShapeWeight(0, std::min(_blendShapeWeight, kFull));
}

void HairColorTube::PopCap() {
  if (!_cap) return;
  engine::Transform& cap = *_cap;
  cap.SetParent(nullptr);
  // Drawn one after the other: the order of a call's arguments is not fixed.
  const float sideways = engine::Random::Range(-kCapSpread, kCapSpread);
  const float along = engine::Random::Range(-kCapSpread, kCapSpread);
  const glm::vec3 end = cap.position() + glm::vec3(sideways, kCapRise, along);
  engine::Tweens::Jump(cap, end, kCapHopHeight, 1, kCapFlightSeconds).OnComplete([&cap] {
    ShrinkAway(cap);
  });
}

}  // namespace game
