#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// Collects vertices and triangles for one mesh.
class MeshBuilder {
 public:
  std::uint32_t Add(const Vertex& vertex) {
    m_positions.push_back(vertex.position);
    m_normals.push_back(vertex.normal);
    m_uvs.push_back(vertex.uv);
    return static_cast<std::uint32_t>(m_positions.size() - 1);
  }

  // Triangles of no area (where a ring closes into a pole) are dropped.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 normal =
        glm::cross(m_positions[b] - m_positions[a], m_positions[c] - m_positions[a]);
    if (glm::dot(normal, normal) < 1e-14f) return;
    m_indices.insert(m_indices.end(), {a, b, c});
  }

  // A patch of (columns + 1) x (rows + 1) vertices from surface(column, row). Each cell faces
  // along dP/dcolumn x dP/drow, so a surface whose cross product points out faces out.
  template <class Surface>
  void Grid(int columns, int rows, Surface surface) {
    const auto base = static_cast<std::uint32_t>(m_positions.size());
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) Add(surface(column, row));
    }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(row) * stride + column;
        Triangle(a, a + 1, a + stride + 1);
        Triangle(a, a + stride + 1, a + stride);
      }
    }
  }

  // A flat disc facing along cross(u, v); u and v are unit and perpendicular.
  void Disc(const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v, float radius,
            int segments) {
    const glm::vec3 normal = glm::cross(u, v);
    const std::uint32_t middle = Add({centre, normal, {0.5f, 0.5f}});
    for (int i = 0; i < segments; ++i) {
      const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
      const glm::vec2 circle(std::cos(angle), std::sin(angle));
      Add({centre + radius * (circle.x * u + circle.y * v), normal, 0.5f + 0.5f * circle});
    }
    for (int i = 0; i < segments; ++i) {
      Triangle(middle, middle + 1 + i, middle + 1 + (i + 1) % segments);
    }
  }

  std::shared_ptr<Mesh> Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(m_positions), std::move(m_normals), std::move(m_uvs));
    mesh->SetTriangles(std::move(m_indices));
    return mesh;
  }

 private:
  std::vector<glm::vec3> m_positions;
  std::vector<glm::vec3> m_normals;
  std::vector<glm::vec2> m_uvs;
  std::vector<std::uint32_t> m_indices;
};

// A point of the outline that a round shape sweeps around y.
struct ProfilePoint {
  float radius;      // distance from the axis
  float height;      // y
  glm::vec2 normal;  // outward, as (away from the axis, along y)
  float v;           // texture v, 1 at the top
};

// Sweeps an outline given from top to bottom around y; going down, the outside is away from
// the axis, so the surface faces out.
void Revolve(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments) {
  builder.Grid(segments, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
    const float u = static_cast<float>(column) / static_cast<float>(segments);
    const glm::vec2 around(std::cos(kTwoPi * u), std::sin(kTwoPi * u));
    const ProfilePoint& point = profile[static_cast<std::size_t>(row)];
    return Vertex{{point.radius * around.x, point.height, point.radius * around.y},
                  {point.normal.x * around.x, point.normal.y, point.normal.x * around.y},
                  {u, point.v}};
  });
}

// Points of a circular arc of the given radius around a centre height, from angle 'from' to
// 'to' measured from straight up, appended to the profile.
void AppendArc(std::vector<ProfilePoint>& profile, float radius, float centreHeight, float from,
               float to, int steps, float totalHeight) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    const glm::vec2 normal(std::sin(angle), std::cos(angle));
    const float height = centreHeight + radius * normal.y;
    profile.push_back({radius * normal.x, height, normal, 0.5f + height / totalHeight});
  }
}

glm::vec3 AnyPerpendicular(const glm::vec3& direction) {
  const glm::vec3 magnitude = glm::abs(direction);
  glm::vec3 axis(0.0f);
  if (magnitude.x <= magnitude.y && magnitude.x <= magnitude.z) {
    axis.x = 1.0f;
  } else if (magnitude.y <= magnitude.z) {
    axis.y = 1.0f;
  } else {
    axis.z = 1.0f;
  }
  return glm::normalize(glm::cross(direction, axis));
}

// The centre line's direction, side axis and rate of radius change at each point. Side axes
// are carried from point to point (parallel transport) so the tube does not twist.
struct TubeFrame {
  glm::vec3 tangent;
  glm::vec3 normal;
  float radiusSlope;  // radius change per unit of length
};

std::vector<TubeFrame> TubeFrames(std::span<const MeshFactory::TubePoint> points) {
  std::vector<TubeFrame> frames(points.size());
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const auto& before = points[i == 0 ? 0 : i - 1];
    const auto& after = points[std::min(i + 1, last)];
    const glm::vec3 span = after.position - before.position;
    const float length = glm::length(span);
    TubeFrame& frame = frames[i];
    frame.tangent =
        length > 1e-6f ? span / length : (i > 0 ? frames[i - 1].tangent : glm::vec3(0, 1, 0));
    frame.radiusSlope = length > 1e-6f ? (after.radius - before.radius) / length : 0.0f;
    const glm::vec3 carried = i == 0 ? AnyPerpendicular(frame.tangent) : frames[i - 1].normal;
    const glm::vec3 projected = carried - frame.tangent * glm::dot(frame.tangent, carried);
    frame.normal = glm::length(projected) > 1e-4f ? glm::normalize(projected)
                                                  : AnyPerpendicular(frame.tangent);
  }
  return frames;
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Box(const glm::vec3& size) {
  const glm::vec3 half = size * 0.5f;
  struct Face {
    glm::vec3 normal;
    glm::vec3 up;
  };
  const Face faces[] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
                        {{0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, -1}}};
  MeshBuilder builder;
  for (const Face& face : faces) {
    // cross(across, up) == normal, so the face's cells point out.
    const glm::vec3 across = glm::cross(face.up, face.normal);
    builder.Grid(1, 1, [&](int column, int row) {
      const glm::vec2 uv(static_cast<float>(column), static_cast<float>(row));
      const glm::vec3 position =
          half * (face.normal + (2.0f * uv.x - 1.0f) * across + (2.0f * uv.y - 1.0f) * face.up);
      return Vertex{position, face.normal, uv};
    });
  }
  return builder.Build("Box");
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> profile;
  AppendArc(profile, radius, 0.0f, 0.0f, Mathf::PI, rings, 2.0f * radius);
  MeshBuilder builder;
  Revolve(builder, profile, segments);
  return builder.Build("Sphere");
}

std::shared_ptr<Mesh> MeshFactory::Capsule(float radius, float height, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 1);
  const float straight = std::max(height * 0.5f - radius, 0.0f);
  const float total = 2.0f * (straight + radius);
  std::vector<ProfilePoint> profile;
  AppendArc(profile, radius, straight, 0.0f, Mathf::PI * 0.5f, rings, total);
  AppendArc(profile, radius, -straight, Mathf::PI * 0.5f, Mathf::PI, rings, total);
  MeshBuilder builder;
  Revolve(builder, profile, segments);
  return builder.Build("Capsule");
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float half = height * 0.5f;
  MeshBuilder builder;
  Revolve(builder, {{radius, half, {1, 0}, 1.0f}, {radius, -half, {1, 0}, 0.0f}}, segments);
  builder.Disc({0, half, 0}, {0, 0, 1}, {1, 0, 0}, radius, segments);
  builder.Disc({0, -half, 0}, {1, 0, 0}, {0, 0, 1}, radius, segments);
  return builder.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshFactory::Cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float half = height * 0.5f;
  const glm::vec2 slant = glm::normalize(glm::vec2(height, radius));
  MeshBuilder builder;
  Revolve(builder, {{0.0f, half, slant, 1.0f}, {radius, -half, slant, 0.0f}}, segments);
  builder.Disc({0, -half, 0}, {1, 0, 0}, {0, 0, 1}, radius, segments);
  return builder.Build("Cone");
}

std::shared_ptr<Mesh> MeshFactory::Torus(float majorRadius, float minorRadius, int majorSegments,
                                         int minorSegments) {
  majorSegments = std::max(majorSegments, 3);
  minorSegments = std::max(minorSegments, 3);
  // Round the tube's cross-section clockwise from its outer equator: first down the outside,
  // which is the direction Revolve expects.
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= minorSegments; ++i) {
    const float v = static_cast<float>(i) / static_cast<float>(minorSegments);
    const glm::vec2 normal(std::cos(kTwoPi * v), -std::sin(kTwoPi * v));
    profile.push_back({majorRadius + minorRadius * normal.x, minorRadius * normal.y, normal, v});
  }
  MeshBuilder builder;
  Revolve(builder, profile, majorSegments);
  return builder.Build("Torus");
}

std::shared_ptr<Mesh> MeshFactory::Tube(std::span<const TubePoint> points, int sides,
                                        bool capEnds) {
  if (points.size() < 2) {
    Log::Error("MeshFactory.Tube: needs at least two points");
    return std::make_shared<Mesh>("Tube");
  }
  sides = std::max(sides, 3);
  const std::vector<TubeFrame> frames = TubeFrames(points);
  // Texture v: the share of the centre line's length up to each point.
  std::vector<float> along(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) {
    along[i] = along[i - 1] + glm::distance(points[i - 1].position, points[i].position);
  }
  const float length = std::max(along.back(), 1e-6f);
  for (float& v : along) v /= length;
  MeshBuilder builder;
  // Around the ring first, then along the line: across x along points out of the tube.
  builder.Grid(sides, static_cast<int>(points.size()) - 1, [&](int column, int row) {
    const auto index = static_cast<std::size_t>(row);
    const TubeFrame& frame = frames[index];
    const glm::vec3 binormal = glm::cross(frame.tangent, frame.normal);
    const float u = static_cast<float>(column) / static_cast<float>(sides);
    const glm::vec3 radial = std::cos(kTwoPi * u) * frame.normal + std::sin(kTwoPi * u) * binormal;
    // A narrowing tube's surface leans forward, and so does its normal.
    const glm::vec3 normal = glm::normalize(radial - frame.tangent * frame.radiusSlope);
    return Vertex{
        points[index].position + points[index].radius * radial, normal, {u, along[index]}};
  });
  if (capEnds) {
    // The first cap faces back along the line, the last one forward.
    const TubeFrame& first = frames.front();
    const TubeFrame& last = frames.back();
    if (points.front().radius > 1e-6f) {
      builder.Disc(points.front().position, glm::cross(first.tangent, first.normal), first.normal,
                   points.front().radius, sides);
    }
    if (points.back().radius > 1e-6f) {
      builder.Disc(points.back().position, last.normal, glm::cross(last.tangent, last.normal),
                   points.back().radius, sides);
    }
  }
  return builder.Build("Tube");
}

std::shared_ptr<Mesh> MeshFactory::Quad(float width, float height) {
  MeshBuilder builder;
  builder.Grid(1, 1, [&](int column, int row) {
    const glm::vec2 uv(static_cast<float>(column), 1.0f - static_cast<float>(row));
    return Vertex{{(uv.x - 0.5f) * width, (uv.y - 0.5f) * height, 0.0f}, {0, 0, -1}, uv};
  });
  return builder.Build("Quad");
}

std::shared_ptr<Mesh> MeshFactory::Plane(float width, float length, int cellsX, int cellsZ) {
  cellsX = std::max(cellsX, 1);
  cellsZ = std::max(cellsZ, 1);
  MeshBuilder builder;
  builder.Grid(cellsX, cellsZ, [&](int column, int row) {
    const glm::vec2 uv(static_cast<float>(column) / static_cast<float>(cellsX),
                       1.0f - static_cast<float>(row) / static_cast<float>(cellsZ));
    return Vertex{{(uv.x - 0.5f) * width, 0.0f, (uv.y - 0.5f) * length}, {0, 1, 0}, uv};
  });
  return builder.Build("Plane");
}

}  // namespace engine
