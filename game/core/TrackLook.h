#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct TrackColours;

// Dresses a level's track object: the striped road on a slab, its kerbs along the sides, the
// ground and scenery around it out to the horizon, and the sky, all in the level's colours.
class TrackLook {
 public:
  // length along +z from 0, width across x centred on 0, in world units. Load time: it
  // allocates.
  static void Dress(engine::GameObject& track, float length, float width,
                    const TrackColours& colours);
  // The sky from its top to the horizon, which the fog fades to.
  static void PaintSky(const TrackColours& colours);
};

}  // namespace game
