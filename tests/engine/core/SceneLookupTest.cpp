/*
 * Checks that visiting a scene's objects by an interface type reaches just the active ones, in
 * creation order, and without heap allocation. The fixture fills a scene with behaviours that do
 * or do not carry the interface, then turns what the visit yields into a list of names to compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// An interface some behaviours carry, so a look-up by interface is shown too.
class Marked {
 public:
  virtual ~Marked() = default;
};

class Plain : public Behaviour {};
class MarkedBehaviour : public Behaviour, public Marked {};

class SceneLookup : public ::testing::Test {
 protected:
  GameObject& Add(const char* name, bool marked) {
    GameObject& object = scene.CreateGameObject(name);
    if (marked) {
      object.AddComponent<MarkedBehaviour>();
    } else {
      object.AddComponent<Plain>();
    }
    return object;
  }
  std::vector<std::string> NamesOfMarked() {
    std::vector<std::string> names;
    scene.ForEachObjectOfType<Marked>([&names](Marked& marked) {
      // Marked has no link to Behaviour, so this casts across to the sibling base of the same
      // object; the reference form would throw std::bad_cast for a Marked that is no Behaviour.
      names.push_back(dynamic_cast<Behaviour&>(marked).gameObject().name());
    });
    return names;
  }
  Scene scene;
};

TEST_F(SceneLookup, VisitsActiveOnesInCreationOrderAsFindObjectsOfTypeLists) {
  Add("first", true);
  Add("plain", false);
  Add("asleep", true).SetActive(false);
  GameObject& parent = scene.CreateGameObject("parent");
  Add("under a sleeping parent", true).transform().SetParent(&parent.transform());
  parent.SetActive(false);
  // No frame is ended before the look-up, so a destroyed object must drop out at once.
  Object::Destroy(&Add("going", true));
  Add("last", true);

  EXPECT_THAT(NamesOfMarked(), ElementsAre("first", "last"));
  EXPECT_EQ(scene.FindObjectsOfType<Marked>().size(), 2u);
}

TEST_F(SceneLookup, VisitingAllocatesNothing) {
  // Multiples of 3 from 0 to 48 are marked, which makes 17 of the 50.
  for (int i = 0; i < 50; ++i) Add("object", i % 3 == 0);
  int visited = 0;
  const std::uint64_t before = AllocationCounter::count();
  scene.ForEachObjectOfType<Marked>([&visited](Marked&) { ++visited; });
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  EXPECT_EQ(visited, 17);
}

}  // namespace
}  // namespace engine
