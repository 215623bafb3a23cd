#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Dresses a level's track object: the striped road and its kerbs along the sides.
class TrackLook {
 public:
  // length along +z from 0, width across x centred on 0, in world units.
  static void Dress(engine::GameObject& track, float length, float width);
};

}  // namespace game
