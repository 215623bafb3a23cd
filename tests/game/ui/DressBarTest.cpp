/*
 * Checks the drawn dress pictures and the bar that shows the way to the next dress. The picture
 * tests sample pixels in units that run from -1 to 1 across a sprite, so they do not depend on its
 * size. The bar tests load the game scene and read the fields of EX_GameManager directly, without
 * running a frame, so what they see is the state the scene was built with or what a single call
 * changed.
 */
#include <array>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/character/model/MedusaMaterials.h"
#include "game/core/EX_GameManager.h"
#include "game/ui/DressIcons.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

// The colour of a picture at a point in its units (the badge's centre 0, its rim near 1).
glm::vec4 ColourAt(const engine::Sprite& sprite, glm::vec2 at) {
  // Half the size turns units into pixels: in a picture 64 wide, x = 0.5 lands 16 pixels right of
  // the centre.
  const glm::vec2 pixel = sprite.rect.center() + at * sprite.rect.size * 0.5f;
  return sprite.texture->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

// Share of the pixels of two equal-sized pictures that differ clearly.
float ShareDiffering(const engine::Sprite& a, const engine::Sprite& b) {
  // The width of `a` serves for both sides and both pictures, so they must be square and of the
  // same size.
  const int size = static_cast<int>(a.rect.size.x);
  int differing = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Half a pixel is added to aim at pixel centres. With a size of 64, x = 0 gives 0.5 / 32 - 1
      // = -0.984, which ColourAt() turns back into 0.5 and cuts to pixel 0.
      const glm::vec2 at = (glm::vec2(x, y) + 0.5f) / (size * 0.5f) - 1.0f;
      // The distance covers alpha as well as colour, so a clear pixel against a solid one counts
      // as different. The comparison adds 1 or 0.
      differing += glm::distance(ColourAt(a, at), ColourAt(b, at)) > 0.2f;
    }
  }
  return static_cast<float>(differing) / static_cast<float>(size * size);
}

TEST(DressIcons, OnePicturePerDressEachInItsOwnClothAndCut) {
  const std::vector<engine::Sprite> pictures = DressIcons::Pictures();
  ASSERT_EQ(pictures.size(), static_cast<std::size_t>(MedusaMaterials::kDressLevels));
  // Cream chiton, blue tunic, purple gown, bronze armour: the breast of each dress is nearest
  // its own cloth.
  const std::array<glm::vec4, 4> cloth = {{{0.96f, 0.93f, 0.84f, 1.0f},
                                           {0.28f, 0.55f, 0.98f, 1.0f},
                                           {0.5f, 0.16f, 0.66f, 1.0f},
                                           {0.85f, 0.58f, 0.26f, 1.0f}}};
  // `cloth` is indexed by dress level, so a new dress needs its own colour there, in the same
  // order.
  for (std::size_t level = 0; level < pictures.size(); ++level) {
    const glm::vec4 breast = ColourAt(pictures[level], {0.1f, 0.15f});
    for (std::size_t other = 0; other < cloth.size(); ++other) {
      if (other == level) continue;
      EXPECT_LT(glm::distance(breast, cloth[level]), glm::distance(breast, cloth[other]))
          << "dress " << level << " against " << other;
    }
    EXPECT_EQ(ColourAt(pictures[level], {0.99f, 0.99f}).a, 0.0f) << "round, corners clear";
    // Starting at level + 1 compares each pair once: four pictures give six pairs.
    for (std::size_t other = level + 1; other < pictures.size(); ++other) {
      EXPECT_GT(ShareDiffering(pictures[level], pictures[other]), 0.1f)
          << "dresses " << level << " and " << other;
    }
  }
}

// The game scene as the program builds it, before its first frame.
class DressBarScreen : public testing::GameSceneTest {
 protected:
  EX_GameManager& Load() {
    LoadGame();
    return *EX_GameManager::Instance();
  }
};

TEST_F(DressBarScreen, EveryDressFieldIsWiredAndTheBarShowsTheFirstDressEmpty) {
  EX_GameManager& game = Load();
  // The count and the references are asserted, not just expected, because the lines below index
  // the list and follow the references.
  ASSERT_EQ(game.dressEvolveSprites.size(),
            static_cast<std::size_t>(MedusaMaterials::kDressLevels));
  ASSERT_TRUE(game._DressEvolveFillbar && game.IncrementalDressEvolveBackground &&
              game.IncrementalDressEvolveFillbar && game.currentDressIcon && game.nextDressImage &&
              game.currentEvolveXp && game.nextEvolveXp && game.canvas);
  ASSERT_NE(game.canvas->gameObject().GetComponent<engine::Canvas>(), nullptr);
  EXPECT_TRUE(game.currentDressIcon->transform().IsChildOf(game.canvas->transform()))
      << "experience particles are made under the canvas and fly to the icon";
  for (const engine::Image* fill :
       {game._DressEvolveFillbar.Get(), game.IncrementalDressEvolveFillbar.Get()}) {
    EXPECT_EQ(fill->type(), engine::Image::Type::Filled);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
  }
  EXPECT_EQ(game.currentDressIcon->sprite(), game.dressEvolveSprites[0]);
  // The bar's next picture and both layers of the incremental one show dress 1, while the current
  // icon shows dress 0.
  for (const engine::Image* next :
       {game.nextDressImage.Get(), game.IncrementalDressEvolveBackground.Get(),
        game.IncrementalDressEvolveFillbar.Get()}) {
    EXPECT_EQ(next->sprite(), game.dressEvolveSprites[1]);
  }
}

TEST_F(DressBarScreen, TheFinishHidesTheWholeBar) {
  EX_GameManager& game = Load();
  // No frame runs after this call, so Finish() itself has to hide the objects.
  game.Finish();
  EXPECT_FALSE(game.currentDressIcon->gameObject().activeInHierarchy());
  EXPECT_FALSE(game.nextDressImage->gameObject().activeInHierarchy());
  EXPECT_FALSE(game.currentEvolveXp->gameObject().activeInHierarchy());
  EXPECT_FALSE(game.nextEvolveXp->gameObject().activeInHierarchy());
  EXPECT_TRUE(game.IncrementalDressEvolveFillbar->gameObject().activeInHierarchy())
      << "the shop card's bar is not part of it";
}

}  // namespace
}  // namespace game
