#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAreArray;

using ContactReceivers = PhysicsFixture;

// Notes its number at each enter, so the order among the receivers of one object shows.
struct NumberedRecorder : Behaviour {
  NumberedRecorder(ContactJournal& journal, int number) : journal(journal), number(number) {}
  void OnTriggerEnter(Collider& /*other*/) override {
    journal.lines.emplace_back(journal.frame, "receiver " + std::to_string(number));
  }
  ContactJournal& journal;
  int number;
};

std::vector<std::string> Receivers(int first, int last) {
  std::vector<std::string> lines;
  for (int i = first; i <= last; ++i) lines.push_back("receiver " + std::to_string(i));
  return lines;
}

// Around the number of receivers a volume holds in place, and past it.
TEST_F(ContactReceivers, EveryReceiverOfAnObjectHearsItsContactsInComponentOrder) {
  for (const int count : {3, 4, 5, 7}) {
    SCOPED_TRACE(count);
    journal.lines.clear();
    PhysicsWorld caseWorld;
    Scene caseScene;
    GameObject& gate = caseScene.CreateGameObject("gate");
    gate.AddComponent<BoxCollider>().SetIsTrigger(true);
    for (int i = 1; i <= count; ++i) gate.AddComponent<NumberedRecorder>(journal, i);
    GameObject& shot = caseScene.CreateGameObject("shot");
    shot.transform().SetPosition({0, 0, -5});
    shot.AddComponent<BoxCollider>();
    shot.AddComponent<Rigidbody>().SetUseGravity(false);
    caseScene.RunStarts();
    caseWorld.Step(kStep);
    shot.transform().SetPosition({0, 0, 0});
    caseWorld.Step(kStep);
    EXPECT_THAT(journal.All(), ElementsAreArray(Receivers(1, count)));
    // One more between two contacts hears the next one, after the others.
    journal.lines.clear();
    gate.AddComponent<NumberedRecorder>(journal, count + 1);
    caseScene.RunStarts();
    shot.transform().SetPosition({0, 0, -5});
    caseWorld.Step(kStep);
    shot.transform().SetPosition({0, 0, 0});
    caseWorld.Step(kStep);
    EXPECT_THAT(journal.All(), ElementsAreArray(Receivers(1, count + 1)));
  }
}

// A volume deep under its body, around the depth of ancestors a volume's check keeps in place;
// its chain then moves under another body of the same depth.
TEST_F(ContactReceivers, VolumeDeepUnderABodyReportsToTheBodyItHangsUnderNow) {
  for (const int depth : {1, 7, 8, 9, 12}) {
    SCOPED_TRACE(depth);
    journal.lines.clear();
    PhysicsWorld caseWorld;
    Scene caseScene;
    const auto chain = [&](const std::string& root) -> Transform& {
      GameObject& body = caseScene.CreateGameObject(root);
      body.AddComponent<Rigidbody>().SetUseGravity(false);
      body.AddComponent<ContactRecorder>(journal);
      Transform* link = &body.transform();
      for (int i = 1; i < depth; ++i) link = &caseScene.CreateGameObject("link", link).transform();
      return *link;
    };
    Transform& firstEnd = chain("first");
    Transform& secondEnd = chain("second");
    GameObject& leaf = caseScene.CreateGameObject("leaf", &firstEnd);
    leaf.AddComponent<BoxCollider>().SetIsTrigger(true);
    caseScene.CreateGameObject("gate").AddComponent<BoxCollider>().SetIsTrigger(true);
    caseScene.RunStarts();
    caseWorld.Step(kStep);
    EXPECT_THAT(journal.All(), ElementsAreArray({"first.Enter(gate)"}));
    journal.lines.clear();
    leaf.transform().SetParent(&secondEnd, true);
    caseWorld.Step(kStep);
    caseWorld.Step(kStep);
    // The contact is the two volumes' and goes on; its calls go to the body the volume hangs
    // under now.
    EXPECT_THAT(journal.All(), ElementsAreArray({"second.Stay(gate)", "second.Stay(gate)"}));
  }
}

}  // namespace
}  // namespace engine::testing
