#include "game/core/TrackLook.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/TrackColours.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class TrackLookTest : public testing::GameTest {
 protected:
  // The road texture of a track dressed in these colours.
  std::shared_ptr<engine::Texture> RoadTexture(const TrackColours& colours) {
    engine::GameObject& track = scene().CreateGameObject("Track");
    TrackLook::Dress(track, 100.0f, 10.0f, colours);
    return track.transform()
        .Find("Road")
        ->gameObject()
        .GetComponent<engine::MeshRenderer>()
        ->sharedMaterial()
        ->texture;
  }
};

// Loading a level again reuses its painted road; a level in other colours gets its own.
TEST_F(TrackLookTest, RoadOfTheSameColoursIsPaintedOnceAndOthersInTheirOwn) {
  const TrackColours plain;
  TrackColours striped;
  striped.roadStripe = {0.1f, 0.2f, 0.9f};
  const auto first = RoadTexture(plain);
  const auto again = RoadTexture(plain);
  const auto other = RoadTexture(striped);
  EXPECT_EQ(again, first);
  EXPECT_NE(other, first);
  // The stripes run across the road: the first row is one colour, the middle row the other.
  const int middle = other->height() / 2 + other->height() / 8;
  EXPECT_EQ(other->GetPixel(0, other->height() / 8), first->GetPixel(0, first->height() / 8));
  const glm::vec4 stripe = other->GetPixel(0, middle);
  EXPECT_NEAR(stripe.b, 0.9f, 0.01f);
  EXPECT_NEAR(first->GetPixel(0, middle).b, plain.roadStripe.b, 0.01f);
}

}  // namespace
}  // namespace game
