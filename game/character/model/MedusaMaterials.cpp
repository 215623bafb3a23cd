/*
 * Creates the complete set of materials her parts share. Make fills the named materials first,
 * then one hair material per hair level and one pair of shoes per dress level, so a level is
 * directly the index into its vector. Plain is the common maker, also used for the dresses.
 */
#include "game/character/model/MedusaMaterials.h"

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/render/TextureFactory.h"

namespace game {

namespace {

// The glow is a factor on the colour, not a colour of its own.
struct HairLevel {
  glm::vec4 colour;
  float glow;
};
// Stronger hair reads as stronger colour and more glow, in the bullets' tier colours.
constexpr std::array<HairLevel, MedusaMaterials::kHairLevels> kHairColours{{
    {{0.36f, 0.78f, 0.28f, 1.0f}, 0.0f},
    {{0.15f, 0.78f, 0.78f, 1.0f}, 0.12f},
    {{0.62f, 0.32f, 1.0f, 1.0f}, 0.25f},
    {{1.0f, 0.22f, 0.52f, 1.0f}, 0.38f},
    {{1.0f, 0.8f, 0.18f, 1.0f}, 0.55f},
}};

// Sandals, boots, golden slippers, bronze greaves.
constexpr std::array<glm::vec4, MedusaMaterials::kDressLevels> kShoes{{
    {0.55f, 0.34f, 0.18f, 1.0f},
    {0.4f, 0.24f, 0.13f, 1.0f},
    {1.0f, 0.78f, 0.25f, 1.0f},
    {0.78f, 0.5f, 0.22f, 1.0f},
}};

// Dark bands along a strand.
constexpr float kScaleBands = 7.0f;

}  // namespace

// Makes a new material at each call; parts share one only by sharing the pointer. Teal hair, for
// example, with 0.78 green and glow 0.12 emits about 0.094 green, and glow 0 emits nothing.
MedusaMaterials::MaterialPtr MedusaMaterials::Plain(const char* name, const glm::vec4& colour,
                                                    float glow) {
  auto material = std::make_shared<engine::Material>(name, colour);
  material->emission = glm::vec4(glm::vec3(colour) * glow, 0.0f);
  return material;
}

MedusaMaterials MedusaMaterials::Make() {
  MedusaMaterials look;
  look.skin = Plain("Medusa Skin", kSkin);
  // Same colour as the skin but a separate material, so the legs can be exchanged for hiddenLegs
  // while the rest of her skin stays.
  look.legs = Plain("Medusa Legs", kSkin);
  look.hiddenLegs = Plain("Medusa Legs Hidden", glm::vec4(glm::vec3(kSkin), 0.0f));
  // The zero alpha needs blending to make the legs vanish.
  look.hiddenLegs->transparent = true;
  look.eyes = Plain("Medusa Eyes", {1.0f, 0.86f, 0.2f, 1.0f}, 0.9f);
  look.dark = Plain("Medusa Dark", {0.2f, 0.07f, 0.22f, 1.0f});
  look.gold = Plain("Medusa Gold", {1.0f, 0.78f, 0.26f, 1.0f}, 0.15f);
  look.snakeEyes = Plain("Snake Eyes", {1.0f, 0.95f, 0.3f, 1.0f}, 0.8f);
  look.tongue = Plain("Snake Tongue", {0.9f, 0.12f, 0.2f, 1.0f});
  // Bands of darker scales along the strands.
  const auto scales = engine::TextureFactory::SharedStripes(64, 2, {1.0f, 1.0f, 1.0f, 1.0f},
                                                            {0.62f, 0.66f, 0.6f, 1.0f}, true);
  // All levels share the one stripe texture; only colour and glow differ.
  for (std::size_t level = 0; level < kHairColours.size(); ++level) {
    const std::string name = "Hair " + std::to_string(level);
    MaterialPtr hair = Plain(name.c_str(), kHairColours[level].colour, kHairColours[level].glow);
    hair->texture = scales;
    hair->tiling = {1.0f, kScaleBands};
    look.hair.push_back(std::move(hair));
  }
  for (std::size_t level = 0; level < kShoes.size(); ++level) {
    const std::string name = "Shoes " + std::to_string(level);
    look.shoes.push_back(Plain(name.c_str(), kShoes[level]));
  }
  return look;
}

}  // namespace game
