/*
 * Builds two pieces of finish scenery from primitive meshes. End returns a prefab holding a
 * function; when that runs, it creates the root, puts the tagged trigger on it and adds the strip,
 * pillars and banner around it. BuildFlag creates its objects in the given scene straight away and
 * hands the flag back inactive, so it stays unseen until something activates it.
 */
#include "game/finish/LevelEndModel.h"

#include <glm/vec4.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/SceneContract.h"
#include "game/runner/FinishMarks.h"

namespace game {

namespace {

constexpr float kArchHeight = 4.0f;
constexpr float kPillarRadius = 0.35f;
constexpr glm::vec4 kPillarColour{1.0f, 0.55f, 0.2f, 1.0f};

constexpr float kPoleRadius = 0.08f;
constexpr glm::vec3 kBannerSize{1.8f, 0.9f, 0.06f};
constexpr glm::vec4 kPoleColour{0.92f, 0.92f, 0.95f, 1.0f};
constexpr glm::vec4 kBannerColour{0.95f, 0.2f, 0.45f, 1.0f};
constexpr float kBannerFontSize = 0.55f;

void AddArch(engine::GameObject& end, float width) {
  const std::shared_ptr<engine::Material> checker = FinishMarks::AddStrip(end, width);
  auto pillars = std::make_shared<engine::Material>("Finish Arch", kPillarColour);
  // From the road's middle to a pillar's axis. A width of 5 gives 2.5 + 0.35 + 0.3 = 3.15, which
  // leaves the pillar's inner face 0.3 clear of the road's edge.
  const float side = width / 2.0f + kPillarRadius + 0.3f;
  for (const float x : {-side, side}) {
    engine::MeshRenderer::AddPart(end, "Pillar",
                                  engine::MeshFactory::Cylinder(kPillarRadius, kArchHeight),
                                  {x, kArchHeight / 2.0f, 0.0f}, pillars);
  }
  // Reaches the pillars' outer faces: with side at 3.15 the box is 7 wide. Sharing the strip's
  // material means the tiling chosen for the strip applies here too.
  engine::MeshRenderer::AddPart(
      end, "Banner", engine::MeshFactory::Box({2.0f * (side + kPillarRadius), 0.8f, 0.4f}),
      {0.0f, kArchHeight, 0.0f}, checker);
}

}  // namespace

std::shared_ptr<const engine::Prefab> LevelEndModel::End(float width) {
  // The width is captured by value because the prefab's function can run after End has returned.
  return std::make_shared<const engine::Prefab>(
      "End", [width](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& end = scene.CreateGameObject("End");
        FinishMarks::AddTrigger(end, Tags::kEnd, width);
        AddArch(end, width);
        return end;
      });
}

engine::GameObject& LevelEndModel::BuildFlag(engine::Scene& scene, engine::Transform& parent) {
  engine::GameObject& flag = scene.CreateGameObject("HighScoreFlag", &parent);
  engine::MeshRenderer::AddPart(flag, "Pole",
                                engine::MeshFactory::Cylinder(kPoleRadius, kPoleHeight),
                                {0.0f, kPoleHeight / 2.0f, 0.0f},
                                std::make_shared<engine::Material>("Flag Pole", kPoleColour));
  // The banner flies towards the road, its top level with the pole's.
  const glm::vec3 bannerAt{kBannerSize.x / 2.0f, kPoleHeight - kBannerSize.y / 2.0f, 0.0f};
  // The centre works out at (0.9, 7.05, 0), so the banner spans x from 0 at the pole's axis to
  // 1.8, and y from 6.6 to 7.5.
  engine::MeshRenderer::AddPart(flag, "Banner", engine::MeshFactory::Box(kBannerSize), bannerAt,
                                std::make_shared<engine::Material>("Flag Banner", kBannerColour));
  // The text is a child of the flag, so it is hidden and shown with it. It sits 0.06 towards -z
  // while the banner's face is at -0.03, which keeps 0.03 between them.
  engine::GameObject& text = scene.CreateGameObject("BestText", &flag.transform());
  // In front of the banner as the chase camera sees it.
  text.transform().SetLocalPosition(bannerAt - glm::vec3(0.0f, 0.0f, kBannerSize.z));
  auto& label = text.AddComponent<engine::TextLabel>();
  label.SetText("BEST");
  label.SetFontSize(kBannerFontSize);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetWordWrap(false);
  label.rectTransform()->SetSizeDelta({kBannerSize.x, kBannerSize.y});
  flag.SetActive(false);
  return flag;
}

}  // namespace game
