#include "game/combat/TrapKind.h"

#include <array>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/combat/ObstacleLook.h"
#include "game/combat/Phase.h"
#include "game/combat/Traps.h"
#include "game/core/PlacedObject.h"

namespace game {

namespace {

using Mode = Phase::Mode;

constexpr std::array<std::pair<std::string_view, Mode>, 3> kModeNames{{
    {"rotate", Mode::Rotate},
    {"move", Mode::Move},
    {"explode", Mode::Explode},
}};
// From 0: a step or a hold of no length lasts one update.
constexpr NumberRange kStepSeconds = NumberRange::Between(0.0f, 600.0f);
// How far, in units, a loop's moves may add up to and still bring the trap back to its start.
constexpr float kDriftTolerance = 1e-3f;

// The tween library's eases by name, in the order of their numbers (1 first).
const std::vector<std::pair<std::string_view, engine::Ease>>& EaseNames() {
  static const auto names = [] {
    std::vector<std::pair<std::string_view, engine::Ease>> list;
    for (int number = 1; const std::optional<engine::Ease> ease = engine::EaseFromNumber(number);
         ++number) {
      list.emplace_back(engine::ToString(*ease), *ease);
    }
    return list;
  }();
  return names;
}

// A step's ease is written as the library's name or its number.
engine::Ease ReadEase(PlacedObject& step) {
  const auto& names = EaseNames();
  const auto written = step.settings().find("ease");
  if (written == step.settings().end() || !written->is_number()) {
    return step.Enum("ease", names, engine::kDefaultEase);
  }
  const int number = step.Integer("ease", static_cast<int>(engine::kDefaultEase),
                                  IntRange::Between(1, static_cast<int>(names.size())));
  return engine::EaseFromNumber(number).value_or(engine::kDefaultEase);
}

Phase ReadStep(PlacedObject& step) {
  Phase phase;
  phase.mode = step.Enum("mode", kModeNames, Mode::Move);
  phase.vector = step.Vector("target", glm::vec3(0.0f));
  phase.time = step.Number("time", 1.0f, kStepSeconds);
  phase.easeType = ReadEase(step);
  phase.delay = step.Number("delay", 0.0f, kStepSeconds);
  return phase;
}

// A repeating loop whose moves do not cancel out carries the trap further every round, off
// the road in the end; an explode step ends the loop before it can repeat.
void WarnOfDrift(const PlacedObject& placed, const std::vector<Phase>& steps) {
  glm::vec3 drift(0.0f);
  for (const Phase& step : steps) {
    if (step.mode == Mode::Explode) return;
    if (step.mode == Mode::Move) drift += step.vector;
  }
  if (glm::length(drift) <= kDriftTolerance) return;
  std::ostringstream problem;
  problem << "the move steps add up to [" << drift.x << ", " << drift.y << ", " << drift.z
          << "], not [0, 0, 0]: the trap ends every loop that far from where it began";
  placed.Warn("steps", problem.str());
}

}  // namespace

std::shared_ptr<const engine::Prefab> TrapKind::Make(PlacedObject& placed) {
  const ObstacleLook look = ObstacleLook::Read(placed, ObstacleModels::kDefaultWallWidth);
  const glm::vec3 offset = placed.Vector("offset", glm::vec3(0.0f));
  const float startDelay = placed.Number("startDelay", 0.0f, kStepSeconds);
  std::vector<Phase> steps;
  placed.Elements("steps", [&steps](PlacedObject& step) { steps.push_back(ReadStep(step)); });
  if (placed.failed()) return nullptr;
  WarnOfDrift(placed, steps);
  return std::make_shared<const engine::Prefab>(
      "Trap", [look, offset, startDelay, steps](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("Trap");
        auto& trap = root.AddComponent<Traps>();
        trap.Phases = steps;
        trap.startDelay = startDelay;
        look.Build(scene, &root.transform(), look.model).transform().SetLocalPosition(offset);
        return root;
      });
}

}  // namespace game
