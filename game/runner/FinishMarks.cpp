/*
 * Adds the parts of a finish mark to an object the caller supplies. The strip and the trigger
 * don't depend on each other: the strip is a rendered part, while the tag and collider go on the
 * object itself. Each AddStrip call makes a new material through Checker, because the tiling
 * depends on the width.
 */
#include "game/runner/FinishMarks.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"

namespace game {

namespace {

constexpr float kStripLength = 2.0f;
constexpr float kTriggerHeight = 3.0f;
constexpr float kTriggerDepth = 1.0f;
// Beyond the kerbs on either side.
constexpr float kTriggerOverhang = 2.0f;

}  // namespace

std::shared_ptr<engine::Material> FinishMarks::Checker(float width) {
  auto checker = std::make_shared<engine::Material>("Finish Checker");
  checker->texture =
      engine::TextureFactory::Checker(128, 8, {1.0f, 1.0f, 1.0f, 1.0f}, {0.12f, 0.1f, 0.16f, 1.0f});
  // One repeat covers 2 units both ways: a width of 5 gives 2.5 repeats across and one along.
  checker->tiling = {width / kStripLength, 1.0f};
  return checker;
}

std::shared_ptr<engine::Material> FinishMarks::AddStrip(engine::GameObject& mark, float width) {
  std::shared_ptr<engine::Material> checker = Checker(width);
  // Just above the road, so the two never fight over the same depth.
  engine::MeshRenderer::AddPart(mark, "Checker",
                                engine::MeshFactory::Plane(width, kStripLength, 1, 1),
                                {0.0f, 0.02f, 0.0f}, checker);
  return checker;
}

void FinishMarks::AddTrigger(engine::GameObject& mark, std::string_view tag, float width) {
  mark.SetTag(std::string(tag));
  auto& trigger = mark.AddComponent<engine::BoxCollider>();
  trigger.SetIsTrigger(true);
  // Raised by half its height so the box stands on the object's origin, from y 0 to 3.
  trigger.SetCenter({0.0f, kTriggerHeight / 2.0f, 0.0f});
  // The overhang is the total for both sides: a width of 5 becomes 7, 1 extra on each.
  trigger.SetSize({width + kTriggerOverhang, kTriggerHeight, kTriggerDepth});
}

}  // namespace game
