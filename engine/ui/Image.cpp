#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

namespace engine {

void Image::SetSprite(const Sprite& sprite) {
  if (sprite == m_sprite) return;
  m_sprite = sprite;
  SetMeshDirty();
}

void Image::SetType(Type type) {
  m_type = type;
  SetMeshDirty();
}

void Image::SetFillMethod(FillMethod method) {
  m_fillMethod = method;
  SetMeshDirty();
}

void Image::SetFillOrigin(FillOrigin origin) {
  m_fillOrigin = origin;
  SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
  amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  if (amount == m_fillAmount) return;
  m_fillAmount = amount;
  if (m_type == Type::Filled) SetMeshDirty();
}

void Image::BuildMesh(UiMesh& mesh, const UiRect& rect, float /*pixelsPerUnit*/) {
  switch (m_type) {
    case Type::Simple:
      mesh.AddQuad(rect.min(), rect.max(), m_sprite.uvMin(), m_sprite.uvMax());
      break;
    case Type::Sliced:
      BuildSliced(mesh, rect);
      break;
    case Type::Filled:
      if (m_fillMethod == FillMethod::Horizontal) {
        BuildHorizontalFill(mesh, rect);
      } else {
        BuildRadialFill(mesh, rect);
      }
      break;
  }
}

// Nine quads on a 4 x 4 grid: the borders keep their size in UI units, the middle stretches.
// Borders wider than the rectangle shrink together so the corners still meet.
void Image::BuildSliced(UiMesh& mesh, const UiRect& rect) const {
  const glm::vec2 uvMin = m_sprite.uvMin();
  const glm::vec2 uvMax = m_sprite.uvMax();
  const glm::vec4 border = m_sprite.border;
  glm::vec2 low = glm::vec2(border.x, border.y) / m_sprite.pixelsPerUnit;
  glm::vec2 high = glm::vec2(border.z, border.w) / m_sprite.pixelsPerUnit;
  for (int axis = 0; axis < 2; ++axis) {
    const float total = low[axis] + high[axis];
    if (total > rect.size[axis] && total > 0.0f) {
      const float shrink = rect.size[axis] / total;
      low[axis] *= shrink;
      high[axis] *= shrink;
    }
  }
  const glm::vec2 spriteSize = glm::max(m_sprite.rect.size, glm::vec2(1e-6f));
  const glm::vec2 uvPerPixel = (uvMax - uvMin) / spriteSize;
  const std::array<glm::vec2, 4> positions = {rect.min(), rect.min() + low, rect.max() - high,
                                              rect.max()};
  const std::array<glm::vec2, 4> uvs = {uvMin, uvMin + glm::vec2(border.x, border.y) * uvPerPixel,
                                        uvMax - glm::vec2(border.z, border.w) * uvPerPixel, uvMax};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      mesh.AddQuad({positions[column].x, positions[row].y},
                   {positions[column + 1].x, positions[row + 1].y}, {uvs[column].x, uvs[row].y},
                   {uvs[column + 1].x, uvs[row + 1].y});
    }
  }
}

void Image::BuildHorizontalFill(UiMesh& mesh, const UiRect& rect) const {
  if (m_fillAmount <= 0.0f) return;
  glm::vec2 min = rect.min();
  glm::vec2 max = rect.max();
  glm::vec2 uvMin = m_sprite.uvMin();
  glm::vec2 uvMax = m_sprite.uvMax();
  if (m_fillOrigin == FillOrigin::Left) {
    max.x = min.x + rect.width() * m_fillAmount;
    uvMax.x = glm::mix(uvMin.x, uvMax.x, m_fillAmount);
  } else {
    min.x = max.x - rect.width() * m_fillAmount;
    uvMin.x = glm::mix(uvMax.x, uvMin.x, m_fillAmount);
  }
  mesh.AddQuad(min, max, uvMin, uvMax);
}

// A fan from the centre along the border, clockwise from the top middle to where the ray at
// fillAmount of a turn meets the border. Angles are taken in the rectangle's own proportions
// (a square of [-1, 1]), so a quarter fill is exactly the top right quarter of any rectangle.
void Image::BuildRadialFill(UiMesh& mesh, const UiRect& rect) const {
  if (m_fillAmount <= 0.0f) return;
  const glm::vec2 uvMin = m_sprite.uvMin();
  const glm::vec2 uvMax = m_sprite.uvMax();
  const auto addPoint = [&](glm::vec2 square) {
    const glm::vec2 t = square * 0.5f + 0.5f;
    return mesh.AddVertex(rect.min() + rect.size * t, glm::mix(uvMin, uvMax, t));
  };
  // The corners met on the way round; corner k lies at (2k + 1) / 8 of a turn.
  static constexpr std::array<glm::vec2, 4> kCorners = {glm::vec2(1, 1), glm::vec2(1, -1),
                                                        glm::vec2(-1, -1), glm::vec2(-1, 1)};
  const float angle = m_fillAmount * 2.0f * std::numbers::pi_v<float>;
  const glm::vec2 ray(std::sin(angle), std::cos(angle));
  const glm::vec2 end = ray / std::max(std::abs(ray.x), std::abs(ray.y));

  const std::uint32_t centre = addPoint(glm::vec2(0.0f));
  std::uint32_t previous = addPoint(glm::vec2(0.0f, 1.0f));
  for (int k = 0; k < 4; ++k) {
    const float cornerTurn = 0.125f + 0.25f * static_cast<float>(k);
    if (cornerTurn >= m_fillAmount) break;
    const std::uint32_t corner = addPoint(kCorners[k]);
    mesh.AddTriangle(centre, corner, previous);  // counter-clockwise, like the quads
    previous = corner;
  }
  mesh.AddTriangle(centre, addPoint(end), previous);
}

}  // namespace engine
