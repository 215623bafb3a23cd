#include "game/scene/MapScale.h"

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace game {

namespace {

constexpr float kShortTick = 0.5f;
constexpr float kTickWidth = 0.25f;
constexpr float kTickThickness = 0.05f;
// High above the kerb and the scenery beside the road, which would cover it from above.
constexpr float kLift = 20.0f;
// Between a long tick's end and its number.
constexpr float kNumberGap = 0.2f;
static_assert(MapScale::kLongTick + kNumberGap + MapScale::kNumberHeight <= MapScale::kDepth);
// Room for a four-digit z at the numbers' height.
constexpr glm::vec2 kNumberSize{4.0f * MapScale::kNumberHeight, MapScale::kNumberHeight};
constexpr glm::vec4 kTickColour{0.12f, 0.12f, 0.16f, 1.0f};
// A light rim around each tick, beneath it, so that it reads on dark ground as on light.
constexpr float kRim = 0.08f;
constexpr glm::vec4 kRimColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kNumberColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kNumberOutline{0.1f, 0.1f, 0.14f, 1.0f};

// A dark bar on a light one a little larger, lying across the map from the road's side.
struct TickLook {
  std::shared_ptr<engine::Mesh> bar;
  std::shared_ptr<engine::Mesh> rim;

  explicit TickLook(float length)
      : bar(engine::MeshFactory::Box({length, kTickThickness, kTickWidth})),
        rim(engine::MeshFactory::Box(
            {length + 2.0f * kRim, kTickThickness, kTickWidth + 2.0f * kRim})) {}
};

void AddTick(engine::GameObject& scale, const TickLook& look, const glm::vec3& at,
             const std::shared_ptr<engine::Material>& ink,
             const std::shared_ptr<engine::Material>& rim) {
  engine::MeshRenderer::AddPart(scale, "Tick", look.bar, at, ink);
  engine::MeshRenderer::AddPart(scale, "Tick Rim", look.rim, at - glm::vec3(0, kTickThickness, 0),
                                rim);
}

void AddNumber(engine::GameObject& scale, int z, const glm::vec3& at, const glm::quat& facing) {
  engine::GameObject& number = scale.CreateChild("Z " + std::to_string(z), at);
  number.transform().SetRotation(facing);
  auto& label = number.AddComponent<engine::TextLabel>();
  label.SetText(std::to_string(z));
  label.SetFontSize(MapScale::kNumberHeight);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetColour(kNumberColour);
  label.SetOutline(kNumberOutline, MapScale::kNumberHeight * 0.08f);
  label.SetWordWrap(false);
  label.rectTransform()->SetSizeDelta(kNumberSize);
}

}  // namespace

void MapScale::Build(engine::Scene& scene, float courseEnd, float roadSide,
                     const glm::quat& facing) {
  engine::GameObject& scale = scene.CreateGameObject("Map Scale");
  const TickLook shortTick(kShortTick), longTick(kLongTick);
  const auto ink = std::make_shared<engine::Material>("Map Scale", kTickColour);
  const auto rim = std::make_shared<engine::Material>("Map Scale Rim", kRimColour);
  const float numberX = roadSide + kLongTick + kNumberGap + kNumberHeight * 0.5f;
  for (int tick = 0; static_cast<float>(tick) * kTickStep <= courseEnd; ++tick) {
    const float z = static_cast<float>(tick) * kTickStep;
    const bool numbered = tick % kTicksPerNumber == 0;
    const float length = numbered ? kLongTick : kShortTick;
    AddTick(scale, numbered ? longTick : shortTick, {roadSide + length * 0.5f, kLift, z}, ink, rim);
    if (numbered) AddNumber(scale, static_cast<int>(z), {numberX, kLift, z}, facing);
  }
}

}  // namespace game
