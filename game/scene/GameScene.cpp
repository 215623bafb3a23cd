#include "game/scene/GameScene.h"

#include "engine/core/Scene.h"

namespace game {

void BuildGameScene(engine::Scene& /*scene*/) {
}

}  // namespace game
