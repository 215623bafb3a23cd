#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"
#include "game/core/PlacedObject.h"

namespace game {

// The kinds of objects a level file can place, by name. Subsystems register theirs (a gate,
// an obstacle, ...) before levels load. Built in: "Marker", an empty object named by its
// optional setting "name" (default "Marker"), a point designers and code can find by name.
class LevelObjectKinds {
 public:
  // Reads one placed object's settings when its level loads and returns the template that
  // makes the object in a scene; the level then sets the instance's local pose from the
  // entry. Reads every setting through placed, then returns null when placed.failed(); the
  // object is then left out of the level. Does not keep placed.
  using Factory = std::function<std::shared_ptr<const engine::Prefab>(PlacedObject& placed)>;

  // Makes the kind known, replacing an earlier factory of that name. Main thread, at start-up.
  static void Register(std::string kind, Factory factory);
  // The kind's factory, or nullptr when no such kind is registered.
  static const Factory* Find(std::string_view kind);
};

}  // namespace game
