/*
 * Draws a fixed set of UI shapes into a grid of square cells in one texture and makes a sprite for
 * each cell. A shape is a function of a point measured from the cell's centre, giving a signed
 * distance (negative inside) that White turns into alpha, or directly a colour for the button and
 * the coin. The constructor hands PaintAtlas to the texture as a callback and only works out
 * rectangles, so painting and sprites agree because both take their cells from CellOf.
 */
#include "engine/ui/SpriteFactory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/ShapeDistance.h"
#include "engine/ui/ShapePainter.h"

namespace engine {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr int kColumns = 5;
// The grid has 5 * 2 = 10 cells, exactly kShapeCount; another shape needs more room here as well
// as its case in Paint.
constexpr int kRows = 2;
constexpr int kAtlasWidth = kColumns * SpriteFactory::kCellSize;
constexpr int kAtlasHeight = kRows * SpriteFactory::kCellSize;
constexpr float kHalfCell = SpriteFactory::kCellSize * 0.5f;

// The atlas is drawn in pixels from the cell's centre (y up).
constexpr float kPixel = 1.0f;

float Coverage(float distance) {
  return ShapePainter::Coverage(distance, kPixel);
}

float Star(vec2 p, float outer, float inner) {
  std::array<vec2, 10> points;
  for (int k = 0; k < 10; ++k) {
    // Starts at 90 degrees, so a tip points up, and turns 36 degrees for each corner: k = 1 is an
    // inner corner at 126 degrees.
    const float angle = std::numbers::pi_v<float> * (0.5f + 0.2f * static_cast<float>(k));
    points[k] = (k % 2 == 0 ? outer : inner) * vec2(std::cos(angle), std::sin(angle));
  }
  return ShapeDistance::Polygon(p, points);
}

// A white shape; its colour stays white outside too, so filtering never darkens the edge.
vec4 White(float distance) {
  return vec4(1.0f, 1.0f, 1.0f, Coverage(distance));
}

vec4 Button(vec2 p) {
  const float lip = ShapeDistance::RoundBox(p, vec2(122.0f), 40.0f);
  // The face spans y from -106 to 122 and the lip from -122 to 122, so 16 pixels of lip show
  // below.
  const float face = ShapeDistance::RoundBox(p - vec2(0.0f, 8.0f), vec2(122.0f, 114.0f), 40.0f);
  // Clear outside in the face's white, as the white shapes are.
  vec4 colour(1.0f, 1.0f, 1.0f, 0.0f);
  colour = ShapeDistance::Over(colour, vec3(0.7f), Coverage(lip));
  // Scaling by the alpha so far keeps the face within the lip's anti-aliased outline where their
  // edges coincide.
  return ShapeDistance::Over(colour, vec3(1.0f), Coverage(face) * colour.a);
}

vec4 Coin(vec2 p) {
  const vec3 rim(0.78f, 0.5f, 0.06f);
  const vec3 face(1.0f, 0.8f, 0.18f);
  const vec3 mark(0.87f, 0.59f, 0.1f);
  // Clear outside in the rim's colour, so filtering keeps the edge's colour.
  vec4 colour(rim, 0.0f);
  colour = ShapeDistance::Over(colour, rim, Coverage(ShapeDistance::Circle(p, 122.0f)));
  colour = ShapeDistance::Over(colour, face, Coverage(ShapeDistance::Circle(p, 104.0f)));
  // The absolute value turns the circle's edge into a line, and taking 4 off gives it width: a
  // ring from radius 84 to 92.
  colour =
      ShapeDistance::Over(colour, mark, Coverage(std::abs(ShapeDistance::Circle(p, 88.0f)) - 4.0f));
  return ShapeDistance::Over(colour, mark, Coverage(Star(p, 56.0f, 24.0f)));
}

float Arrow(vec2 p) {
  static constexpr std::array<vec2, 7> kOutline = {vec2(-112, 34), vec2(8, 34),  vec2(8, 96),
                                                   vec2(116, 0),   vec2(8, -96), vec2(8, -34),
                                                   vec2(-112, -34)};
  return ShapeDistance::Polygon(p, kOutline);
}

float Play(vec2 p) {
  static constexpr std::array<vec2, 3> kCorners = {vec2(-76, 102), vec2(-76, -102), vec2(100, 0)};
  // Taking 10 off the distance grows the triangle by 10 pixels and rounds its corners.
  return ShapeDistance::Polygon(p, kCorners) - 10.0f;
}

// Distances are joined with min and cut out with max against a negated distance. The legs end at y
// = 34 - 60 = -26, inside the body, whose top is at 34, so no gap shows.
float Lock(vec2 p) {
  const vec2 centre(0.0f, 34.0f);
  const vec2 q = p - centre;
  // The shackle: the upper half of a ring, then two legs going down into the body.
  const float shackle = q.y > 0.0f
                            ? std::abs(glm::length(q) - 62.0f) - 16.0f
                            : std::max(std::abs(std::abs(q.x) - 62.0f) - 16.0f, -q.y - 60.0f);
  const float keyhole = std::min(ShapeDistance::Circle(p - vec2(0.0f, -30.0f), 18.0f),
                                 ShapeDistance::Box(p - vec2(0.0f, -62.0f), vec2(8.0f, 28.0f)));
  // The keyhole stays open after the union: it reaches 18 pixels from the middle line, while the
  // legs start at 46.
  const float body = std::max(
      ShapeDistance::RoundBox(p - vec2(0.0f, -44.0f), vec2(100.0f, 78.0f), 18.0f), -keyhole);
  return std::min(shackle, body);
}

float Plus(vec2 p) {
  return std::min(ShapeDistance::RoundBox(p, vec2(112.0f, 30.0f), 10.0f),
                  ShapeDistance::RoundBox(p, vec2(30.0f, 112.0f), 10.0f));
}

float Check(vec2 p) {
  return std::min(ShapeDistance::Stroke(p, vec2(-92.0f, 4.0f), vec2(-28.0f, -62.0f), 26.0f),
                  ShapeDistance::Stroke(p, vec2(-28.0f, -62.0f), vec2(96.0f, 76.0f), 26.0f));
}

vec4 Paint(SpriteFactory::Shape shape, vec2 p) {
  using Shape = SpriteFactory::Shape;
  switch (shape) {
    case Shape::RoundedPanel:
      return White(ShapeDistance::RoundBox(p, vec2(122.0f), 40.0f));
    case Shape::Button:
      return Button(p);
    case Shape::Circle:
      return White(ShapeDistance::Circle(p, 122.0f));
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

bool IsSliced(SpriteFactory::Shape shape) {
  return shape == SpriteFactory::Shape::RoundedPanel || shape == SpriteFactory::Shape::Button;
}

// Cells fill row by row: index 7 is column 2, row 1, so x = 512 and y = 256.
ShapePainter::Cell CellOf(int shapeIndex) {
  return {(shapeIndex % kColumns) * SpriteFactory::kCellSize,
          (shapeIndex / kColumns) * SpriteFactory::kCellSize, SpriteFactory::kCellSize};
}

// Every shape into its cell of the atlas.
void PaintAtlas(std::span<std::uint8_t> pixels) {
  for (int i = 0; i < SpriteFactory::kShapeCount; ++i) {
    const auto shape = static_cast<SpriteFactory::Shape>(i);
    const auto picture = [shape](vec2 pixelCentre) {
      return Paint(shape, pixelCentre - kHalfCell);
    };
    ShapePainter::Paint(picture, CellOf(i), kAtlasWidth, pixels);
  }
}

}  // namespace

SpriteFactory::SpriteFactory()
    : m_atlas(Texture::Painted(kAtlasWidth, kAtlasHeight, "ui sprites", PaintAtlas)) {
  // Keeps filtering at the atlas's border from fetching pixels of the opposite side.
  m_atlas->wrap = Texture::Wrap::Clamp;
  for (int i = 0; i < kShapeCount; ++i) {
    const ShapePainter::Cell cell = CellOf(i);
    Sprite& sprite = m_sprites[i];
    sprite.texture = m_atlas;
    sprite.rect = {glm::vec2(cell.x, cell.y), glm::vec2(kCellSize)};
    if (IsSliced(static_cast<Shape>(i))) {
      // The corners' radius and the button's lip, drawn at half size: 28 UI units.
      sprite.border = glm::vec4(56.0f);
      sprite.pixelsPerUnit = 2.0f;
    }
  }
}

}  // namespace engine
