#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine {

// How a surface looks. Shared between renderers through std::shared_ptr, so a change shows on
// every renderer that holds it; MeshRenderer::material() gives a renderer a copy of its own.
// Copying makes an independent material (the texture stays shared).
class Material {
 public:
  explicit Material(std::string materialName = "Material", const glm::vec4& tint = glm::vec4(1.0f))
      : name(std::move(materialName)), colour(tint) {}

  // A shared material of colour that also glows with glow times its colour, so it stays bright
  // in shade (0: no glow).
  static std::shared_ptr<Material> Glowing(std::string materialName, const glm::vec4& tint,
                                           float glow) {
    auto material = std::make_shared<Material>(std::move(materialName), tint);
    material->emission = tint * glow;
    return material;
  }

  std::string name;
  // Multiplies the texture and the vertex colours; alpha counts only when transparent.
  glm::vec4 colour{1.0f};
  // Null: plain colour.
  std::shared_ptr<Texture> texture;
  // uv = mesh uv * tiling + offset; negative tiling mirrors.
  glm::vec2 tiling{1.0f};
  glm::vec2 offset{0.0f};
  // Added after lighting, unaffected by light (rgb; alpha unused): the glow of evolved hair.
  glm::vec4 emission{0.0f};
  // Blended, drawn after opaque geometry from back to front, without writing depth.
  bool transparent = false;
};

}  // namespace engine
