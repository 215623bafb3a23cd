#include "engine/ui/SpriteFactory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr int kColumns = 5;
constexpr int kRows = 2;
constexpr float kHalfCell = SpriteFactory::kCellSize * 0.5f;

// Signed distances in pixels from the cell's centre (y up): negative inside.
float Box(vec2 p, vec2 half) {
  const vec2 d = glm::abs(p) - half;
  return glm::length(glm::max(d, vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
}

float RoundBox(vec2 p, vec2 half, float radius) {
  return Box(p, half - radius) - radius;
}

float Circle(vec2 p, float radius) {
  return glm::length(p) - radius;
}

float Segment(vec2 p, vec2 a, vec2 b) {
  const vec2 pa = p - a;
  const vec2 ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

// Any simple polygon, convex or not: distance to the nearest edge, signed by crossings.
float Polygon(vec2 p, std::span<const vec2> v) {
  float nearest = glm::dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const vec2 edge = v[j] - v[i];
    const vec2 w = p - v[i];
    const vec2 b = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::dot(b, b));
    const bool above = p.y >= v[i].y;
    const bool below = p.y < v[j].y;
    const bool left = edge.x * w.y > edge.y * w.x;
    if ((above && below && left) || (!above && !below && !left)) sign = -sign;
  }
  return sign * std::sqrt(nearest);
}

float Star(vec2 p, float outer, float inner) {
  std::array<vec2, 10> points;
  for (int k = 0; k < 10; ++k) {
    const float angle = std::numbers::pi_v<float> * (0.5f + 0.2f * static_cast<float>(k));
    points[k] = (k % 2 == 0 ? outer : inner) * vec2(std::cos(angle), std::sin(angle));
  }
  return Polygon(p, points);
}

// Share of the pixel inside the shape: a smooth step across about one pixel of the edge.
float Coverage(float distance) {
  return 1.0f - glm::smoothstep(-0.6f, 0.6f, distance);
}

// Straight-alpha "over": the layer of colour at coverage drawn over what is there.
vec4 Over(const vec4& base, const vec3& colour, float coverage) {
  const float alpha = coverage + base.a * (1.0f - coverage);
  if (alpha <= 0.0f) return vec4(colour, 0.0f);
  const vec3 mixed = (colour * coverage + vec3(base) * base.a * (1.0f - coverage)) / alpha;
  return vec4(mixed, alpha);
}

// A white shape; its colour stays white outside too, so filtering never darkens the edge.
vec4 White(float distance) {
  return vec4(1.0f, 1.0f, 1.0f, Coverage(distance));
}

vec4 Button(vec2 p) {
  const float lip = RoundBox(p, vec2(122.0f), 40.0f);
  const float face = RoundBox(p - vec2(0.0f, 8.0f), vec2(122.0f, 114.0f), 40.0f);
  vec4 colour(0.7f, 0.7f, 0.7f, 0.0f);
  colour = Over(colour, vec3(0.7f), Coverage(lip));
  return Over(colour, vec3(1.0f), Coverage(face) * colour.a);
}

vec4 Coin(vec2 p) {
  const vec3 rim(0.78f, 0.5f, 0.06f);
  const vec3 face(1.0f, 0.8f, 0.18f);
  const vec3 mark(0.87f, 0.59f, 0.1f);
  vec4 colour(rim, 0.0f);
  colour = Over(colour, rim, Coverage(Circle(p, 122.0f)));
  colour = Over(colour, face, Coverage(Circle(p, 104.0f)));
  colour = Over(colour, mark, Coverage(std::abs(glm::length(p) - 88.0f) - 4.0f));
  return Over(colour, mark, Coverage(Star(p, 56.0f, 24.0f)));
}

float Arrow(vec2 p) {
  static constexpr std::array<vec2, 7> kOutline = {vec2(-112, 34), vec2(8, 34),  vec2(8, 96),
                                                   vec2(116, 0),   vec2(8, -96), vec2(8, -34),
                                                   vec2(-112, -34)};
  return Polygon(p, kOutline);
}

float Play(vec2 p) {
  static constexpr std::array<vec2, 3> kCorners = {vec2(-76, 102), vec2(-76, -102), vec2(100, 0)};
  return Polygon(p, kCorners) - 10.0f;
}

float Lock(vec2 p) {
  const vec2 centre(0.0f, 34.0f);
  const vec2 q = p - centre;
  // The shackle: the upper half of a ring, then two legs going down into the body.
  const float shackle = q.y > 0.0f
                            ? std::abs(glm::length(q) - 62.0f) - 16.0f
                            : std::max(std::abs(std::abs(q.x) - 62.0f) - 16.0f, -q.y - 60.0f);
  const float keyhole = std::min(Circle(p - vec2(0.0f, -30.0f), 18.0f),
                                 Box(p - vec2(0.0f, -62.0f), vec2(8.0f, 28.0f)));
  const float body =
      std::max(RoundBox(p - vec2(0.0f, -44.0f), vec2(100.0f, 78.0f), 18.0f), -keyhole);
  return std::min(shackle, body);
}

float Plus(vec2 p) {
  return std::min(RoundBox(p, vec2(112.0f, 30.0f), 10.0f), RoundBox(p, vec2(30.0f, 112.0f), 10.0f));
}

float Check(vec2 p) {
  return std::min(Segment(p, vec2(-92.0f, 4.0f), vec2(-28.0f, -62.0f)),
                  Segment(p, vec2(-28.0f, -62.0f), vec2(96.0f, 76.0f))) -
         26.0f;
}

vec4 Paint(SpriteFactory::Shape shape, vec2 p) {
  using Shape = SpriteFactory::Shape;
  switch (shape) {
    case Shape::RoundedPanel:
      return White(RoundBox(p, vec2(122.0f), 40.0f));
    case Shape::Button:
      return Button(p);
    case Shape::Circle:
      return White(Circle(p, 122.0f));
    case Shape::Coin:
      return Coin(p);
    case Shape::Star:
      return White(Star(p, 116.0f, 48.0f) - 8.0f);
    case Shape::Arrow:
      return White(Arrow(p));
    case Shape::Play:
      return White(Play(p));
    case Shape::Lock:
      return White(Lock(p));
    case Shape::Plus:
      return White(Plus(p));
    case Shape::Check:
      return White(Check(p));
  }
  return vec4(0.0f);
}

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void DrawCell(SpriteFactory::Shape shape, int cellX, int cellY, int atlasWidth,
              std::vector<std::uint8_t>& pixels) {
  for (int y = 0; y < SpriteFactory::kCellSize; ++y) {
    for (int x = 0; x < SpriteFactory::kCellSize; ++x) {
      const vec2 p(static_cast<float>(x) + 0.5f - kHalfCell,
                   static_cast<float>(y) + 0.5f - kHalfCell);
      const vec4 colour = Paint(shape, p);
      const std::size_t at =
          (static_cast<std::size_t>(cellY + y) * atlasWidth + static_cast<std::size_t>(cellX + x)) *
          4;
      for (int c = 0; c < 4; ++c) pixels[at + c] = ToByte(colour[c]);
    }
  }
}

bool IsSliced(SpriteFactory::Shape shape) {
  return shape == SpriteFactory::Shape::RoundedPanel || shape == SpriteFactory::Shape::Button;
}

}  // namespace

SpriteFactory::SpriteFactory() {
  const int width = kColumns * kCellSize;
  const int height = kRows * kCellSize;
  m_atlas = std::make_shared<Texture>(width, height, "ui sprites");
  m_atlas->wrap = Texture::Wrap::Clamp;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
  for (int i = 0; i < kShapeCount; ++i) {
    const auto shape = static_cast<Shape>(i);
    const int cellX = (i % kColumns) * kCellSize;
    const int cellY = (i / kColumns) * kCellSize;
    DrawCell(shape, cellX, cellY, width, pixels);
    Sprite& sprite = m_sprites[i];
    sprite.texture = m_atlas;
    sprite.rect = {glm::vec2(cellX, cellY), glm::vec2(kCellSize)};
    if (IsSliced(shape)) {
      // The corners' radius and the button's lip, drawn at half size: 28 UI units.
      sprite.border = glm::vec4(56.0f);
      sprite.pixelsPerUnit = 2.0f;
    }
  }
  m_atlas->SetPixels(std::move(pixels));
}

}  // namespace engine
