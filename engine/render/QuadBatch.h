#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Texture;

// One vertex of flat, textured, coloured geometry: UI images, text glyphs, world texts.
struct BatchVertex {
  // Canvas batches: drawable pixels (Screen::width() x height()), origin at the bottom left,
  // y up, z 0; the UI scales its reference canvas to them. World batches: local units.
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 colour;  // multiplies the texture; straight (not premultiplied) alpha
};

// Triangles sharing one texture, drawn alpha-blended in the order they are collected, from
// both sides. The UI fills these (see OverlayCollector); the backends draw them. Vectors are
// reused frame to frame.
struct QuadBatch {
  const Texture* texture = nullptr;  // null: plain colour
  bool alphaOnlyTexture = false;  // true for glyph atlases: the texture's red channel is coverage
  glm::mat4 model{1.0f};          // world batches: local to world; canvas batches: identity
  std::vector<BatchVertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Appends a quad of four corners given counter-clockwise from the bottom left.
  void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
               const BatchVertex& d) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
};

}  // namespace engine
