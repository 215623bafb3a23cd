#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Material;
class Mesh;
class Scene;
}  // namespace engine

namespace game {

class CollectalbeMessyHair;

// Messy hair's procedural look: a mound of tangled snake strands in dull, unkempt colours
// coiling up from the road, each with a small head, loose tufts curled round its foot, a pink
// comb hovering above it, its health label over the comb, and gold stars that burst once it is
// combed out.
class MessyHairModel {
 public:
  // World units: the mound's radius and height, the comb's place above the road (its local
  // y 0), and the health label's height.
  static constexpr float kRadius = 1.1f;
  static constexpr float kMoundHeight = 1.8f;
  static constexpr float kCombHeight = 3.3f;
  static constexpr float kLabelHeight = 4.3f;

  // The meshes and materials every copy shares.
  struct Look {
    std::vector<std::shared_ptr<engine::Mesh>> strands;
    // Where each strand's head sits.
    std::vector<glm::vec3> heads;
    std::vector<std::shared_ptr<engine::Mesh>> tufts;
    std::shared_ptr<engine::Mesh> head;
    std::shared_ptr<engine::Mesh> combSpine;
    std::shared_ptr<engine::Mesh> combTooth;
    std::shared_ptr<engine::Material> hairMaterial;
    std::shared_ptr<engine::Material> darkHairMaterial;
    std::shared_ptr<engine::Material> combMaterial;
  };

  // Load time: it allocates.
  static Look MakeLook();
  // Messy hair standing on the origin of a new root object named "MessyHair", with a trigger
  // volume for bullets and the runner (and a CollectTrigger for her); returns its behaviour with
  // the comb, label and stars set. Load or scene build time: it allocates.
  static CollectalbeMessyHair& Build(engine::Scene& scene, const Look& look);
};

}  // namespace game
