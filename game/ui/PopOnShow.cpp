/*
 * Restarts the pop on each enable, killing the transform's older tweens first so none fights over
 * the scale.
 */
#include "game/ui/PopOnShow.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void PopOnShow::OnEnable() {
  engine::Tweens::Kill(transform());
  transform().SetLocalScale(glm::vec3(kStartScale));
  engine::Tweens::Scale(transform(), 1.0f, kSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace game
