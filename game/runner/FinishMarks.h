#pragma once

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

// What marks a finish on the track: a chequered strip across the road and a trigger volume
// across it that the runner meets.
class FinishMarks {
 public:
  // The chequered material, tiled so that its cells stay square across width world units.
  static std::shared_ptr<engine::Material> Checker(float width);
  // The strip, width world units across, flat on the road at the object's origin. Returns its
  // material, for banners to share.
  static std::shared_ptr<engine::Material> AddStrip(engine::GameObject& mark, float width);
  // A trigger volume on the object, tagged, a little wider than width and tall enough that the
  // runner cannot pass over or beside it.
  static void AddTrigger(engine::GameObject& mark, std::string_view tag, float width);
};

}  // namespace game
