#include "game/combat/CombatKinds.h"

#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "game/combat/GateBehaviour.h"
#include "game/combat/GateModel.h"
#include "game/combat/ObstacleModels.h"
#include "game/combat/ObstacleMovement.h"
#include "game/combat/ObstacleRL.h"
#include "game/combat/Obstacles.h"
#include "game/combat/Phase.h"
#include "game/combat/Traps.h"
#include "game/core/LevelObjectKinds.h"

namespace game {

namespace {

using Model = ObstacleModels::Model;

constexpr std::array<std::pair<std::string_view, Model>, 3> kModelNames{{
    {"wall", Model::Wall},
    {"spike", Model::Spike},
    {"saw", Model::Saw},
}};

// Bounds that keep a designer's number playable: above 0 and at most the maximum.
constexpr NumberRange UpTo(float most) {
  return {0.0f, true, most, false};
}
constexpr NumberRange kSeconds = UpTo(600.0f);
constexpr NumberRange kWidth = UpTo(40.0f);
constexpr IntRange kHealth = IntRange::Between(1, 1000);

constexpr float kMovingWallWidth = 3.0f;

// What an obstacle's model and touch counting are made of.
struct Look {
  Model model;
  float width;
  bool destroyOnHit;
  int health;
};

Look ReadLook(PlacedObject& placed, float defaultWidth) {
  const Model model = placed.Enum("model", kModelNames, Model::Wall);
  const float width =
      model == Model::Wall ? placed.Number("width", defaultWidth, kWidth) : defaultWidth;
  return {model, width, placed.Boolean("destroyOnHit", true),
          placed.Integer("health", Obstacles::kDefaultHealth, kHealth)};
}

Obstacles& BuildModel(engine::Scene& scene, engine::Transform* parent, const Look& look,
                      Model model) {
  Obstacles& obstacle = ObstacleModels::Build(scene, parent, model, look.width);
  obstacle.DestroyOnHit = look.destroyOnHit;
  obstacle.ObstacleHealth = look.health;
  return obstacle;
}

// An obstacle's movement as its settings give it.
struct MovementSettings {
  bool hasIdleMovement;
  glm::vec3 target;
  float targetTime;
  bool hasHitMovement;
  glm::vec3 movementDir;
  float movementTimeX;
  float movementSpeedZ;
  bool stopAllMovementOnDistanceComplete;

  bool Moves() const { return hasIdleMovement || hasHitMovement; }
  void ApplyTo(ObstacleMovement& movement) const {
    movement.hasIdleMovement = hasIdleMovement;
    movement.target = target;
    movement.targetTime = targetTime;
    movement.hasHitMovement = hasHitMovement;
    movement.movementDir = movementDir;
    movement.movementTimeX = movementTimeX;
    movement.movementSpeedZ = movementSpeedZ;
    movement.stopAllMovementOnDistanceComplete = stopAllMovementOnDistanceComplete;
  }
};

MovementSettings ReadMovement(PlacedObject& placed) {
  MovementSettings movement{};
  movement.hasIdleMovement = placed.Boolean("hasIdleMovement", false);
  movement.target = placed.Vector("target", glm::vec3(0.0f));
  movement.targetTime = placed.Number("targetTime", 1.0f, kSeconds);
  movement.hasHitMovement = placed.Boolean("hasHitMovement", false);
  movement.movementDir = placed.Vector("movementDir", glm::vec3(0.0f));
  // 0 or below would divide the sideways swing by zero.
  movement.movementTimeX = placed.Number("movementTimeX", 1.0f, kSeconds);
  movement.movementSpeedZ =
      placed.Number("movementSpeedZ", 10.0f, NumberRange::Between(0.0f, 1000.0f));
  movement.stopAllMovementOnDistanceComplete =
      placed.Boolean("stopAllMovementOnDistanceComplete", false);
  return movement;
}

std::shared_ptr<const engine::Prefab> MakeObstacle(PlacedObject& placed) {
  const Look look = ReadLook(placed, ObstacleModels::kDefaultWallWidth);
  const MovementSettings movement = ReadMovement(placed);
  if (placed.failed()) return nullptr;
  return std::make_shared<const engine::Prefab>(
      std::string(ObstacleModels::Name(look.model)),
      [look, movement](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& object = BuildModel(scene, nullptr, look, look.model).gameObject();
        if (movement.Moves()) movement.ApplyTo(object.AddComponent<ObstacleMovement>());
        return object;
      });
}

std::shared_ptr<const engine::Prefab> MakeMovingObstacle(PlacedObject& placed) {
  const Look look = ReadLook(placed, kMovingWallWidth);
  const float sideOffset = placed.Number("sideOffset", ObstacleRL::kDefaultSideOffset,
                                         NumberRange::Between(0.0f, 50.0f));
  const float crossSeconds =
      placed.Number("crossSeconds", ObstacleRL::kDefaultCrossSeconds, kSeconds);
  if (placed.failed()) return nullptr;
  return std::make_shared<const engine::Prefab>(
      "MovingObstacle",
      [look, sideOffset, crossSeconds](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("MovingObstacle");
        auto& slider = root.AddComponent<ObstacleRL>();
        slider.Wall = look.model == Model::Wall;
        slider.Spike = look.model == Model::Spike;
        slider.Saw = look.model == Model::Saw;
        slider.WallObs = BuildModel(scene, &root.transform(), look, Model::Wall).gameObject();
        slider.SpikeObs = BuildModel(scene, &root.transform(), look, Model::Spike).gameObject();
        slider.SawObs = BuildModel(scene, &root.transform(), look, Model::Saw).gameObject();
        slider.sideOffset = sideOffset;
        slider.crossSeconds = crossSeconds;
        return root;
      });
}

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

std::shared_ptr<const engine::Prefab> MakeTrap(PlacedObject& placed) {
  const Look look = ReadLook(placed, ObstacleModels::kDefaultWallWidth);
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
        BuildModel(scene, &root.transform(), look, look.model).transform().SetLocalPosition(offset);
        return root;
      });
}

// What a gate is when its level leaves a setting out.
constexpr float kDefaultGateValue = 10.0f;
constexpr float kDefaultLockValue = 50.0f;
constexpr float kDefaultStaminaCapacity = 10.0f;

// A gate as its settings give it.
struct GateSettings {
  std::string name;
  GateTypes type;
  float value;
  std::vector<std::string> neighbours;
  bool limited;
  float limitValue;
  bool locked;
  float lockValue;
  bool stamina;
  float staminaCapacity;
  float staminaDrain;

  void ApplyTo(GateBehaviour& gate) const {
    gate._gateType = type;
    gate._gateValue = value;
    gate.NeighbourNames = neighbours;
    gate.isLimitedGate = limited;
    gate.LimitValue = limitValue;
    gate.isLockedGate = locked;
    gate._lockedGateValue = lockValue;
    gate.isStaminaGate = stamina;
    gate.staminaGateMaxValue = staminaCapacity;
    gate.staminaDecreaseAmount = staminaDrain;
  }
};

constexpr std::array<std::pair<std::string_view, GateTypes>, 5> kGateTypeNames{{
    {"fireRate", GateTypes::FireRate},
    {"damage", GateTypes::Damage},
    {"range", GateTypes::Range},
    {"double", GateTypes::Double},
    {"triple", GateTypes::Triple},
}};

constexpr float kGateNumberBound = 100000.0f;
constexpr NumberRange kGateNumber = NumberRange::Between(-kGateNumberBound, kGateNumberBound);
constexpr NumberRange kGateAmount = UpTo(kGateNumberBound);

// "GateLeft, GateRight" -> {"GateLeft", "GateRight"}; empty names are dropped.
std::vector<std::string> SplitNames(const std::string& names) {
  std::vector<std::string> split;
  std::istringstream stream(names);
  for (std::string name; std::getline(stream, name, ',');) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    split.push_back(name.substr(first, name.find_last_not_of(' ') - first + 1));
  }
  return split;
}

GateSettings ReadGate(PlacedObject& placed) {
  GateSettings gate{};
  gate.name = placed.Text("name", "Gate");
  gate.type = placed.Enum("type", kGateTypeNames, GateTypes::Damage);
  gate.value = placed.Number("value", kDefaultGateValue, kGateNumber);
  gate.neighbours = SplitNames(placed.Text("neighbours", ""));
  gate.limited = placed.Boolean("limited", false);
  gate.limitValue = gate.limited ? placed.Number("limitValue", 1.0f, kGateNumber) : 0.0f;
  gate.locked = placed.Boolean("locked", false);
  gate.lockValue = gate.locked ? placed.Number("lockValue", kDefaultLockValue, kGateAmount) : 0.0f;
  gate.stamina = placed.Boolean("stamina", false);
  // 0 or below would fill the bar at every frame, or divide its fill by zero.
  gate.staminaCapacity =
      gate.stamina ? placed.Number("staminaCapacity", kDefaultStaminaCapacity, kGateAmount) : 0.0f;
  gate.staminaDrain = gate.stamina
                          ? placed.Number("staminaDrain", GateBehaviour::kDefaultStaminaDecrease,
                                          NumberRange::Between(0.0f, kGateNumberBound))
                          : GateBehaviour::kDefaultStaminaDecrease;
  return gate;
}

std::shared_ptr<const engine::Prefab> MakeGate(PlacedObject& placed) {
  const GateSettings settings = ReadGate(placed);
  if (placed.failed()) return nullptr;
  return std::make_shared<const engine::Prefab>(
      settings.name, [settings](engine::Scene& scene) -> engine::GameObject& {
        GateBehaviour& gate = GateModel::Build(scene, settings.name);
        settings.ApplyTo(gate);
        return gate.gameObject();
      });
}

}  // namespace

void CombatKinds::Register() {
  LevelObjectKinds::Register("Obstacle", MakeObstacle);
  LevelObjectKinds::Register("MovingObstacle", MakeMovingObstacle);
  LevelObjectKinds::Register("Gate", MakeGate);
  LevelObjectKinds::Register("Trap", MakeTrap);
}

}  // namespace game
