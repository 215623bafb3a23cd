#include "game/character/model/SnakeStrands.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFactory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/character/HairBehaviour.h"
#include "game/character/StrandRenderer.h"
#include "game/character/model/MedusaBody.h"
#include "game/character/model/MedusaMaterials.h"
#include "game/character/model/MedusaSkeleton.h"
#include "game/character/model/MeshAssembler.h"
#include "game/character/model/Placement.h"
#include "game/runner/LookAtCamera.h"

namespace game {

namespace {

using engine::MeshFactory;

// Strand slots: scales, eyes, tongue.
enum Slot { kScales = 0, kEyes, kTongue, kSlotCount };
// Vertex bones of the strand renderer: the bending body and the head that rides the tip.
constexpr std::uint8_t kBodyBone = 0;
constexpr std::uint8_t kHeadBone = 1;

struct StrandShape {
  // Where the strand leaves the scalp, as a direction from the centre of the hair.
  glm::vec3 scalpDirection;
  // The tip (the snake's head) relative to the root.
  glm::vec3 tip;
  // Time scale of the sway, so neighbours do not sway in step.
  float swaySpeed;
};

constexpr std::array<StrandShape, SnakeStrands::kStrandCount> kStrands{{
    {{-0.7f, 0.8f, -0.35f}, {-0.5f, 0.22f, 0.1f}, 1.0f},
    {{-0.35f, 0.9f, -0.35f}, {-0.27f, 0.42f, 0.05f}, 1.15f},
    {{0.0f, 0.95f, -0.35f}, {0.0f, 0.5f, 0.02f}, 0.9f},
    {{0.35f, 0.9f, -0.35f}, {0.27f, 0.42f, 0.05f}, 1.25f},
    {{0.7f, 0.8f, -0.35f}, {0.5f, 0.22f, 0.1f}, 1.05f},
}};

// Roots sit just inside the hair, so no gap shows where a strand leaves it.
constexpr float kScalpRadius = 0.93f * MedusaBody::kHairRadius;
constexpr int kBodySamples = 12;
constexpr float kRootRadius = 0.062f;
constexpr float kNeckRadius = 0.045f;
// The body enters the head from behind, this far back of the tip.
constexpr float kNeckSetBack = 0.08f;
// The body's sideways wave: how far it reaches and how many half turns it makes.
constexpr float kWaveReach = 0.05f;
constexpr float kWaveTurns = 2.0f;

glm::vec3 Bezier(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 float t) {
  const float u = 1.0f - t;
  return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

// The body: up and back from the scalp, out to the side, then forward into the head.
std::vector<MeshFactory::TubePoint> BodyLine(const glm::vec3& tip) {
  const glm::vec3 neck = tip - glm::vec3(0.0f, 0.0f, kNeckSetBack);
  const glm::vec3 rise(0.0f, 0.35f * tip.y, -0.22f);
  const glm::vec3 sweep(0.9f * tip.x, 1.05f * tip.y, tip.z - 0.3f);
  std::vector<MeshFactory::TubePoint> line;
  for (int i = 0; i <= kBodySamples; ++i) {
    const float t = static_cast<float>(i) / kBodySamples;
    // A sideways wave along the body, so it winds as a snake does rather than standing stiff.
    const glm::vec3 wave(kWaveReach * std::sin(kWaveTurns * engine::Mathf::PI * t), 0.0f, 0.0f);
    line.push_back({Bezier(glm::vec3(0.0f), rise, sweep, neck, t) + wave,
                    kRootRadius + (kNeckRadius - kRootRadius) * t});
  }
  return line;
}

void AddHead(MeshAssembler& strand, const glm::vec3& tip) {
  const auto at = [&tip](float x, float y, float z) { return tip + glm::vec3(x, y, z); };
  // A broad, flat skull and a narrower snout, both looking down the track.
  strand.Add(*MeshFactory::Sphere(0.5f, 14, 10),
             Placement::At(at(0.0f, 0.0f, 0.0f), {0.15f, 0.1f, 0.2f}), kScales, kHeadBone);
  strand.Add(*MeshFactory::Sphere(0.5f, 12, 8),
             Placement::At(at(0.0f, -0.01f, 0.09f), {0.1f, 0.07f, 0.13f}), kScales, kHeadBone);
  for (const float side : {-1.0f, 1.0f}) {
    strand.Add(*MeshFactory::Sphere(0.03f, 10, 6), Placement::At(at(side * 0.058f, 0.035f, 0.045f)),
               kEyes, kHeadBone);
    strand.Add(*MeshFactory::Box({0.012f, 0.006f, 0.05f}),
               Placement::Turned(at(side * 0.018f, -0.025f, 0.25f), {0.0f, side * 25.0f, 0.0f}),
               kTongue, kHeadBone);
  }
  strand.Add(*MeshFactory::Box({0.018f, 0.006f, 0.1f}), Placement::At(at(0.0f, -0.025f, 0.18f)),
             kTongue, kHeadBone);
}

// The damage label's holder above the snake's head, turned to the camera.
void AddLabel(engine::Scene& scene, engine::Transform& tip) {
  engine::GameObject& holder = scene.CreateGameObject("DamageLabel", &tip);
  holder.transform().SetLocalPosition({0.0f, 0.22f, 0.0f});
  holder.transform().SetLocalScale(glm::vec3(HairBehaviour::kLabelHolderScale));
  holder.AddComponent<LookAtCamera>();
  engine::GameObject& text = scene.CreateGameObject("DamageText", &holder.transform());
  auto& label = text.AddComponent<engine::TextLabel>();
  label.SetText("1");
  label.SetFontSize(0.024f);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetColour({1.0f, 1.0f, 1.0f, 1.0f});
  label.SetOutline({0.18f, 0.05f, 0.25f, 1.0f}, 0.0025f);
  label.rectTransform()->SetSizeDelta({0.08f, 0.03f});
}

HairBehaviour& BuildStrand(engine::Scene& scene, engine::Transform& head, int index,
                           const StrandShape& shape, const MedusaMaterials& look) {
  const std::string number = std::to_string(index);
  engine::GameObject& strand = scene.CreateGameObject("Strand " + number, &head);
  strand.transform().SetLocalPosition(MedusaBody::kHairCentre +
                                      kScalpRadius * glm::normalize(shape.scalpDirection));
  engine::GameObject& bone = scene.CreateGameObject("StrandBone " + number, &strand.transform());
  engine::GameObject& tip = scene.CreateGameObject("StrandTip " + number, &bone.transform());
  tip.transform().SetLocalPosition(shape.tip);
  // Its label, and at a station the piece handed out to the strand, on its hop.
  tip.transform().ReserveChildren(2);
  AddLabel(scene, tip.transform());

  MeshAssembler mesh(kSlotCount);
  mesh.Add(*MeshFactory::Tube(BodyLine(shape.tip), 10), glm::mat4(1.0f), kScales, kBodyBone);
  AddHead(mesh, shape.tip);
  auto& renderer = strand.AddComponent<StrandRenderer>();
  renderer.SetSharedMaterials({look.hair.front(), look.snakeEyes, look.tongue});
  renderer.Bind(mesh.Build("Snake Strand " + number), mesh.vertexBones(), bone.transform(),
                tip.transform());

  auto& hair = strand.AddComponent<HairBehaviour>();
  hair._target = tip.transform();
  hair._speed = shape.swaySpeed;
  return hair;
}

}  // namespace

std::vector<engine::Ref<HairBehaviour>> SnakeStrands::Build(engine::Scene& scene,
                                                            const MedusaSkeleton& skeleton,
                                                            const MedusaMaterials& look) {
  engine::Transform& head = skeleton.Bone(engine::HumanBodyBones::Head);
  std::vector<engine::Ref<HairBehaviour>> strands;
  for (std::size_t i = 0; i < kStrands.size(); ++i) {
    strands.emplace_back(BuildStrand(scene, head, static_cast<int>(i), kStrands[i], look));
  }
  return strands;
}

}  // namespace game
