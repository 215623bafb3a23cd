/*
 * Places the road's end on the active level track, then builds the trigger, strip and arch there
 * as parts of this object, all sized from the track's width.
 */
#include "game/runner/RoadEnd.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "game/core/LevelTrack.h"
#include "game/core/SceneContract.h"
#include "game/runner/FinishMarks.h"

namespace game {

namespace {

constexpr float kArchHeight = 4.0f;
constexpr float kPillarRadius = 0.35f;

void AddArch(engine::GameObject& end, float width,
             const std::shared_ptr<engine::Material>& checker) {
  auto pillars =
      std::make_shared<engine::Material>("Finish Arch", glm::vec4(1.0f, 0.55f, 0.2f, 1.0f));
  // Keeps each pillar's inner face 0.3 outside the track's edge: at width 10 the centre is at 5.65
  // and the face at 5.3.
  const float side = width / 2.0f + kPillarRadius + 0.3f;
  for (const float x : {-side, side}) {
    FinishMarks::AddPart(end, "Pillar", engine::MeshFactory::Cylinder(kPillarRadius, kArchHeight),
                         {x, kArchHeight / 2.0f, 0.0f}, pillars);
  }
  FinishMarks::AddPart(end, "Banner",
                       engine::MeshFactory::Box({2.0f * (side + kPillarRadius), 0.8f, 0.4f}),
                       {0.0f, kArchHeight, 0.0f}, checker);
}

}  // namespace

void RoadEnd::Awake() {
  const LevelTrack* track = LevelTrack::Active();
  // Leaves before anything is built, so without a track there is no trigger to run into.
  if (track == nullptr) return;
  // The point is in the track's own space, so a moved track carries the end along; length 100
  // gives local z 96.
  transform().SetPosition(
      track->transform().TransformPoint({0.0f, 0.0f, track->length - kBeforeTrackEnd}));
  FinishMarks::AddTrigger(gameObject(), Tags::kEnd, track->width);
  AddArch(gameObject(), track->width, FinishMarks::AddStrip(gameObject(), track->width));
}

}  // namespace game
