#pragma once

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Signed distances of 2D shapes for pictures drawn in code, and the helpers that turn them
// into anti-aliased colour: negative inside, positive outside, 0 on the edge. Points and
// sizes are in whatever units the picture uses, centred on the shape; a shape elsewhere is
// measured at p - centre.
class ShapeDistance {
 public:
  // An axis-aligned box of half its width and height.
  static float Box(glm::vec2 p, glm::vec2 half);
  // The box with corners rounded by radius; half still reaches the straight edges.
  static float RoundBox(glm::vec2 p, glm::vec2 half, float radius);
  static float Circle(glm::vec2 p, float radius);
  // A line of radius (half its width) from a to b, with round ends.
  static float Stroke(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
  // Any simple polygon, convex or not, of three or more corners in either turning order:
  // the distance to the nearest edge, inside where a ray crosses an odd number of them.
  static float Polygon(glm::vec2 p, std::span<const glm::vec2> corners);

  // Share of a pixel inside a shape at distance, a smooth step across about one pixel of the
  // edge (pixel: its size in the distance's units): 1 well inside, 0.5 on the edge.
  static float Coverage(float distance, float pixel);
  // Straight-alpha "over": colour at coverage drawn over base. Where nothing is drawn base
  // stays as it is, colour and all, so a picture keeps its chosen colour where it is clear.
  static glm::vec4 Over(const glm::vec4& base, const glm::vec3& colour, float coverage);
};

}  // namespace engine
