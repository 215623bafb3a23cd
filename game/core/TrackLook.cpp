/*
 * Builds the road, kerbs and slab as parts of the track object, hands the ground and surroundings
 * to Scenery, then sets the sky. The parts share one length and width, with the road at y = 0 as
 * the reference height. Sky and fog go to the current render settings rather than the track, so
 * the latest call wins.
 */
#include "game/core/TrackLook.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureFactory.h"
#include "game/core/Scenery.h"
#include "game/core/TrackColours.h"

namespace game {

namespace {

constexpr float kKerbWidth = 0.6f;
constexpr float kKerbHeight = 0.35f;
// Road texture repeats every this many units along the track.
constexpr float kStripeRepeat = 8.0f;
// The road stands on a slab this thick above the ground, a little darker than its kerbs.
constexpr float kSlabDepth = 0.45f;
constexpr float kSlabShade = 0.7f;

std::shared_ptr<engine::Material> RoadMaterial(float length, const TrackColours& colours) {
  auto material = std::make_shared<engine::Material>("Road");
  material->texture = engine::TextureFactory::SharedStripes(
      256, 2, glm::vec4(colours.road, 1.0f), glm::vec4(colours.roadStripe, 1.0f), true);
  // A track 470 long repeats the stripes 470 / 8 = 58.75 times, so they keep their size at any
  // length.
  material->tiling = {1.0f, length / kStripeRepeat};
  return material;
}

void AddBox(engine::GameObject& track, const char* name, const glm::vec3& centre,
            const glm::vec3& size, const std::shared_ptr<engine::Material>& material) {
  engine::MeshRenderer::AddPart(track, name, engine::MeshFactory::Box(size), centre, material);
}

}  // namespace

void TrackLook::Dress(engine::GameObject& track, float length, float width,
                      const TrackColours& colours) {
  engine::MeshRenderer::AddPart(track, "Road", engine::MeshFactory::Plane(width, length, 2, 64),
                                {0.0f, 0.0f, length / 2.0f}, RoadMaterial(length, colours));

  auto kerb = std::make_shared<engine::Material>("Kerb", glm::vec4(colours.kerb, 1.0f));
  // Puts the kerb's inner face on the road's edge: width 10 gives 5.3, a kerb from 5.0 to 5.6.
  const float edge = width / 2.0f + kKerbWidth / 2.0f;
  for (const float side : {-1.0f, 1.0f}) {
    AddBox(track, side < 0.0f ? "LeftKerb" : "RightKerb",
           {side * edge, kKerbHeight / 2.0f, length / 2.0f}, {kKerbWidth, kKerbHeight, length},
           kerb);
  }
  auto slab =
      std::make_shared<engine::Material>("Slab", glm::vec4(colours.kerb * kSlabShade, 1.0f));
  // The top lies 0.01 under the road, as surfaces at one height would flicker; the width reaches
  // the kerbs' outer faces.
  AddBox(track, "Slab", {0.0f, -kSlabDepth / 2.0f - 0.01f, length / 2.0f},
         {width + 2.0f * kKerbWidth, kSlabDepth, length}, slab);
  Scenery::Build(track, length, width, -kSlabDepth, colours.ground);
  PaintSky(colours);
}

void TrackLook::PaintSky(const TrackColours& colours) {
  engine::RenderSettings& look = engine::RenderSettings::current();
  look.skyTopColour = glm::vec4(colours.skyTop, 1.0f);
  look.skyHorizonColour = glm::vec4(colours.skyHorizon, 1.0f);
  // Copied after the horizon is set, or the fog would keep the previous colour.
  look.fogColour = look.skyHorizonColour;
}

}  // namespace game
