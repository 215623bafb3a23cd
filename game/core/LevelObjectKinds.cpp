/*
 * Keeps one process-wide map from kind name to factory; registration writes to it and lookup hands
 * out pointers into it. "Marker" is there from the first access.
 */
#include "game/core/LevelObjectKinds.h"

#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {
namespace {

std::shared_ptr<const engine::Prefab> MakeMarker(PlacedObject& placed) {
  std::string name = placed.Text("name", "Marker");
  if (placed.failed()) return nullptr;
  // Instantiate names the instance after its template.
  return std::make_shared<const engine::Prefab>(
      std::move(name),
      [](engine::Scene& scene) -> engine::GameObject& { return scene.CreateGameObject({}); });
}

using Registry = std::map<std::string, LevelObjectKinds::Factory, std::less<>>;

// The map is built on first use, so even a Register call made during static initialisation finds
// it constructed.
Registry& TheRegistry() {
  static Registry registry{{"Marker", MakeMarker}};
  return registry;
}

}  // namespace

void LevelObjectKinds::Register(std::string kind, Factory factory) {
  TheRegistry().insert_or_assign(std::move(kind), std::move(factory));
}

const LevelObjectKinds::Factory* LevelObjectKinds::Find(std::string_view kind) {
  const Registry& registry = TheRegistry();
  const auto found = registry.find(kind);
  // Points into the map's own node: later insertions leave it valid, but registering the same kind
  // again changes the factory behind it.
  return found != registry.end() ? &found->second : nullptr;
}

}  // namespace game
