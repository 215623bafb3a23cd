#include "game/runner/RunnerKinds.h"

#include <memory>

#include "engine/core/Scene.h"
#include "game/core/LevelObjectKinds.h"
#include "game/core/SceneContract.h"
#include "game/runner/FinishMarks.h"

namespace game {

namespace {

constexpr float kDefaultWidth = 10.0f;

std::shared_ptr<const engine::Prefab> MakeFinishLine(PlacedObject& placed) {
  const float width = placed.Number("width", kDefaultWidth, NumberRange::Positive());
  if (placed.failed()) return nullptr;
  return std::make_shared<const engine::Prefab>(
      "FinishLine", [width](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& line = scene.CreateGameObject("FinishLine");
        FinishMarks::AddTrigger(line, Tags::kFinish, width);
        FinishMarks::AddStrip(line, width);
        return line;
      });
}

}  // namespace

void RunnerKinds::Register() {
  LevelObjectKinds::Register("FinishLine", MakeFinishLine);
}

}  // namespace game
