/*
 * Turns a placed object's settings into a prefab that builds phase stations. ReadStation checks
 * each setting against its range or names and gathers them in a Layout. Make stops with null if
 * the placed object reports a failure; otherwise it pairs the layout with the shared look, and
 * each run of the prefab's function builds a new station from the two.
 */
#include "game/collection/PhaseStationKind.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/collection/PhaseController.h"
#include "game/collection/PhaseStationModel.h"
#include "game/collection/SharedLook.h"
#include "game/core/PlacedObject.h"

namespace game {

namespace {

constexpr int kMostPlaces = 12;
constexpr float kLongestConveyor = 500.0f;
constexpr float kFastestConveyor = 20.0f;

constexpr std::array<std::pair<std::string_view, float>, 2> kSideNames{{
    {"left", -1.0f},
    {"right", 1.0f},
}};

PhaseStationModel::Layout ReadStation(PlacedObject& placed) {
  // Fallbacks come from Layout's own initialisers, so a default changed there changes here too.
  const PhaseStationModel::Layout defaults;
  PhaseStationModel::Layout layout;
  layout.places = placed.Integer("places", defaults.places, IntRange::Between(1, kMostPlaces));
  layout.conveyorLength = placed.Number("conveyorLength", defaults.conveyorLength,
                                        NumberRange::PositiveUpTo(kLongestConveyor));
  layout.side = placed.Enum("side", kSideNames, defaults.side);
  layout.conveyorSpeed = placed.Number("conveyorSpeed", defaults.conveyorSpeed,
                                       NumberRange::Between(0.0f, kFastestConveyor));
  return layout;
}

}  // namespace

std::shared_ptr<const engine::Prefab> PhaseStationKind::Make(PlacedObject& placed) {
  const PhaseStationModel::Layout layout = ReadStation(placed);
  if (placed.failed()) return nullptr;
  auto look = SharedLook<PhaseStationModel::Look>::Get(PhaseStationModel::MakeLook);
  // The function holds the layout by value and the look by shared pointer, so both outlive this
  // call and the look stays shareable while the prefab lives.
  return std::make_shared<const engine::Prefab>(
      "PhaseStation", [layout, look](engine::Scene& scene) -> engine::GameObject& {
        return PhaseStationModel::Build(scene, *look, layout).gameObject();
      });
}

}  // namespace game
