/*
 * Measures distances to shape edges with closed formulas and turns them into blended colour. A
 * distance goes through Coverage to become an opacity, which Over uses to lay a colour on what is
 * already painted. No state is kept between calls.
 */
#include "engine/ui/ShapeDistance.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

using glm::vec2;
using glm::vec3;
using glm::vec4;

float ShapeDistance::Box(vec2 p, vec2 half) {
  const vec2 d = glm::abs(p) - half;
  // One of the two terms is zero: the first measures outside, the second the depth inside. With
  // half (2, 1), the point (5, 5) gives d = (3, 4) and distance 5, while the centre gives -1.
  return glm::length(glm::max(d, vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
}

float ShapeDistance::RoundBox(vec2 p, vec2 half, float radius) {
  return Box(p, half - radius) - radius;
}

float ShapeDistance::Circle(vec2 p, float radius) {
  return glm::length(p) - radius;
}

float ShapeDistance::Stroke(vec2 p, vec2 a, vec2 b, float radius) {
  const vec2 pa = p - a;
  const vec2 ba = b - a;
  const float along = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * along) - radius;
}

float ShapeDistance::Polygon(vec2 p, std::span<const vec2> corners) {
  float nearest = glm::dot(p - corners[0], p - corners[0]);
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i, ++i) {
    const vec2 edge = corners[j] - corners[i];
    const vec2 w = p - corners[i];
    const vec2 off = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::dot(off, off));
    // The edge crosses p's row (its lower end counted, its upper not) to the right of p.
    const bool fromBelow = p.y >= corners[i].y && p.y < corners[j].y;
    const bool fromAbove = p.y < corners[i].y && p.y >= corners[j].y;
    // The sign of this cross product depends on the edge's direction, hence the negated test for a
    // downward edge below.
    const bool leftOfEdge = edge.x * w.y > edge.y * w.x;
    if ((fromBelow && leftOfEdge) || (fromAbove && !leftOfEdge)) inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
}

float ShapeDistance::Coverage(float distance, float pixel) {
  return 1.0f - glm::smoothstep(-0.6f * pixel, 0.6f * pixel, distance);
}

vec4 ShapeDistance::Over(const vec4& base, const vec3& colour, float coverage) {
  if (coverage <= 0.0f) return base;
  if (coverage >= 1.0f) return vec4(colour, 1.0f);
  const float alpha = coverage + base.a * (1.0f - coverage);
  // Colours are weighted by alpha and normalised: coverage 0.5 over a base alpha of 0.5 gives
  // alpha 0.75, two thirds of the colour being new.
  return vec4((colour * coverage + vec3(base) * base.a * (1.0f - coverage)) / alpha, alpha);
}

}  // namespace engine
