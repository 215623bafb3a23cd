#include "game/collection/MessyHairModel.h"

#include <cmath>
#include <cstddef>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/collection/CollectTrigger.h"
#include "game/collection/CollectalbeMessyHair.h"

namespace game {

namespace {

using engine::MeshFactory;
using TubePoint = MeshFactory::TubePoint;

// The strands: each rises from the mound's foot while it winds round the middle, thinning to a
// neck under its head; neighbours wind opposite ways, so they cross like a tangle.
constexpr int kStrands = 7;
constexpr int kStrandPoints = 20;
constexpr float kStrandTurns = 1.1f;
constexpr float kStrandRadius = 0.2f;
constexpr float kNeckRadius = 0.1f;
constexpr float kHeadRadius = 0.17f;
constexpr float kWobble = 0.14f;
// The tufts: loose curls lying round the foot.
constexpr int kTufts = 3;
constexpr int kTuftPoints = 16;
constexpr float kTuftRadius = 0.13f;
constexpr int kSides = 8;

// The comb: a spine with teeth hanging below it, across the road.
constexpr glm::vec3 kSpineSize{1.9f, 0.32f, 0.14f};
constexpr glm::vec3 kToothSize{0.07f, 0.5f, 0.09f};
constexpr int kTeeth = 11;

constexpr float kLabelFontSize = 0.8f;
constexpr glm::vec2 kLabelSize{3.0f, 1.0f};
// A trigger volume tall enough for shots at any strand's height.
constexpr glm::vec3 kVolumeSize{2.6f, 3.0f, 2.0f};

// Dull and unkempt beside the saturated track: moss grey and a darker olive, so the strands
// read as a tangle; a candy-pink comb that stands out over them.
constexpr glm::vec4 kHairColour{0.5f, 0.52f, 0.38f, 1.0f};
constexpr glm::vec4 kDarkHairColour{0.33f, 0.35f, 0.26f, 1.0f};
constexpr glm::vec4 kCombColour{1.0f, 0.45f, 0.72f, 1.0f};
constexpr glm::vec4 kLabelColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kLabelOutline{0.2f, 0.12f, 0.05f, 1.0f};
constexpr glm::vec4 kStarGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr glm::vec4 kStarPale{1.0f, 1.0f, 0.75f, 1.0f};

float Angle(int index, int count) {
  return engine::Mathf::PI * 2.0f * static_cast<float>(index) / static_cast<float>(count);
}

// Strand i of the mound; its head sits on its last point.
std::vector<TubePoint> StrandPath(int i) {
  const float start = Angle(i, kStrands);
  const float turn = (i % 2 == 0 ? 1.0f : -1.0f) * kStrandTurns * engine::Mathf::PI * 2.0f;
  const float height =
      MessyHairModel::kMoundHeight * (0.7f + 0.3f * static_cast<float>(i % 3) / 2.0f);
  std::vector<TubePoint> points;
  for (int p = 0; p < kStrandPoints; ++p) {
    const float t = static_cast<float>(p) / static_cast<float>(kStrandPoints - 1);
    const float angle = start + turn * t;
    const float wobble = kWobble * std::sin(t * 9.0f + static_cast<float>(i) * 1.7f);
    const float reach = MessyHairModel::kRadius * (1.0f - 0.75f * t) + wobble;
    // Up in a bulge, then a drooping neck over the top.
    const float y = kStrandRadius + height * std::sin(t * engine::Mathf::PI * 0.6f);
    points.push_back({{reach * std::cos(angle), y, reach * std::sin(angle)},
                      kStrandRadius + (kNeckRadius - kStrandRadius) * t});
  }
  return points;
}

// Tuft i: a loose curl on the road, lifting a little at its ends.
std::vector<TubePoint> TuftPath(int i) {
  const float start = Angle(i, kTufts) + 0.5f;
  std::vector<TubePoint> points;
  for (int p = 0; p < kTuftPoints; ++p) {
    const float t = static_cast<float>(p) / static_cast<float>(kTuftPoints - 1);
    const float angle = start + t * 1.6f;
    const float reach = MessyHairModel::kRadius * (1.05f + 0.2f * std::sin(t * 12.0f));
    const float y = kTuftRadius + 0.25f * std::abs(std::sin(t * 7.0f));
    points.push_back(
        {{reach * std::cos(angle), y, reach * std::sin(angle)}, kTuftRadius * (1.0f - 0.6f * t)});
  }
  return points;
}

void AddMop(engine::GameObject& root, const MessyHairModel::Look& look) {
  engine::GameObject& mop = root.CreateChild("Mop");
  for (std::size_t i = 0; i < look.strands.size(); ++i) {
    const auto& material = i % 2 == 0 ? look.hairMaterial : look.darkHairMaterial;
    engine::MeshRenderer::AddPart(mop, "Strand", look.strands[i], {}, material);
    engine::MeshRenderer::AddPart(mop, "Head", look.head, look.heads[i], material);
  }
  for (const auto& tuft : look.tufts) {
    engine::MeshRenderer::AddPart(mop, "Tuft", tuft, {}, look.darkHairMaterial);
  }
}

engine::Transform& AddComb(engine::GameObject& root, const MessyHairModel::Look& look) {
  engine::GameObject& holder =
      root.CreateChild("CombHolder", {0.0f, MessyHairModel::kCombHeight, 0.0f});
  engine::GameObject& comb = holder.CreateChild("Comb");
  engine::MeshRenderer::AddPart(comb, "Spine", look.combSpine, {}, look.combMaterial);
  const float spacing = (kSpineSize.x - kToothSize.x * 2.0f) / static_cast<float>(kTeeth - 1);
  const float toothY = -(kSpineSize.y + kToothSize.y) / 2.0f;
  for (int i = 0; i < kTeeth; ++i) {
    const float x = -kSpineSize.x / 2.0f + kToothSize.x + spacing * static_cast<float>(i);
    engine::MeshRenderer::AddPart(comb, "Tooth", look.combTooth, {x, toothY, 0.0f},
                                  look.combMaterial);
  }
  return comb.transform();
}

engine::TextLabel& AddLabel(engine::GameObject& root) {
  auto& label = root.CreateChild("HealthText", {0.0f, MessyHairModel::kLabelHeight, 0.0f})
                    .AddComponent<engine::TextLabel>();
  label.SetFontSize(kLabelFontSize);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetColour(kLabelColour);
  label.SetOutline(kLabelOutline, kLabelFontSize * 0.08f);
  label.SetWordWrap(false);
  label.rectTransform()->SetSizeDelta(kLabelSize);
  return label;
}

engine::GameObject& AddStars(engine::GameObject& root) {
  engine::GameObject& stars = root.CreateChild("Stars", {0.0f, MessyHairModel::kMoundHeight, 0.0f});
  constexpr int kStarCount = 30;
  auto& burst = stars.AddComponent<engine::ParticleSystem>(kStarCount);
  burst.burstCount = kStarCount;
  burst.startColourA = kStarGold;
  burst.startColourB = kStarPale;
  burst.startSizeMin = 0.18f;
  burst.startSizeMax = 0.35f;
  burst.startSpeedMin = 3.0f;
  burst.startSpeedMax = 6.0f;
  burst.lifetimeMin = 0.5f;
  burst.lifetimeMax = 0.9f;
  burst.gravityModifier = 0.5f;
  burst.shapeRadius = 0.6f;
  stars.SetActive(false);
  return stars;
}

// One volume for both: bullets find the messy hair on it, the runner its collect trigger.
void AddVolume(engine::GameObject& root) {
  auto& volume = root.AddComponent<engine::BoxCollider>();
  volume.SetIsTrigger(true);
  volume.SetCenter({0.0f, kVolumeSize.y / 2.0f, 0.0f});
  volume.SetSize(kVolumeSize);
  root.AddComponent<CollectTrigger>();
}

}  // namespace

MessyHairModel::Look MessyHairModel::MakeLook() {
  Look look;
  for (int i = 0; i < kStrands; ++i) {
    const std::vector<TubePoint> path = StrandPath(i);
    look.strands.push_back(MeshFactory::Tube(path, kSides));
    look.heads.push_back(path.back().position);
  }
  for (int i = 0; i < kTufts; ++i) look.tufts.push_back(MeshFactory::Tube(TuftPath(i), kSides));
  look.head = MeshFactory::Sphere(kHeadRadius, 10, 8);
  look.combSpine = MeshFactory::Box(kSpineSize);
  look.combTooth = MeshFactory::Box(kToothSize);
  look.hairMaterial = engine::Material::Glowing("Messy Hair", kHairColour, 0.05f);
  look.darkHairMaterial = engine::Material::Glowing("Messy Hair Dark", kDarkHairColour, 0.05f);
  look.combMaterial = engine::Material::Glowing("Comb", kCombColour, 0.3f);
  return look;
}

CollectalbeMessyHair& MessyHairModel::Build(engine::Scene& scene, const Look& look) {
  engine::GameObject& root = scene.CreateGameObject("MessyHair");
  AddVolume(root);
  AddMop(root, look);
  auto& hair = root.AddComponent<CollectalbeMessyHair>();
  hair._hairComb = AddComb(root, look);
  hair._healthText = AddLabel(root);
  hair._starParticles = AddStars(root);
  return hair;
}

}  // namespace game
