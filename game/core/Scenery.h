#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {

// The world beside a level's road out to the horizon: ground in the level's colour, cypresses,
// marble columns (some broken) and boulders along both sides, and low hills further out, so
// that the road never runs through bare sky. Laid out from the track's length alone, so a
// level looks the same at every load, and the game's random numbers are left untouched.
class Scenery {
 public:
  // Beside a road of length and width along +z from 0, on ground at height groundY. Load time:
  // it allocates.
  static void Build(engine::GameObject& track, float length, float width, float groundY,
                    const glm::vec3& groundColour);
};

}  // namespace game
