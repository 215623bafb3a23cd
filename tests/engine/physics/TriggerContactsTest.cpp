/*
 * Moves small scenes through physics steps and checks which trigger callbacks each side of a pair
 * hears, in which frame and in what order. The fixture's helpers place volumes and bodies,
 * RunFrames advances the scene, and recorders write lines such as "gate.Enter(body)" into one
 * shared journal. Frames count from 1, and the tests read the journal by frame, by callback or as
 * a whole. Order within a frame is part of what is checked, so the order in which a test creates
 * its objects matters. The LeavingContacts tests run once for each way a volume can leave.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <utility>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using TriggerContacts = PhysicsFixture;

// Both ends are included: Range(4, 17) gives 14 frames. A last below first - 1 would turn into a
// huge size in the cast.
std::vector<int> Range(int first, int last) {
  std::vector<int> frames(static_cast<std::size_t>(last - first + 1));
  std::iota(frames.begin(), frames.end(), first);
  return frames;
}

TEST_F(TriggerContacts, BodyCrossingAVolumeGetsEnterThenStaysThenExitOnBothSides) {
  AddVolume("gate", {0, 0, 0});
  // 0.1 units a step; the boxes overlap while the body's centre lies in (-0.75, 0.75).
  AddBody("body", {0, 0, -1}, {0, 0, 5}, glm::vec3(0.5f));
  RunFrames(20);
  // The second pass reads the same contact from the other side, which must hear the same callbacks
  // in the same frames.
  for (const auto& [self, other] : {std::pair{"gate", "body"}, std::pair{"body", "gate"}}) {
    const std::string prefix = std::string(self) + ".";
    const std::string suffix = std::string("(") + other + ")";
    // The centre is at -0.9 after step 1 and at -0.7 after step 3, the first position inside the
    // overlap range. Step 17 leaves it at 0.7, still inside, and step 18 at 0.8, so Exit comes one
    // frame after the last Stay.
    EXPECT_THAT(journal.FramesOf(prefix + "Enter" + suffix), ElementsAre(3));
    EXPECT_THAT(journal.FramesOf(prefix + "Stay" + suffix), ElementsAreArray(Range(4, 17)));
    EXPECT_THAT(journal.FramesOf(prefix + "Exit" + suffix), ElementsAre(18));
  }
}

TEST_F(TriggerContacts, PairNeedsATriggerAndABody) {
  struct Case {
    const char* name;
    bool firstIsTrigger;
    bool secondIsTrigger;
    bool secondHasBody;
    bool meets;
  };
  // One trigger is enough, on either or both sides, but without a Rigidbody even two triggers stay
  // silent, and a body does not help two solids.
  const Case cases[] = {
      {"trigger and body", true, false, true, true},
      {"two triggers, one with a body", true, true, true, true},
      {"two solids, one with a body", false, false, true, false},
      {"two triggers without a body", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.lines.clear();
    // A world and scene of its own keeps the objects of one case from meeting those of the next.
    // RunFrames belongs to the fixture, so starts and step are run by hand below.
    PhysicsWorld caseWorld;
    Scene caseScene;
    for (bool first : {true, false}) {
      GameObject& object = caseScene.CreateGameObject(first ? "a" : "b");
      auto& collider = object.AddComponent<BoxCollider>();
      collider.SetIsTrigger(first ? c.firstIsTrigger : c.secondIsTrigger);
      object.AddComponent<ContactRecorder>(journal);
      if (!first && c.secondHasBody) object.AddComponent<Rigidbody>().SetUseGravity(false);
    }
    caseScene.RunStarts();
    caseWorld.Step(kStep);
    // A meeting pair writes two lines in its first step, one Enter for each side.
    EXPECT_EQ(journal.lines.size(), c.meets ? 2u : 0u);
  }
}

// Volumes 0..1 and 1..2 along z; the body jumps 0.5 a step, from 0.8 to 1.3.
TEST_F(TriggerContacts, TouchingVolumesGiveExitFromTheFirstBeforeEnterIntoTheSecond) {
  AddVolume("first", {0, 0, 0.5f});
  AddVolume("second", {0, 0, 1.5f});
  AddBody("body", {0, 0, 0.3f}, {0, 0, 25});
  RunFrames(2);
  EXPECT_THAT(journal.Of(1), ElementsAre("first.Enter(body)", "body.Enter(first)"));
  // Both sides hear the end of the old contact before either hears of the new one, so code that
  // counts the volumes it is in drops to zero here before it rises again.
  EXPECT_THAT(journal.Of(2), ElementsAre("first.Exit(body)", "body.Exit(first)",
                                         "second.Enter(body)", "body.Enter(second)"));
}

TEST_F(TriggerContacts, ChildVolumesOfABodyAlsoReportToTheBodysObject) {
  GameObject& runner = scene.CreateGameObject("runner");
  runner.transform().SetPosition({0, 0, -5});
  // The runner has a body and a recorder but no collider of its own: whatever it hears comes
  // through the volumes of its children.
  runner.AddComponent<Rigidbody>().SetUseGravity(false);
  runner.AddComponent<ContactRecorder>(journal);
  AddVolume("model", {0, 0, -5}, glm::vec3(1.0f), true, &runner.transform());
  AddVolume("hair", {0, 0, -5}, glm::vec3(1.0f), true, &runner.transform());
  AddVolume("gate", {0, 0, 0});
  RunFrames();
  // Volumes of one body never meet each other, however they overlap.
  EXPECT_THAT(journal.All(), IsEmpty());
  // Moving the parent carries both children into the gate in the same step.
  runner.transform().SetPosition({0, 0, 0});
  RunFrames();
  // The runner hears Enter once for each child, right after that child, so it gets two for one
  // gate. The gate is told of the child volume it met, not of the runner.
  EXPECT_THAT(journal.All(),
              ElementsAre("model.Enter(gate)", "runner.Enter(gate)", "gate.Enter(model)",
                          "hair.Enter(gate)", "runner.Enter(gate)", "gate.Enter(hair)"));
}

TEST_F(TriggerContacts, IgnoredLayersDoNotMeetAndContactsEndWithAnExit) {
  constexpr int kBullets = 8;
  // Both shots sit at the same point and are triggers with bodies, so they would meet each other
  // if their layer did not ignore itself.
  world.IgnoreLayerCollision(kBullets, kBullets);
  AddVolume("gate", {0, 0, 0});
  for (const char* name : {"shot1", "shot2"}) {
    GameObject& shot = AddBody(name, {0, 0, 0}).gameObject();
    shot.SetLayer(kBullets);
    shot.GetComponent<BoxCollider>()->SetIsTrigger(true);
  }
  RunFrames();
  EXPECT_THAT(journal.Of(1), ElementsAre("gate.Enter(shot1)", "shot1.Enter(gate)",
                                         "gate.Enter(shot2)", "shot2.Enter(gate)"));
  // The gate was given no layer and counts as layer 0. Ignoring the pair while the contacts are
  // open ends them with an Exit on the next step, unlike a volume that is switched off, which gets
  // none.
  world.IgnoreLayerCollision(kBullets, 0);
  // The arguments are swapped on purpose: the setting holds for the pair in either order.
  EXPECT_TRUE(world.GetIgnoreLayerCollision(0, kBullets));
  RunFrames();
  EXPECT_THAT(journal.Of(2), ElementsAre("gate.Exit(shot1)", "shot1.Exit(gate)", "gate.Exit(shot2)",
                                         "shot2.Exit(gate)"));
  LogCapture log;
  // 32 is the first layer past the valid range, and it is reported as an error.
  world.IgnoreLayerCollision(32, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "0..31"));
}

enum class Leave { SwitchOff, Deactivate, Destroy };

// Holds the ways in which a collider can drop out of the world, so that each test body is written
// once and takes the way as its parameter.
class LeavingContacts : public PhysicsFixture, public ::testing::WithParamInterface<Leave> {
 protected:
  static void Apply(Leave leave, Collider& collider) {
    switch (leave) {
      case Leave::SwitchOff:
        collider.SetEnabled(false);
        break;
      case Leave::Deactivate:
        collider.gameObject().SetActive(false);
        break;
      case Leave::Destroy:
        Object::Destroy(&collider.gameObject());
        break;
    }
  }
  // Undoes Apply for the two ways that can be undone; for Destroy it does nothing.
  static void Rejoin(Leave leave, Collider& collider) {
    if (leave == Leave::SwitchOff) collider.SetEnabled(true);
    if (leave == Leave::Deactivate) collider.gameObject().SetActive(true);
  }
};

TEST_P(LeavingContacts, VolumeThatLeavesGetsNoExitAndComingBackInsideGivesANewEnter) {
  AddVolume("pad", {0, 0, 0}, glm::vec3(4.0f));
  BoxCollider& runner = AddVolume("runner", {0, 0, 0});
  runner.gameObject().AddComponent<Rigidbody>().SetUseGravity(false);
  RunFrames();
  // Drops the first Enter pair, so that whatever is in the journal afterwards comes from the
  // leaving.
  journal.lines.clear();
  Apply(GetParam(), runner);
  RunFrames(2);
  EXPECT_THAT(journal.All(), IsEmpty());
  // A destroyed runner cannot come back, and its reference must not be used again.
  if (GetParam() == Leave::Destroy) return;
  Rejoin(GetParam(), runner);
  RunFrames();
  EXPECT_THAT(journal.All(), ElementsAre("pad.Enter(runner)", "runner.Enter(pad)"));
}

// The bullet is registered first, so it hears each pair before the volume does.
TEST_P(LeavingContacts, LeavingDuringDeliveryEndsEveryCallOfThatVolumeInTheStep) {
  Rigidbody& bullet = AddBody("bullet", {0, 0, 0});
  // AddBody has already given the bullet a recorder, so this is a second one on the same object.
  // It would repeat "bullet.Enter(first)" if leaving inside the first recorder's callback did not
  // cut off the calls still due.
  bullet.gameObject().AddComponent<ContactRecorder>(journal);
  AddVolume("first", {0, 0, 0});
  AddVolume("second", {0, 0, 0});
  auto& collider = *bullet.gameObject().GetComponent<BoxCollider>();
  bullet.gameObject().GetComponent<ContactRecorder>()->onEnter = [&](Collider&) {
    Apply(GetParam(), collider);
  };
  RunFrames(3);
  // One line is left of everything due: the second recorder, the volume "first" and the whole pair
  // with "second" hear nothing, in this step or the two after it.
  EXPECT_THAT(journal.All(), ElementsAre("bullet.Enter(first)"));
}

TEST_F(TriggerContacts, SwitchedOffAndOnBetweenTwoStepsGivesANewEnter) {
  AddVolume("obstacle", {0, 0, 0});
  AddBody("runner", {0, 0, 0});
  RunFrames();
  auto& obstacle = *scene.Find("obstacle")->GetComponent<BoxCollider>();
  // No step runs while the obstacle is off, yet the old contact is forgotten: the next step gives
  // Enter where an untouched pair would give Stay.
  obstacle.SetEnabled(false);
  obstacle.SetEnabled(true);
  RunFrames();
  EXPECT_THAT(journal.Of(2), ElementsAre("obstacle.Enter(runner)", "runner.Enter(obstacle)"));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingContacts,
                         ::testing::Values(Leave::SwitchOff, Leave::Deactivate, Leave::Destroy));

TEST_F(TriggerContacts, VolumesMadeDuringDeliveryJoinOnTheNextStep) {
  AddVolume("gate", {0, 0, 0});
  Rigidbody& body = AddBody("body", {0, 0, 0});
  auto& recorder = *body.gameObject().GetComponent<ContactRecorder>();
  bool spawned = false;
  recorder.onEnter = [&](Collider&) {
    // Entering the spawned volume in frame 2 calls this again; without the flag each such Enter
    // would add another volume and recorder.
    if (std::exchange(spawned, true)) return;
    AddVolume("spawned", {0, 0, 0});
    body.gameObject().AddComponent<ContactRecorder>(journal);
  };
  RunFrames(2);
  EXPECT_THAT(journal.Of(1), ElementsAre("gate.Enter(body)", "body.Enter(gate)"));
  // The recorder added on enter starts with the next frame, so it hears both pairs there.
  EXPECT_THAT(journal.Of(2),
              ElementsAre("body.Enter(spawned)", "body.Enter(spawned)", "spawned.Enter(body)",
                          "gate.Stay(body)", "body.Stay(gate)", "body.Stay(gate)"));
}

}  // namespace
}  // namespace engine::testing
