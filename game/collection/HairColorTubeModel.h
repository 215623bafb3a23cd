#pragma once

#include <memory>

namespace engine {
class Material;
class Mesh;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class HairColorTube;

// The hair-colour tube's procedural look: a glass cylinder on a metal base with a glowing fill
// inside, driven by the fill mesh's blend shape, under a metal cap with a knob that flies off
// when the tube is full.
class HairColorTubeModel {
 public:
  // World units: the tube's radius, and its height from the floor to the top of the glass; the
  // cap sits on top.
  static constexpr float kRadius = 0.32f;
  static constexpr float kHeight = 2.1f;

  // The meshes and materials that every tube shares.
  struct Look {
    std::shared_ptr<engine::Mesh> fill;
    std::shared_ptr<engine::Mesh> glass;
    std::shared_ptr<engine::Mesh> base;
    std::shared_ptr<engine::Mesh> cap;
    std::shared_ptr<engine::Mesh> knob;
    std::shared_ptr<engine::Material> fillMaterial;
    std::shared_ptr<engine::Material> glassMaterial;
    std::shared_ptr<engine::Material> metalMaterial;
  };

  // Load time: it allocates.
  static Look MakeLook();
  // A tube standing on parent's origin with its fill empty; returns its behaviour, with the cap
  // set. Load or scene build time: it allocates.
  static HairColorTube& Build(engine::Scene& scene, engine::Transform& parent, const Look& look);
  // An upright cylinder of the radius from local y bottom to top whose blend shape 0 raises its
  // upper end from the bottom (weight 0: empty) to top (weight 100: full).
  static std::shared_ptr<engine::Mesh> FillMesh(float radius, float bottom, float top);
};

}  // namespace game
