#include "game/ui/DressIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"
#include "game/character/model/MedusaMaterials.h"

namespace game {

namespace {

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

// The gorgon's own colours, as her dresses wear them.
constexpr vec3 kSkin{0.45f, 0.8f, 0.52f};
constexpr vec3 kGold{1.0f, 0.78f, 0.26f};
constexpr vec3 kLeather{0.45f, 0.28f, 0.15f};
constexpr vec3 kChitonCream{0.96f, 0.93f, 0.84f};
constexpr vec3 kTunicBlue{0.28f, 0.55f, 0.98f};
constexpr vec3 kTunicWhite{0.97f, 0.97f, 1.0f};
constexpr vec3 kGownPurple{0.5f, 0.16f, 0.66f};
constexpr vec3 kArmourBronze{0.85f, 0.58f, 0.26f};
constexpr vec3 kArmourRed{0.86f, 0.14f, 0.16f};
constexpr vec3 kArmourStrap{0.32f, 0.2f, 0.12f};

// Signed distances in picture units: negative inside.
float Circle(vec2 p, vec2 centre, float radius) {
  return glm::length(p - centre) - radius;
}

float Box(vec2 p, vec2 centre, vec2 half) {
  const vec2 d = glm::abs(p - centre) - half;
  return glm::length(glm::max(d, vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
}

// A stroke of a width from a to b, with round ends.
float Stroke(vec2 p, vec2 a, vec2 b, float width) {
  const vec2 pa = p - a;
  const vec2 ba = b - a;
  const float along = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * along) - width;
}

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

// Distance to the nearest edge, negative where a ray to the right crosses an odd number of them.
// Well outside the box round it the box's distance, which is less, does as well and is quicker.
float Distance(vec2 p, const Polygon& shape) {
  constexpr float kFar = kStickerEdge + 4.0f * kPixel;
  const float toBox = Box(p, (shape.low + shape.high) * 0.5f, (shape.high - shape.low) * 0.5f);
  if (toBox > kFar) return toBox;
  const std::vector<vec2>& corners = shape.corners;
  float nearest = glm::dot(p - corners[0], p - corners[0]);
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i, ++i) {
    const vec2 a = corners[i];
    const vec2 b = corners[j];
    const vec2 edge = b - a;
    const vec2 w = p - a;
    const vec2 off = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::dot(off, off));
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * edge.x / edge.y) inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
}

// Share of the pixel inside: a smooth step across about one pixel of the edge.
float Coverage(float distance) {
  return 1.0f - glm::smoothstep(-0.6f * kPixel, 0.6f * kPixel, distance);
}

// Straight-alpha "over": the colour at coverage drawn over what is there.
vec4 Over(const vec4& base, const vec3& colour, float coverage) {
  if (coverage <= 0.0f) return base;
  if (coverage >= 1.0f) return vec4(colour, 1.0f);
  const float alpha = coverage + base.a * (1.0f - coverage);
  if (alpha <= 0.0f) return vec4(colour, 0.0f);
  return vec4((colour * coverage + vec3(base) * base.a * (1.0f - coverage)) / alpha, alpha);
}

// One point of a picture: the badge with a dress of an outline on it in its cloth, a sticker's
// white edge round it; the dress's parts go on top, kept inside the outline.
class DressPaint {
 public:
  DressPaint(vec2 p, float outline, const vec3& cloth) : m_outline(outline) {
    // Transparent outside in the rim's colour, so filtering never darkens the edge.
    m_colour = Over(vec4(kRim, 0.0f), kRim, Coverage(Circle(p, {}, kRimRadius)));
    m_colour = Over(m_colour, glm::mix(kBadgeBottom, kBadgeTop, p.y * 0.5f + 0.5f),
                    Coverage(Circle(p, {}, kBadgeRadius)));
    m_colour = Over(m_colour, kStickerWhite, Coverage(outline - kStickerEdge));
    m_colour = Over(m_colour, cloth, Coverage(outline));
    m_colour = Over(m_colour, cloth * kInkShade, Coverage(std::max(outline, -outline - kInkWidth)));
  }

  void Part(float distance, const vec3& colour) {
    m_colour = Over(m_colour, colour, Coverage(std::max(distance, m_outline)));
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
  DressPaint paint(p, Distance(p, kOutline), kChitonCream);
  for (const float x : {-0.17f, 0.0f, 0.17f}) {
    paint.Part(Stroke(p, {x * 0.4f, 0.0f}, {x, -0.64f}, kFoldWidth), kChitonCream * 0.8f);
  }
  paint.Part(Box(p, {0.0f, 0.07f}, {0.4f, 0.045f}), kGold);
  paint.Part(Box(p, {0.0f, -0.69f}, {0.5f, 0.035f}), kGold);
  for (const float x : {-0.19f, 0.19f}) paint.Part(Circle(p, {x, 0.53f}, 0.05f), kGold);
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
  float outline = Distance(p, kOutline);
  for (const float x : {-0.11f, 0.11f}) {
    outline = std::min(outline, Stroke(p, {x, -0.3f}, {x * 1.1f, -0.68f}, 0.06f));
  }
  DressPaint paint(p, outline, kTunicBlue);
  for (const float x : {-0.11f, 0.11f}) {
    paint.Part(Stroke(p, {x, -0.36f}, {x * 1.1f, -0.68f}, 0.045f), kSkin);
    paint.Part(Box(p, {x * 1.1f, -0.68f}, {0.06f, 0.035f}), kLeather);
  }
  paint.Part(Distance(p, kOutline), kTunicBlue);
  paint.Part(Box(p, {0.0f, -0.33f}, {0.5f, 0.04f}), kTunicWhite);
  for (const float side : {-1.0f, 1.0f}) {
    paint.Part(Stroke(p, {0.55f * side, 0.33f}, {0.45f * side, 0.17f}, 0.035f), kTunicWhite);
    paint.Part(Stroke(p, {0.0f, 0.44f}, {0.12f * side, 0.56f}, 0.03f), kTunicWhite);
  }
  paint.Part(Box(p, {0.0f, 0.02f}, {0.4f, 0.035f}), kLeather);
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
  for (const float x : {-0.26f, 0.26f}) outline = std::min(outline, Circle(p, {x, 0.44f}, 0.12f));
  DressPaint paint(p, outline, kGownPurple);
  for (const float side : {-1.0f, 1.0f}) {
    paint.Part(Stroke(p, {0.06f * side, -0.06f}, {0.32f * side, -0.62f}, kFoldWidth),
               kGownPurple * 0.7f);
    paint.Part(Stroke(p, {0.0f, -0.02f}, {0.17f * side, 0.1f}, 0.03f), kGold);
  }
  paint.Part(Stroke(p, {0.0f, -0.02f}, {0.0f, -0.62f}, 0.018f), kGold);
  paint.Part(Box(p, {0.0f, -0.64f}, {0.6f, 0.045f}), kGold);
  paint.Part(Circle(p, {0.0f, 0.34f}, 0.045f), kGold);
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
  float guards = std::min(Circle(p, {-0.3f, 0.44f}, 0.14f), Circle(p, {0.3f, 0.44f}, 0.14f));
  float strips = 1.0f;
  for (int i = -2; i <= 2; ++i) {
    strips = std::min(strips, Box(p, {0.1f * static_cast<float>(i), -0.22f}, {0.04f, 0.16f}));
  }
  float greaves = 1.0f;
  for (const float x : {-0.1f, 0.1f}) {
    greaves = std::min(greaves, Stroke(p, {x, -0.38f}, {x, -0.68f}, 0.055f));
  }
  DressPaint paint(p, std::min({cape, plate, guards, strips, greaves}), kArmourBronze);
  paint.Part(cape, kArmourRed * 0.72f);
  paint.Part(greaves, kArmourBronze);
  paint.Part(strips, kArmourRed);
  paint.Part(plate, kArmourBronze);
  paint.Part(Stroke(p, {0.0f, 0.5f}, {0.0f, 0.04f}, kFoldWidth), kArmourBronze * 0.7f);
  paint.Part(Stroke(p, {-0.18f, 0.26f}, {0.18f, 0.26f}, kFoldWidth), kArmourBronze * 0.7f);
  paint.Part(Box(p, {0.0f, -0.04f}, {0.26f, 0.04f}), kArmourStrap);
  paint.Part(guards, kArmourBronze * 1.08f);
  return paint.colour();
}

// In the order of the gorgon's dress levels.
constexpr std::array kDresses = {Chiton, Tunic, Gown, Armour};
static_assert(kDresses.size() == MedusaMaterials::kDressLevels);

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void DrawCell(vec4 (*dress)(vec2), int cellX, int atlasWidth, std::vector<std::uint8_t>& pixels) {
  for (int y = 0; y < DressIcons::kCellSize; ++y) {
    for (int x = 0; x < DressIcons::kCellSize; ++x) {
      const vec2 p =
          (vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f - kHalfCell) * kPixel;
      // Outside the rim only the edge's colour matters, for filtering.
      const vec4 colour = glm::length(p) > kRimRadius + 2.0f * kPixel ? vec4(kRim, 0.0f) : dress(p);
      const std::size_t at =
          (static_cast<std::size_t>(y) * atlasWidth + static_cast<std::size_t>(cellX + x)) * 4;
      for (int c = 0; c < 4; ++c) pixels[at + c] = ToByte(colour[c]);
    }
  }
}

std::vector<engine::Sprite> Draw() {
  constexpr int kCellSize = DressIcons::kCellSize;
  const int width = kCellSize * static_cast<int>(kDresses.size());
  auto atlas = std::make_shared<engine::Texture>(width, kCellSize, "dress icons");
  atlas->wrap = engine::Texture::Wrap::Clamp;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * kCellSize * 4, 0);
  std::vector<engine::Sprite> sprites;
  sprites.reserve(kDresses.size());
  for (std::size_t level = 0; level < kDresses.size(); ++level) {
    const int cellX = static_cast<int>(level) * kCellSize;
    DrawCell(kDresses[level], cellX, width, pixels);
    engine::Sprite& sprite = sprites.emplace_back();
    sprite.texture = atlas;
    sprite.rect = {glm::vec2(static_cast<float>(cellX), 0.0f), glm::vec2(kCellSize)};
  }
  atlas->SetPixels(std::move(pixels));
  return sprites;
}

}  // namespace

std::vector<engine::Sprite> DressIcons::Pictures() {
  static const std::vector<engine::Sprite> pictures = Draw();
  return pictures;
}

}  // namespace game
