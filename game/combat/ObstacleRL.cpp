#include "game/combat/ObstacleRL.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& model, bool shown) {
  if (model) model->SetActive(shown);
}

}  // namespace

void ObstacleRL::Start() {
  SelectedObstacle = Wall ? WallObs : Spike ? SpikeObs : SawObs;
  ShowModels();
  if (SelectedObstacle) StartSlide(*SelectedObstacle);
}

void ObstacleRL::ShowModels() {
  Show(WallObs, Wall);
  Show(SpikeObs, Spike);
  Show(SawObs, Saw);
}

void ObstacleRL::StartSlide(engine::GameObject& model) const {
  // Side first, then delay: the order the shared generator is drawn in is part of a seeded run.
  const int side = engine::Random::Range(0, 2);
  const float delay = engine::Random::Range(kMinDelay, kMaxDelay);
  const float from = side == 0 ? sideOffset : -sideOffset;
  model.transform().SetLocalPosition({from, 0.0f, 0.0f});
  engine::Tweens::LocalMoveX(model.transform(), -from, crossSeconds)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetDelay(delay);
}

}  // namespace game
