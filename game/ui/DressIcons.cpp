#include "game/ui/DressIcons.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/ShapeDistance.h"
#include "engine/ui/ShapePainter.h"
#include "game/character/model/MedusaDresses.h"
#include "game/character/model/MedusaMaterials.h"

namespace game {

namespace {

using engine::ShapeDistance;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// A picture's units: the badge's centre is the origin, y up, and 1 is half the picture.
constexpr float kHalfCell = DressIcons::kCellSize * 0.5f;
constexpr float kPixel = 1.0f / kHalfCell;

// The badge: a gold rim round a violet disc, lighter at the top.
constexpr vec3 kRim{1.0f, 0.8f, 0.32f};
constexpr vec3 kBadgeTop{0.34f, 0.2f, 0.58f};
constexpr vec3 kBadgeBottom{0.15f, 0.07f, 0.3f};
constexpr float kRimRadius = 0.97f;
constexpr float kBadgeRadius = 0.87f;
// The white edge round a dress, so that every colour stands out from the violet.
constexpr vec3 kStickerWhite{1.0f};
constexpr float kStickerEdge = 0.065f;
// A darker line just inside the dress's outline.
constexpr float kInkShade = 0.55f;
constexpr float kInkWidth = 0.014f;
constexpr float kFoldWidth = 0.012f;

// The gorgon's own colours, as her model wears them.
constexpr vec3 kSkin{MedusaMaterials::kSkin};
constexpr const MedusaDresses::Colours& kChiton = MedusaDresses::kColours[0];
constexpr const MedusaDresses::Colours& kTunic = MedusaDresses::kColours[1];
constexpr const MedusaDresses::Colours& kGown = MedusaDresses::kColours[2];
constexpr const MedusaDresses::Colours& kArmour = MedusaDresses::kColours[3];

// A shape of straight edges, with the box round it.
struct Polygon {
  std::vector<vec2> corners;
  vec2 low{0.0f};
  vec2 high{0.0f};
};

// A shape the same on both sides, from its right half traced from the top of the middle line
// to the bottom of it; the left half is the mirror, traced back up.
Polygon Mirrored(std::initializer_list<vec2> rightHalf) {
  Polygon shape{.corners = rightHalf};
  for (auto it = rightHalf.end(); it != rightHalf.begin();) {
    --it;
    if (it->x != 0.0f) shape.corners.emplace_back(-it->x, it->y);
  }
  shape.low = shape.high = shape.corners.front();
  for (const vec2 corner : shape.corners) {
    shape.low = glm::min(shape.low, corner);
    shape.high = glm::max(shape.high, corner);
  }
  return shape;
}

// The polygon's distance; well outside the box round it the box's distance, which is less, does
// as well and is quicker.
float Distance(vec2 p, const Polygon& shape) {
  constexpr float kFar = kStickerEdge + 4.0f * kPixel;
  const float toBox =
      ShapeDistance::Box(p - (shape.low + shape.high) * 0.5f, (shape.high - shape.low) * 0.5f);
  if (toBox > kFar) return toBox;
  return ShapeDistance::Polygon(p, shape.corners);
}

float Coverage(float distance) {
  return engine::ShapePainter::Coverage(distance, kPixel);
}

// One point of a picture: the badge with a dress of an outline on it in its cloth, a sticker's
// white edge round it; the dress's parts go on top, kept inside the outline.
class DressPaint {
 public:
  DressPaint(vec2 p, float outline, const vec3& cloth) : m_outline(outline) {
    // Transparent outside in the rim's colour, so filtering never darkens the edge.
    m_colour =
        ShapeDistance::Over(vec4(kRim, 0.0f), kRim, Coverage(ShapeDistance::Circle(p, kRimRadius)));
    m_colour = ShapeDistance::Over(m_colour, glm::mix(kBadgeBottom, kBadgeTop, p.y * 0.5f + 0.5f),
                                   Coverage(ShapeDistance::Circle(p, kBadgeRadius)));
    m_colour = ShapeDistance::Over(m_colour, kStickerWhite, Coverage(outline - kStickerEdge));
    m_colour = ShapeDistance::Over(m_colour, cloth, Coverage(outline));
    m_colour = ShapeDistance::Over(m_colour, cloth * kInkShade,
                                   Coverage(std::max(outline, -outline - kInkWidth)));
  }

  void Part(float distance, const vec3& colour) {
    m_colour = ShapeDistance::Over(m_colour, colour, Coverage(std::max(distance, m_outline)));
  }
  vec4 colour() const { return m_colour; }

 private:
  float m_outline;
  vec4 m_colour;
};

// Long and straight, on two straps, with a gold belt, gold hem and brooches.
vec4 Chiton(vec2 p) {
  static const Polygon kOutline = Mirrored({{0.0f, 0.38f},
                                            {0.12f, 0.58f},
                                            {0.26f, 0.58f},
                                            {0.3f, 0.3f},
                                            {0.22f, 0.04f},
                                            {0.4f, -0.72f},
                                            {0.0f, -0.72f}});
  DressPaint paint(p, Distance(p, kOutline), kChiton.cloth);
  for (const float x : {-0.17f, 0.0f, 0.17f}) {
    paint.Part(ShapeDistance::Stroke(p, {x * 0.4f, 0.0f}, {x, -0.64f}, kFoldWidth),
               kChiton.cloth * 0.8f);
  }
  paint.Part(ShapeDistance::Box(p - vec2{0.0f, 0.07f}, {0.4f, 0.045f}), kChiton.trim);
  paint.Part(ShapeDistance::Box(p - vec2{0.0f, -0.69f}, {0.5f, 0.035f}), kChiton.trim);
  for (const float x : {-0.19f, 0.19f})
    paint.Part(ShapeDistance::Circle(p - vec2{x, 0.53f}, 0.05f), kChiton.trim);
  return paint.colour();
}

// Short, with sleeves and bare legs below, white hems and a leather belt.
vec4 Tunic(vec2 p) {
  static const Polygon kOutline = Mirrored({{0.0f, 0.44f},
                                            {0.12f, 0.56f},
                                            {0.28f, 0.54f},
                                            {0.55f, 0.33f},
                                            {0.45f, 0.17f},
                                            {0.28f, 0.27f},
                                            {0.26f, 0.0f},
                                            {0.38f, -0.36f},
                                            {0.0f, -0.36f}});
  const float body = Distance(p, kOutline);
  float outline = body;
  for (const float x : {-0.11f, 0.11f}) {
    outline = std::min(outline, ShapeDistance::Stroke(p, {x, -0.3f}, {x * 1.1f, -0.68f}, 0.06f));
  }
  DressPaint paint(p, outline, kTunic.cloth);
  for (const float x : {-0.11f, 0.11f}) {
    paint.Part(ShapeDistance::Stroke(p, {x, -0.36f}, {x * 1.1f, -0.68f}, 0.045f), kSkin);
    paint.Part(ShapeDistance::Box(p - vec2{x * 1.1f, -0.68f}, {0.06f, 0.035f}), kTunic.leather);
  }
  paint.Part(body, kTunic.cloth);
  paint.Part(ShapeDistance::Box(p - vec2{0.0f, -0.33f}, {0.5f, 0.04f}), kTunic.trim);
  for (const float side : {-1.0f, 1.0f}) {
    paint.Part(ShapeDistance::Stroke(p, {0.55f * side, 0.33f}, {0.45f * side, 0.17f}, 0.035f),
               kTunic.trim);
    paint.Part(ShapeDistance::Stroke(p, {0.0f, 0.44f}, {0.12f * side, 0.56f}, 0.03f), kTunic.trim);
  }
  paint.Part(ShapeDistance::Box(p - vec2{0.0f, 0.02f}, {0.4f, 0.035f}), kTunic.leather);
  return paint.colour();
}

// A fitted bodice with puffed sleeves over a wide bell skirt, trimmed in gold.
vec4 Gown(vec2 p) {
  static const Polygon kOutline = Mirrored({{0.0f, 0.4f},
                                            {0.14f, 0.5f},
                                            {0.22f, 0.5f},
                                            {0.2f, 0.28f},
                                            {0.13f, 0.04f},
                                            {0.22f, -0.2f},
                                            {0.4f, -0.46f},
                                            {0.54f, -0.68f},
                                            {0.0f, -0.68f}});
  float outline = Distance(p, kOutline);
  for (const float x : {-0.26f, 0.26f})
    outline = std::min(outline, ShapeDistance::Circle(p - vec2{x, 0.44f}, 0.12f));
  DressPaint paint(p, outline, kGown.cloth);
  for (const float side : {-1.0f, 1.0f}) {
    paint.Part(ShapeDistance::Stroke(p, {0.06f * side, -0.06f}, {0.32f * side, -0.62f}, kFoldWidth),
               kGown.cloth * 0.7f);
    paint.Part(ShapeDistance::Stroke(p, {0.0f, -0.02f}, {0.17f * side, 0.1f}, 0.03f), kGown.trim);
  }
  paint.Part(ShapeDistance::Stroke(p, {0.0f, -0.02f}, {0.0f, -0.62f}, 0.018f), kGown.trim);
  paint.Part(ShapeDistance::Box(p - vec2{0.0f, -0.64f}, {0.6f, 0.045f}), kGown.trim);
  paint.Part(ShapeDistance::Circle(p - vec2{0.0f, 0.34f}, 0.045f), kGown.trim);
  return paint.colour();
}

// A bronze breastplate and shoulder guards over a red cape and a skirt of red strips, with
// bronze greaves below.
vec4 Armour(vec2 p) {
  static const Polygon kCape = Mirrored({{0.0f, 0.5f},
                                         {0.3f, 0.5f},
                                         {0.46f, -0.2f},
                                         {0.52f, -0.64f},
                                         {0.26f, -0.6f},
                                         {0.0f, -0.66f}});
  static const Polygon kPlate = Mirrored({{0.0f, 0.56f},
                                          {0.18f, 0.56f},
                                          {0.28f, 0.42f},
                                          {0.26f, 0.1f},
                                          {0.2f, -0.02f},
                                          {0.0f, -0.04f}});
  const float cape = Distance(p, kCape);
  const float plate = Distance(p, kPlate);
  float guards = std::min(ShapeDistance::Circle(p - vec2{-0.3f, 0.44f}, 0.14f),
                          ShapeDistance::Circle(p - vec2{0.3f, 0.44f}, 0.14f));
  float strips = 1.0f;
  for (int i = -2; i <= 2; ++i) {
    strips = std::min(
        strips, ShapeDistance::Box(p - vec2{0.1f * static_cast<float>(i), -0.22f}, {0.04f, 0.16f}));
  }
  float greaves = 1.0f;
  for (const float x : {-0.1f, 0.1f}) {
    greaves = std::min(greaves, ShapeDistance::Stroke(p, {x, -0.38f}, {x, -0.68f}, 0.055f));
  }
  DressPaint paint(p, std::min({cape, plate, guards, strips, greaves}), kArmour.cloth);
  paint.Part(cape, kArmour.trim * 0.72f);
  paint.Part(greaves, kArmour.cloth);
  paint.Part(strips, kArmour.trim);
  paint.Part(plate, kArmour.cloth);
  paint.Part(ShapeDistance::Stroke(p, {0.0f, 0.5f}, {0.0f, 0.04f}, kFoldWidth),
             kArmour.cloth * 0.7f);
  paint.Part(ShapeDistance::Stroke(p, {-0.18f, 0.26f}, {0.18f, 0.26f}, kFoldWidth),
             kArmour.cloth * 0.7f);
  paint.Part(ShapeDistance::Box(p - vec2{0.0f, -0.04f}, {0.26f, 0.04f}), kArmour.leather);
  paint.Part(guards, kArmour.cloth * 1.08f);
  return paint.colour();
}

// In the order of the gorgon's dress levels.
constexpr std::array kDresses = {Chiton, Tunic, Gown, Armour};
static_assert(kDresses.size() == MedusaMaterials::kDressLevels);

int CellX(std::size_t level) {
  return static_cast<int>(level) * DressIcons::kCellSize;
}

constexpr int kAtlasWidth = DressIcons::kCellSize * static_cast<int>(kDresses.size());

void PaintAtlas(std::span<std::uint8_t> pixels) {
  for (std::size_t level = 0; level < kDresses.size(); ++level) {
    const auto dress = kDresses[level];
    const auto picture = [dress](vec2 pixelCentre) {
      return dress((pixelCentre - kHalfCell) * kPixel);
    };
    engine::ShapePainter::Paint(picture, {CellX(level), 0, DressIcons::kCellSize}, kAtlasWidth,
                                pixels);
  }
}

std::vector<engine::Sprite> Draw() {
  auto atlas =
      engine::Texture::Painted(kAtlasWidth, DressIcons::kCellSize, "dress icons", PaintAtlas);
  atlas->wrap = engine::Texture::Wrap::Clamp;
  std::vector<engine::Sprite> sprites(kDresses.size());
  for (std::size_t level = 0; level < kDresses.size(); ++level) {
    sprites[level].texture = atlas;
    sprites[level].rect = {glm::vec2(static_cast<float>(CellX(level)), 0.0f),
                           glm::vec2(DressIcons::kCellSize)};
  }
  return sprites;
}

}  // namespace

std::vector<engine::Sprite> DressIcons::Pictures() {
  static const std::vector<engine::Sprite> pictures = Draw();
  return pictures;
}

}  // namespace game
