#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Material.h"

namespace game {

// The gorgon's materials, made once per scene build and shared by her parts: jade skin,
// glowing eyes, gold, the hair per evolve level and the dresses' cloth and shoes per dress
// level.
class MedusaMaterials {
 public:
  using MaterialPtr = std::shared_ptr<engine::Material>;

  // Hair levels and dress levels the gorgon is dressed for.
  static constexpr int kHairLevels = 5;
  static constexpr int kDressLevels = 4;
  // Her jade skin.
  static constexpr glm::vec4 kSkin{0.45f, 0.8f, 0.52f, 1.0f};

  MaterialPtr skin;
  // The legs bare, and hidden under a long dress.
  MaterialPtr legs;
  MaterialPtr hiddenLegs;
  MaterialPtr eyes;
  MaterialPtr dark;
  MaterialPtr gold;
  // Snake eyes and tongues.
  MaterialPtr snakeEyes;
  MaterialPtr tongue;
  // Per hair evolve level, lowest first: green, teal, violet, crimson, gold, each glowing more.
  std::vector<MaterialPtr> hair;
  // Per dress level.
  std::vector<MaterialPtr> shoes;

  static MedusaMaterials Make();
  // A plain material of the colour, glowing with glow times the colour.
  static MaterialPtr Plain(const char* name, const glm::vec4& colour, float glow = 0.0f);
};

}  // namespace game
