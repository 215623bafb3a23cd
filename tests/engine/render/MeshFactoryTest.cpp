#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshFactory.h"

namespace engine {
namespace {

// Where "outward" is measured from, for the surface point p.
using InsidePoint = std::function<glm::vec3(const glm::vec3& p)>;

glm::vec3 Origin(const glm::vec3&) {
  return glm::vec3(0.0f);
}

// Every index inside, every normal unit and pointing away from the inside, and every triangle
// wound counter-clockwise about the normals of its corners.
void ExpectClosedAndOutward(const Mesh& mesh, const InsidePoint& inside) {
  SCOPED_TRACE(mesh.name());
  ASSERT_GT(mesh.vertexCount(), 0);
  ASSERT_EQ(mesh.indices().size() % 3, 0u);
  for (std::uint32_t index : mesh.indices())
    ASSERT_LT(index, static_cast<std::uint32_t>(mesh.vertexCount()));
  for (int v = 0; v < mesh.vertexCount(); ++v) {
    const glm::vec3& p = mesh.positions()[v];
    const glm::vec3& n = mesh.normals()[v];
    ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << v;
    ASSERT_GT(glm::dot(n, p - inside(p)), 0.0f) << "vertex " << v;
  }
  const auto& i = mesh.indices();
  for (std::size_t t = 0; t < i.size(); t += 3) {
    const glm::vec3& a = mesh.positions()[i[t]];
    const glm::vec3& b = mesh.positions()[i[t + 1]];
    const glm::vec3& c = mesh.positions()[i[t + 2]];
    const glm::vec3 facing = glm::cross(b - a, c - a);
    const glm::vec3 normals =
        mesh.normals()[i[t]] + mesh.normals()[i[t + 1]] + mesh.normals()[i[t + 2]];
    ASSERT_GT(glm::dot(facing, normals), 0.0f) << "triangle " << t / 3;
  }
}

TEST(MeshFactoryShapes, ClosedShapesHaveUnitOutwardNormalsAndOutwardTriangles) {
  const float majorRadius = 0.5f;
  const InsidePoint torusCore = [majorRadius](const glm::vec3& p) {
    return glm::normalize(glm::vec3(p.x, 0.0f, p.z)) * majorRadius;
  };
  struct Case {
    std::shared_ptr<Mesh> mesh;
    InsidePoint inside;
    glm::vec3 halfSize;
  };
  const Case cases[] = {
      {MeshFactory::Box({1, 2, 3}), Origin, {0.5f, 1.0f, 1.5f}},
      {MeshFactory::Sphere(0.5f), Origin, glm::vec3(0.5f)},
      {MeshFactory::Capsule(0.5f, 3.0f), Origin, {0.5f, 1.5f, 0.5f}},
      {MeshFactory::Cylinder(0.5f, 2.0f), Origin, {0.5f, 1.0f, 0.5f}},
      {MeshFactory::Cone(0.5f, 1.0f), Origin, {0.5f, 0.5f, 0.5f}},
      {MeshFactory::Torus(majorRadius, 0.15f), torusCore, {0.65f, 0.15f, 0.65f}},
  };
  for (const Case& c : cases) {
    ExpectClosedAndOutward(*c.mesh, c.inside);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(c.mesh->bounds().extents[axis], c.halfSize[axis], 1e-4f) << c.mesh->name();
      EXPECT_NEAR(c.mesh->bounds().centre[axis], 0.0f, 1e-4f) << c.mesh->name();
    }
  }
}

TEST(MeshFactoryShapes, QuadFacesMinusZAndPlaneFacesUp) {
  const auto expectFacing = [](const Mesh& mesh, const glm::vec3& normal) {
    SCOPED_TRACE(mesh.name());
    for (const glm::vec3& n : mesh.normals()) EXPECT_EQ(n, normal);
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t < i.size(); t += 3) {
      const glm::vec3 facing = glm::cross(mesh.positions()[i[t + 1]] - mesh.positions()[i[t]],
                                          mesh.positions()[i[t + 2]] - mesh.positions()[i[t]]);
      EXPECT_GT(glm::dot(facing, normal), 0.0f);
    }
  };
  expectFacing(*MeshFactory::Quad(2, 1), {0, 0, -1});
  const auto plane = MeshFactory::Plane(4, 100, 2, 20);
  expectFacing(*plane, {0, 1, 0});
  EXPECT_EQ(plane->vertexCount(), 3 * 21);
  EXPECT_EQ(plane->bounds().extents, glm::vec3(2, 0, 50));
  // v grows along +z so that scrolling the offset runs the texture along the track.
  for (int v = 0; v < plane->vertexCount(); ++v) {
    EXPECT_NEAR(plane->uvs()[v].y, plane->positions()[v].z / 100.0f + 0.5f, 1e-5f);
  }
}

TEST(MeshFactoryTube, FollowsItsPointsAndTapersToItsTip) {
  const std::vector<MeshFactory::TubePoint> strand = {{{0, 0, 0}, 0.3f},
                                                      {{0, 1, 0.2f}, 0.25f},
                                                      {{0.3f, 2, 0.6f}, 0.15f},
                                                      {{0.8f, 2.6f, 1.2f}, 0.0f}};
  const auto tube = MeshFactory::Tube(strand, 8);
  // Rings of nine vertices (the seam doubled) at each point, then the cap at the thick end.
  ASSERT_EQ(tube->vertexCount(), 4 * 9 + 9);
  for (std::size_t ring = 0; ring < strand.size(); ++ring) {
    for (int side = 0; side < 9; ++side) {
      const glm::vec3& p = tube->positions()[ring * 9 + side];
      EXPECT_NEAR(glm::distance(p, strand[ring].position), strand[ring].radius, 1e-4f);
    }
  }
  // Outward from the nearest centre-line point, nudged into the strand so that the middles of
  // the end caps have an inside too.
  const glm::vec3 middle = strand[1].position;
  const auto inside = [&strand, middle](const glm::vec3& p) {
    glm::vec3 best = strand.front().position;
    for (const auto& point : strand) {
      if (glm::distance(p, point.position) < glm::distance(p, best)) best = point.position;
    }
    return best == middle ? best : best + 0.01f * glm::normalize(middle - best);
  };
  // Without the tip, whose ring collapses into a point with no outside to measure from.
  const std::vector<MeshFactory::TubePoint> blunt(strand.begin(), strand.end() - 1);
  ExpectClosedAndOutward(*MeshFactory::Tube(blunt, 8), inside);
  EXPECT_EQ(tube->uvs().front().y, 0.0f);
  EXPECT_EQ(tube->uvs()[3 * 9].y, 1.0f);
}

TEST(MeshFactoryTube, FewerThanTwoPointsGiveAnEmptyMeshAndAnError) {
  LogCapture log;
  const std::vector<MeshFactory::TubePoint> one = {{{0, 0, 0}, 1.0f}};
  EXPECT_EQ(MeshFactory::Tube(one)->vertexCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Tube"));
}

}  // namespace
}  // namespace engine
