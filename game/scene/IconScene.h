#pragma once

namespace engine {
class Scene;
}

namespace game {

// The program's icon: the gorgon alone before a plain sky, in a soft light, framed on her head
// and strands, with nothing of the game around her.
class IconScene {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game
