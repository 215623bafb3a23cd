#pragma once

#include <memory>
#include <span>

#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Procedural meshes made at start-up: low-poly but round enough at phone size, smooth normals
// on curved surfaces, hard edges where faces meet at an angle. Every mesh is centred on the
// origin unless said otherwise; round shapes stand along y. Segment counts below a shape's
// minimum are raised to it.
class MeshFactory {
 public:
  // One point of a tube's centre line.
  struct TubePoint {
    glm::vec3 position;
    float radius;
  };

  // A box of the given full size; one uv square a face.
  static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
  // A uv sphere: segments around y, rings from pole to pole.
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 20, int rings = 12);
  // A cylinder with round ends; height is the full length, ends included.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16,
                                       int rings = 8);
  // A closed cylinder of the full height.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f,
                                        int segments = 20);
  // Base disc at -height/2, apex at +height/2.
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 20);
  // A ring lying in the xz plane around y.
  static std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.15f,
                                     int majorSegments = 24, int minorSegments = 12);
  // A tube along the centre line through the points (at least two), its radius following
  // theirs, so a strand can taper to a tip; ends with a radius above zero are closed by
  // flat caps. Positions are where the points are (not centred). u runs around, v along.
  static std::shared_ptr<Mesh> Tube(std::span<const TubePoint> points, int sides = 8,
                                    bool capEnds = true);
  // A quad in the xy plane facing -z (towards a camera in front of it looking along +z).
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
  // A grid in the xz plane facing up, uv 0..1 over the whole (tile through the material);
  // v grows along +z, so a texture offset in v scrolls it along the track.
  static std::shared_ptr<Mesh> Plane(float width = 10.0f, float length = 10.0f, int cellsX = 10,
                                     int cellsZ = 10);
};

}  // namespace engine
