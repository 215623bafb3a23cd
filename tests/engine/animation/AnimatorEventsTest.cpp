/*
 * Checks when clip events reach their handlers as the animation pass moves a state's time forward.
 * Most tests build a clip with events, bind handlers that record calls, start a controller and
 * then advance by chosen steps, comparing the record with the event times crossed. Other cases
 * cover an event with no handler, a state left before its event, and a handler that destroys the
 * very object being animated. Handlers and controller must be in place before the frame that
 * crosses an event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace engine::testing {
namespace {

using Names = std::vector<std::string>;

// Stands in for the character's behaviour: the operations its evolve clip calls.
class Wardrobe : public Behaviour {
 public:
  void ChangeDress() { calls.push_back("ChangeDress"); }
  void StopEvolve() { calls.push_back("StopEvolve"); }
  Names calls;
};

class AnimatorEvents : public AnimatorTest {
 protected:
  // A machine of one state playing clip.
  void PlayOnly(std::shared_ptr<const AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Only", std::move(clip));
    animator.SetRuntimeController(controller);
  }
};

// The clip stands at 0.1 after the first frame and at 0.5 after the second, which crosses 0.2 and
// 0.4 at once. The three long frames cross 0.9 and run past the end; as the clip does not loop,
// nothing fires twice.
TEST_F(AnimatorEvents, FireOncePerPassInOrderWhenAFrameSkipsSeveral) {
  auto clip = std::make_shared<AnimationClip>("Spin", 1.0f, false);
  // Added out of time order on purpose: firing follows the event times, not the order of these
  // calls.
  clip->AddEvent(0.9f, "C");
  clip->AddEvent(0.2f, "A");
  clip->AddEvent(0.4f, "B");
  events.Listen(animator, {"A", "B", "C"});
  PlayOnly(clip);

  Advance(0.1f);
  EXPECT_TRUE(events.fired.empty());
  Advance(0.4f);
  EXPECT_EQ(events.fired, (Names{"A", "B"}));
  Advance(1.0f, 3);
  EXPECT_EQ(events.fired, (Names{"A", "B", "C"}));
}

TEST_F(AnimatorEvents, LoopingClipFiresAgainEachLoop) {
  auto clip = std::make_shared<AnimationClip>("Run", 1.0f, true);
  clip->AddEvent(0.0f, "Step");
  clip->AddEvent(0.5f, "Mid");
  events.Listen(animator, {"Step", "Mid"});
  PlayOnly(clip);

  Advance(0.25f);  // the event at the very start fires on entry
  EXPECT_EQ(events.fired, (Names{"Step"}));
  // From 0.25 to 1.25 the clip crosses Mid at 0.5 and then Step at 1.0, the start of the next
  // loop.
  Advance(1.0f);
  EXPECT_EQ(events.fired, (Names{"Step", "Mid", "Step"}));
  events.fired.clear();
  // From 1.25 to 3.25 it crosses Mid at 1.5, Step at 2.0, Mid at 2.5 and Step at 3.0.
  Advance(2.0f);  // two loops in one frame
  EXPECT_EQ(events.fired, (Names{"Mid", "Step", "Mid", "Step"}));
}

TEST_F(AnimatorEvents, EvolveCallsChangeDressThenStopEvolveOnTheBehaviour) {
  auto evolve = std::make_shared<AnimationClip>("Evolve", 1.0f, false);
  evolve->AddEvent(0.5f, "ChangeDress");
  // This event lies at the very end of the clip, the same moment at which the exit transition may
  // leave the state, and it must still fire.
  evolve->AddEvent(1.0f, "StopEvolve");
  auto& wardrobe = character.AddComponent<Wardrobe>();
  animator.AddEventHandler("ChangeDress", wardrobe, &Wardrobe::ChangeDress);
  animator.AddEventHandler("StopEvolve", wardrobe, &Wardrobe::StopEvolve);
  animator.SetRuntimeController(GorgonController(evolve));
  // The transition on "Evolve" starts from Running; Idle has none.
  animator.Play("Running");

  animator.SetTrigger("Evolve");
  Advance(1.0f / 60.0f, 90);
  EXPECT_EQ(wardrobe.calls, (Names{"ChangeDress", "StopEvolve"}));
  EXPECT_TRUE(animator.IsInState("Running"));
}

TEST_F(AnimatorEvents, LeavingBeforeTheEventTimeFiresNothing) {
  auto evolve = std::make_shared<AnimationClip>("Evolve", 1.0f, false);
  evolve->AddEvent(0.5f, "ChangeDress");
  events.Listen(animator, {"ChangeDress"});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger("Lose");
  controller->AddState("Evolve", evolve);
  controller->AddState("Lose", nullptr);
  controller->AddTransition(
      "Evolve", {.to = "Lose", .conditions = {AnimatorCondition::If("Lose")}, .duration = 2.0f});
  animator.SetRuntimeController(controller);
  Advance(0.25f);

  animator.SetTrigger("Lose");
  // Five frames make 2.5 s, enough to finish the 2 s fade.
  Advance(0.5f, 5);  // the state being left passes 0.5 during the fade
  EXPECT_TRUE(events.fired.empty());
  EXPECT_TRUE(animator.IsInState("Lose"));
}

TEST_F(AnimatorEvents, EventWithoutHandlerWarns) {
  auto clip = std::make_shared<AnimationClip>("Spin", 1.0f, false);
  clip->AddEvent(0.0f, "Nobody");
  PlayOnly(clip);
  LogCapture log;
  Advance(0.1f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "event 'Nobody' of clip 'Spin' has no handler"));
}

TEST_F(AnimatorEvents, HandlerThatDestroysItsObjectEndsTheAdvanceSafely) {
  auto quiet = std::make_shared<AnimatorController>();
  quiet->AddState("Still", std::make_shared<AnimationClip>("Still", 1.0f, false));
  // A second animator in the same pass shows that the others still advance when one is destroyed
  // midway.
  auto& bystander = scene.CreateGameObject("bystander").AddComponent<Animator>();
  bystander.SetRuntimeController(quiet);

  auto clip = std::make_shared<AnimationClip>("Spin", 1.0f, false);
  clip->AddCurve(AnimationClip::Target::Path("Hips"), AnimatedProperty::LocalPositionX,
                 Constant(4.0f));
  clip->AddEvent(0.2f, "Vanish");
  // This lies in the same 0.5 s frame as "Vanish", so it would fire if the animator went on after
  // its object was destroyed.
  clip->AddEvent(0.3f, "After");
  events.Listen(animator, {"After"});
  Animator* spawned = nullptr;
  animator.AddEventHandler("Vanish", events, [&] {
    // Both change the lists of the running pass.
    spawned = &scene.CreateGameObject("spawned").AddComponent<Animator>();
    spawned->SetRuntimeController(quiet);
    Object::Destroy(&character);
  });
  PlayOnly(clip);

  Advance(0.5f);
  EXPECT_TRUE(events.fired.empty());
  EXPECT_EQ(hips.localPosition().x, 0.0f);  // stopped before writing its pose
  EXPECT_FLOAT_EQ(bystander.normalizedTime(), 0.5f);
  ASSERT_NE(spawned, nullptr);
  EXPECT_FLOAT_EQ(spawned->normalizedTime(), 0.0f);  // joins in the next pass

  scene.EndFrame();
  Advance(0.25f);
  EXPECT_FLOAT_EQ(spawned->normalizedTime(), 0.25f);
}

}  // namespace
}  // namespace engine::testing
