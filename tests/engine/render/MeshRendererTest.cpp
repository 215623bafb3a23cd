/*
 * Pins down when renderers share a Material and when one gets its own. The shared accessors return
 * the pointers that were set, so an edit reaches each renderer holding them. The first call to
 * material() or materials() puts copies into the slots, and both kinds of accessor return those
 * copies from then on, until a slot is set again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

class RendererMaterials : public ::testing::Test {
 protected:
  MeshRenderer& AddRenderer(const char* name) {
    auto& renderer = scene.CreateGameObject(name).AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    return renderer;
  }

  Scene scene;
  std::shared_ptr<Material> shared = std::make_shared<Material>("Pad", glm::vec4(0, 0, 1, 1));
};

TEST_F(RendererMaterials, ChangingTheSharedMaterialShowsOnEveryRenderer) {
  MeshRenderer& a = AddRenderer("a");
  MeshRenderer& b = AddRenderer("b");
  a.sharedMaterial()->tiling = {2, 3};
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_EQ(b.sharedMaterial()->tiling, glm::vec2(2, 3));
}

TEST_F(RendererMaterials, MaterialIsAnOwnCopyMadeOnceThatLeavesOthersAlone) {
  MeshRenderer& a = AddRenderer("a");
  MeshRenderer& b = AddRenderer("b");
  const std::shared_ptr<Material> own = a.material();
  own->tiling = {1, -4};
  own->offset = {0, 0};
  EXPECT_NE(own, shared);
  EXPECT_EQ(a.material(), own);
  EXPECT_EQ(a.sharedMaterial(), own);
  EXPECT_EQ(own->colour, shared->colour);
  EXPECT_EQ(own->name, "Pad (Instance)");
  EXPECT_EQ(shared->tiling, glm::vec2(1, 1));
  EXPECT_EQ(b.sharedMaterial(), shared);
}

TEST_F(RendererMaterials, SettingTheSlotAgainGivesAFreshCopyOfTheNewMaterial) {
  MeshRenderer& a = AddRenderer("a");
  const std::shared_ptr<Material> firstCopy = a.material();
  auto other = std::make_shared<Material>("Other", glm::vec4(1, 0, 0, 1));
  // Setting the slot must also forget that it held a copy. Otherwise material() would hand out the
  // new material itself, and edits meant for one renderer would reach the others.
  a.SetSharedMaterial(other);
  const std::shared_ptr<Material> secondCopy = a.material();
  EXPECT_NE(secondCopy, firstCopy);
  EXPECT_NE(secondCopy, other);
  EXPECT_EQ(secondCopy->colour, other->colour);
}

TEST_F(RendererMaterials, MaterialsCopiesEverySlotAndAListReadBackIsShared) {
  MeshRenderer& body = AddRenderer("body");
  auto shoes = std::make_shared<Material>("Shoes");
  body.SetSharedMaterials({shared, nullptr, shoes});
  // This is a copy of the list, so changing an entry does nothing to the renderer until the list
  // is set again.
  auto list = body.sharedMaterials();
  list[0] = shoes;
  body.SetSharedMaterials(list);
  EXPECT_EQ(body.sharedMaterial(), shoes);

  const auto& copies = body.materials();
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_NE(copies[0], shoes);
  EXPECT_NE(copies[2], shoes);
  // The null slot is filled too, so callers of materials() get something to edit in each slot.
  ASSERT_NE(copies[1], nullptr);
  EXPECT_EQ(body.materials()[2], copies[2]);
}

TEST_F(RendererMaterials, MaterialOfARendererWithoutSlotsIsADefault) {
  auto& bare = scene.CreateGameObject("bare").AddComponent<MeshRenderer>();
  ASSERT_NE(bare.material(), nullptr);
  EXPECT_EQ(bare.material()->colour, glm::vec4(1.0f));
  // Asking for the material created the missing slot.
  EXPECT_EQ(bare.sharedMaterials().size(), 1u);
}

}  // namespace
}  // namespace engine
