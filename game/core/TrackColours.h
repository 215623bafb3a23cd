#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "game/core/DataFileReader.h"

namespace game {

// The colours a level's world is painted in: its road's two stripes, its kerbs, the ground and
// the scenery beyond the road, and its sky from the top to the horizon (where the fog fades to).
// A level file sets any of them in its track's "look", each an array of red, green and blue
// from 0 to 1:
//   "track": {"length": 470, "width": 10,
//             "look": {"road": [0.98, 0.76, 0.84], "kerb": [0.55, 0.36, 0.86]}}
// A colour left out keeps the value below; a bad one is reported as an error and keeps it too,
// and the level plays on.
struct TrackColours {
  glm::vec3 road{0.98f, 0.76f, 0.84f};
  glm::vec3 roadStripe{0.93f, 0.64f, 0.77f};
  glm::vec3 kerb{0.55f, 0.36f, 0.86f};
  glm::vec3 ground{0.66f, 0.86f, 0.66f};
  glm::vec3 skyTop{0.36f, 0.52f, 0.98f};
  glm::vec3 skyHorizon{0.78f, 0.87f, 1.0f};

  // The "look" of the level file's "track" object, read and reported on its own, so that a bad
  // colour leaves the rest of the level alone.
  static TrackColours Read(const engine::AssetSource& source, const nlohmann::json& track);
};

}  // namespace game
