#pragma once

namespace engine {
class Scene;
}

namespace game {

// What the window shows until the runner and her world arrive: shapes along the track, a
// looping burst, a world text and a canvas with a title and a play button.
class Showcase {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game
