/*
 * Checks the runner's movement and what she does with the volumes on the track: pads, money, the
 * finish line and the end of the road. Each frame turns finger, keys, pad state and speed mode
 * into a velocity, and physics then carries her into trigger volumes that change the state for
 * later frames. Tests either set that state by hand to check the velocity alone, or place volumes
 * and let her run into them. Phase, shooting and the regaining of speed after a knock are checked
 * through the same runner. Many expected values rest on frames of 1/60 s and on the small set of
 * constants below.
 */
#include "game/runner/PlayerController.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/runner/EX_CameraManager.h"
#include "game/runner/Platforms.h"
#include "tests/game/character/GorgonTest.h"
#include "tests/support/AllocationCounter.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using STATE = EX_GameManager::STATE;
using PlatformStates = PlayerController::PlatformStates;
using PlatformTypes = Platforms::PlatformTypes;

// With these round values the expected velocities can be worked out by hand. At 10 units a second,
// a frame carries the runner about 0.17 units.
constexpr float kRunSpeed = 10.0f;
constexpr float kGain = 0.5f;
// The runner may go this far to either side. Trigger volumes here are 10 wide, from -5 to 5, so
// she cannot slip past them.
constexpr float kClamp = 4.0f;
// The share of the way the sideways velocity goes to its target in one frame of 1/60 s.
const float kSteer = engine::Mathf::Clamp01(14.0f / 60.0f);

// A listener whose calls can be counted. It must be removed from its event before it goes out of
// scope.
struct EventCounter {
  void Count() { ++count; }
  int count = 0;
};

// The runner playing on plain ground at 10 units per second, with a steering gain of 0.5.
class RunnerTest : public testing::GorgonTest {
 protected:
  // The speeds are set before the first frame, so the runner starts up with the values under test.
  // Play begins only after that frame.
  RunnerTest() {
    player->runSpeed = kRunSpeed;
    player->runSpeedSideways = kGain;
    player->clampValue = kClamp;
    RunFrames(1);
    SetState(STATE::Play);
  }

  // A trigger volume tagged tag at z, across the track, optionally under parent.
  engine::BoxCollider& MakeTrigger(const char* tag, float z, engine::Transform* parent = nullptr) {
    engine::GameObject& object = scene().CreateGameObject(tag, parent);
    object.SetTag(tag);
    // The position is set after the parent, so z is the world position even for a volume that
    // hangs on another object.
    object.transform().SetPosition({0.0f, 1.0f, z});
    auto& volume = object.AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    // Only half a unit deep, so the runner meets it and leaves it within a few frames.
    volume.SetSize({10.0f, 2.0f, 0.5f});
    return volume;
  }
  // A pad of a kind and factor across the track, length long, centred at z.
  Platforms& MakePad(PlatformTypes type, float speedFactor, float z, float length = 6.0f) {
    engine::BoxCollider& volume = MakeTrigger("Platform", z);
    // Replaces the trigger's depth with the pad's length, centred on z: a pad of 6 at z 20 reaches
    // from 17 to 23.
    volume.SetSize({10.0f, 2.0f, length});
    auto& pad = volume.gameObject().AddComponent<Platforms>();
    pad.PlatformType = type;
    pad.speedFactor = speedFactor;
    return pad;
  }
  // Puts the runner at z, at rest sideways.
  void PlaceRunner(float z) {
    // She keeps her running speed, so the jump does not look like a stop. Leaving or entering
    // volumes is noticed only in the frames that follow.
    player->transform().SetPosition({0.0f, 0.0f, z});
    body->SetVelocity({0.0f, 0.0f, kRunSpeed});
  }
  // Runs frames until the condition holds, at most limit of them; false when it never did.
  bool RunUntil(const std::function<bool()>& condition, int limit = 240) {
    // The condition runs before every frame and once more at the end, so checks placed inside it
    // are repeated on success.
    for (int i = 0; i < limit && !condition(); ++i) RunFrames(1);
    return condition();
  }
};

// arrange is called after the common reset, so it states only what differs from plain ground.
struct VelocityCase {
  const char* name;
  std::function<void()> arrange;
  float x;
  float z;
};

TEST_F(RunnerTest, VelocityStepFollowsTheFingerThePadAndTheSpeedMode) {
  // kSteer is 14 / 60, about 0.233. A still finger lets the sideways 5 decay to 5 * 0.767 = 3.83,
  // and a drag of 10 px gives 10 * 0.5 * 0.5 * 0.233 = 0.58. Pads aim for 12 times their factor:
  // 12 * 0.233 = 2.8 to the right, 18 * 0.233 = 4.2 to the left. Ahead, the forward pad gives 30,
  // the backward pad 3.5 and speed mode 40.
  const std::vector<VelocityCase> cases = {
      {"no touch, plain ground", [] {}, 0.0f, kRunSpeed},
      {"finger held still",
       [this] {
         input.PressFinger(0, {100, 100});
       },
       5.0f * (1.0f - kSteer), kRunSpeed},
      {"finger moving 10 px a frame",
       [this] {
         input.PressFinger(0, {100, 100});
         // The first frame only makes the finger's starting point known. The velocity is cleared
         // so that the result holds the drag of the second frame alone.
         body->SetVelocity({});
         RunFrames(1);
         input.MoveFinger(0, {110, 100});
       },
       10.0f * kGain * kGain * kSteer, kRunSpeed},
      {"right pad, factor 1", [this] { player->platformState = PlatformStates::right; },
       12.0f * kSteer, kRunSpeed},
      {"left pad, factor 1.5",
       [this] {
         player->platformState = PlatformStates::left;
         player->currentPlatformFactor = 1.5f;
       },
       -18.0f * kSteer, kRunSpeed},
      {"forward pad, factor 2",
       [this] {
         player->platformState = PlatformStates::forward;
         player->currentPlatformFactor = 2.0f;
       },
       0.0f, 3.0f * kRunSpeed},
      {"backward pad, factor 2",
       [this] {
         player->platformState = PlatformStates::backward;
         player->currentPlatformFactor = 2.0f;
       },
       0.0f, 0.35f * kRunSpeed},
      {"speed mode, plain ground", [this] { player->speedMode = true; }, 0.0f, 4.0f * kRunSpeed},
  };
  for (const VelocityCase& c : cases) {
    SCOPED_TRACE(c.name);
    player->platformState = PlatformStates::none;
    player->currentPlatformFactor = 1.0f;
    player->speedMode = false;
    // Begins with a wrong speed in both directions. Without a touch the sideways 5 must drop to 0
    // at once, and the 3 ahead must be replaced, not added to.
    body->SetVelocity({5.0f, 0.0f, 3.0f});
    c.arrange();
    RunFrames(1);
    EXPECT_NEAR(body->velocity().x, c.x, 1e-4f);
    EXPECT_NEAR(body->velocity().z, c.z, 1e-4f);
    // A finger left down would steer in the next case. The two frames let the release be taken in.
    if (engine::Input::touchCount() > 0) input.ReleaseFinger(0);
    RunFrames(2);
  }
}

TEST_F(RunnerTest, KnockedBackRunnerRegainsExactlyRunSpeedWhilePadsWait) {
  player->ObstacleHit = true;
  // A knock is a negative speed that climbs back to the running speed while ObstacleHit stays set.
  player->currentSpeed = -35.0f;
  player->platformState = PlatformStates::right;
  const float startZ = player->transform().position().z;
  RunFrames(10);
  EXPECT_LT(player->transform().position().z, startZ);  // she moves backwards at first
  EXPECT_EQ(body->velocity().x, 0.0f);                  // the pad has no effect meanwhile
  float last = player->currentSpeed;
  // The checks inside the condition make sure that her speed never falls on its way back up.
  ASSERT_TRUE(RunUntil([&] {
    EXPECT_GE(player->currentSpeed, last);
    last = player->currentSpeed;
    return !player->ObstacleHit;
  }));
  // An approach by shares would only come near the running speed, so the exact value shows that it
  // is set at the end.
  EXPECT_EQ(player->currentSpeed, kRunSpeed);
  EXPECT_EQ(body->velocity().z, kRunSpeed);
  RunFrames(1);
  EXPECT_NEAR(body->velocity().x, 12.0f * kSteer, 1e-4f);  // and now the pad pushes
}

TEST_F(RunnerTest, SpeedModeDoublesTheRegainingSpeed) {
  player->speedMode = true;
  player->ObstacleHit = true;
  player->currentSpeed = -35.0f;
  RunFrames(1);
  EXPECT_NEAR(body->velocity().z, 2.0f * player->currentSpeed, 1e-4f);
  // One frame covers 5 / 60 of the 45 between -35 and 10, which gives -31.25. Speed mode doubles
  // the velocity to -62.5 but leaves currentSpeed as it is.
  EXPECT_NEAR(player->currentSpeed, -35.0f + 45.0f * (5.0f / 60.0f), 1e-4f);
}

TEST_F(RunnerTest, StaysOnTheTrackInEveryStateKinematicOrNot) {
  for (const STATE state : {STATE::Pause, STATE::Play, STATE::Win, STATE::Lose}) {
    for (const bool kinematic : {false, true}) {
      // Gives each pair its own number, for instance 2 * state + 1 for a kinematic body.
      SCOPED_TRACE(static_cast<int>(state) * 2 + kinematic);
      SetState(state);
      body->SetIsKinematic(kinematic);
      // Moved straight past the edge, with no steering involved. Even a body that physics does not
      // move must be brought back to 4 or -4 within the frame.
      player->transform().SetPosition({7.0f, 0.0f, 2.0f});
      RunFrames(1);
      EXPECT_EQ(player->transform().position().x, kClamp);
      player->transform().SetPosition({-9.0f, 0.0f, 2.0f});
      RunFrames(1);
      EXPECT_EQ(player->transform().position().x, -kClamp);
    }
  }
}

TEST_F(RunnerTest, RoadEndEndsTheRunOnceAndWinsASecondLater) {
  struct Case {
    float savedHighScore;
    bool replaced;
    // Absent: a first finish.
    std::optional<int> savedEndCounter;
    int endCounter;
    // About a saved high score that counts as none; nullptr for none.
    const char* warning = nullptr;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // A missing finish counter counts as 1, so the first finish stores 2, and 6 becomes 7. The
  // largest int stays as it is, since adding 1 would overflow. A saved score of 500 is beyond the
  // stopping point and stays, while NaN and infinity are reported and replaced.
  for (const Case c :
       {Case{1.0f, true, std::nullopt, 2}, Case{500.0f, false, 6, 7}, Case{1.0f, true, kMax, kMax},
        Case{kNaN, true, 2, 3,
             R"(PlayerController: preference "HighScoreZ" is nan, not a position; using 0)"},
        Case{kInfinity, true, 3, 4,
             R"(PlayerController: preference "HighScoreZ" is inf, not a position; using 0)"}}) {
    SCOPED_TRACE(c.endCounter);
    engine::LogCapture log;
    PlayerPrefs::SetFloat(PrefKeys::kHighScoreZ, c.savedHighScore);
    // Removes what the previous round stored, so that an absent counter really is absent.
    PlayerPrefs::DeleteKey(PrefKeys::kEndCounter);
    if (c.savedEndCounter) PlayerPrefs::SetInt(PrefKeys::kEndCounter, *c.savedEndCounter);
    // The previous round ended in a win with a kinematic body, so both are undone before she can
    // run again.
    SetState(STATE::Play);
    body->SetIsKinematic(false);
    player->transform().SetPosition({0.0f, 0.0f, 2.0f});
    engine::BoxCollider& end = MakeTrigger("End", 6.0f);
    EventCounter ended;
    EventManager::OnPlayerEnd.Add<&EventCounter::Count>(ended);
    // The strands are allowed to shoot first, so that the check below shows the road's end turning
    // them off.
    for (HairBehaviour* strand : Strands()) strand->CanShoot(true);

    ASSERT_TRUE(RunUntil([&] { return ended.count > 0; }));
    const float stoppedZ = player->transform().position().z;
    EXPECT_EQ(PlayerPrefs::GetFloat(PrefKeys::kHighScoreZ),
              c.replaced ? stoppedZ : c.savedHighScore);
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    } else {
      EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
    // With its volume off, the end cannot be entered again, which is part of why the event fires
    // once.
    EXPECT_FALSE(end.enabled());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kEndCounter), c.endCounter);
    for (const HairBehaviour* strand : Strands()) EXPECT_FALSE(strand->_canShoot);

    // 55 frames are 0.92 s, still short of the second. The 10 after that bring it to 1.08 s, and
    // the win must have come in between.
    RunFrames(55);
    EXPECT_EQ(manager->state, STATE::Play);
    RunFrames(10);
    EXPECT_EQ(manager->state, STATE::Win);
    EXPECT_EQ(player->transform().position().z, stoppedZ);
    EXPECT_EQ(ended.count, 1);
    EXPECT_TRUE(medusa->_animator->IsInState("Win"));
    // The counter lives only for this round, so it is taken off the event before the next round
    // makes its own.
    EventManager::OnPlayerEnd.Remove<&EventCounter::Count>(ended);
    scene().Destroy(end.gameObject());
  }
}

TEST_F(RunnerTest, FinishLineHidesTheDressBarAndTakesTheFinishPose) {
  engine::GameObject& bar = scene().CreateGameObject("DressBar");
  // The manager knows only the fill image. The object that must vanish is its parent, the whole
  // bar.
  manager->_DressEvolveFillbar =
      scene().CreateGameObject("Fill", &bar.transform()).AddComponent<engine::Image>();
  MakeTrigger("Finish", 4.0f);
  ASSERT_TRUE(RunUntil([&] { return !bar.activeSelf(); }));
  EXPECT_EQ(EX_CameraManager::Instance()->currentCameraState,
            EX_CameraManager::CameraState::Finish);
}

TEST_F(RunnerTest, CollectsOnlyMoneyNoWallHoldsAnyMore) {
  auto& currency = scene().CreateGameObject("CurrencyManager").AddComponent<EX_CurrencyManager>();
  engine::GameObject& wall = scene().CreateGameObject("Wall");
  // The held money lies one unit before the loose one, so she has already met it by the time the
  // loose one is picked up.
  engine::BoxCollider& held = MakeTrigger("FinMoney", 4.0f, &wall.transform());
  engine::BoxCollider& loose = MakeTrigger("FinMoney", 5.0f);
  audio->Clear();
  ASSERT_TRUE(RunUntil([&] { return !loose.gameObject().activeSelf(); }));
  // Turning off the volume as well as the object keeps the same money from being paid twice.
  EXPECT_FALSE(loose.enabled());
  EXPECT_TRUE(held.enabled());
  EXPECT_TRUE(held.gameObject().activeSelf());
  const auto plays = audio->CallsOf(engine::AudioCall::Kind::Play);
  // One sound for two volumes met: the money on the wall must be passed in silence too.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip->name(), "Coin");  // the "Money" sound
  EXPECT_EQ(currency.InGameMoney, 30.0f);
  // Running on through both, and past them, pays nothing more.
  RunFrames(30);
  EXPECT_GT(player->transform().position().z, 6.0f);
  EXPECT_EQ(currency.InGameMoney, 30.0f);
  // Picked-up money is paid into the balance only at the level's end.
  EXPECT_EQ(currency.Money(), 0.0f);
}

TEST_F(RunnerTest, LeavingAPadReturnsToPlainGround) {
  // A bare volume with the tag and no pad on it. The state is set by hand, so what is tested is
  // the leaving alone.
  MakeTrigger("Platform", 4.0f);
  player->platformState = PlatformStates::forward;
  player->currentPlatformFactor = 2.0f;
  ASSERT_TRUE(RunUntil([&] { return player->platformState == PlatformStates::none; }));
  EXPECT_EQ(player->currentPlatformFactor, 1.0f);
  EXPECT_GT(player->transform().position().z, 4.0f);
}

TEST_F(RunnerTest, PadUnderTheRunnerActsFromTheNextStepUntilSheLeavesIt) {
  struct Case {
    PlatformTypes type;
    float speedFactor;
    PlatformStates state;
    float x;
    float z;
  };
  // Each row names the pad, the state it should bring and the velocity that follows. The runner's
  // states and the pads' types are separate enums, so the pairing is spelled out here.
  for (const Case& c : {
           Case{PlatformTypes::forward, 2.0f, PlatformStates::forward, 0.0f, 3.0f * kRunSpeed},
           Case{PlatformTypes::backward, 2.0f, PlatformStates::backward, 0.0f, 0.35f * kRunSpeed},
           // A weak backward pad speeds her up: 0.7 / 0.5.
           Case{PlatformTypes::backward, 0.5f, PlatformStates::backward, 0.0f, 1.4f * kRunSpeed},
           Case{PlatformTypes::right, 1.0f, PlatformStates::right, 12.0f * kSteer, kRunSpeed},
           Case{PlatformTypes::left, 1.5f, PlatformStates::left, -18.0f * kSteer, kRunSpeed},
       }) {
    SCOPED_TRACE(Platforms::TypeName(c.type));
    Platforms& pad = MakePad(c.type, c.speedFactor, 20.0f);
    // At 0 she is well short of the pad, which starts at 17, so the pad must have no effect yet.
    PlaceRunner(0.0f);
    RunFrames(2);
    EXPECT_EQ(player->platformState, PlatformStates::none);

    PlaceRunner(20.0f);
    // Three frames of 1/60 s hold at least two physics steps of 1/50 s: in the first she meets
    // the volume, in the second she stands in it. The frame's Update comes after its steps.
    ASSERT_TRUE(RunUntil([&] { return player->platformState == c.state; }, 3));
    EXPECT_EQ(player->currentPlatformFactor, c.speedFactor);
    EXPECT_NEAR(body->velocity().x, c.x, 1e-4f);
    EXPECT_NEAR(body->velocity().z, c.z, 1e-4f);

    // Jumping from 20 to 40 takes her off the pad without crossing the rest of it. Two frames are
    // enough for the exit to be noticed.
    PlaceRunner(40.0f);
    ASSERT_TRUE(RunUntil([&] { return player->platformState == PlatformStates::none; }, 2));
    EXPECT_EQ(player->currentPlatformFactor, 1.0f);
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_EQ(body->velocity().z, kRunSpeed);
    // Gone only once she is off it: a destroyed volume is left without an exit.
    scene().Destroy(pad.gameObject());
  }
}

TEST_F(RunnerTest, CrossingOntoATouchingPadTakesThatPad) {
  struct Case {
    PlatformTypes firstType;
    PlatformStates firstState;
    PlatformTypes secondType;
    PlatformStates secondState;
    float secondFactor;
  };
  // Near z 13 her volume lies in both pads at once, so the exit from the first comes after the
  // entry into the second. That late exit must not reset her to plain ground, and where the kinds
  // are equal only the factor can show it.
  for (const Case& c : {
           Case{PlatformTypes::forward, PlatformStates::forward, PlatformTypes::right,
                PlatformStates::right, 1.5f},
           Case{PlatformTypes::forward, PlatformStates::forward, PlatformTypes::backward,
                PlatformStates::backward, 2.0f},
           // Of the same kind, only the factor tells them apart.
           Case{PlatformTypes::forward, PlatformStates::forward, PlatformTypes::forward,
                PlatformStates::forward, 3.0f},
           Case{PlatformTypes::left, PlatformStates::left, PlatformTypes::left,
                PlatformStates::left, 2.0f},
       }) {
    SCOPED_TRACE(c.secondFactor);
    // The first from z 7 to 13, the second from 13 to 19.
    Platforms& first = MakePad(c.firstType, 2.0f, 10.0f);
    Platforms& second = MakePad(c.secondType, c.secondFactor, 16.0f);
    PlaceRunner(0.0f);
    // Stops at the first sign of a pad, which is before the second one comes within reach.
    ASSERT_TRUE(RunUntil([&] { return player->platformState != PlatformStates::none; }));
    EXPECT_EQ(player->platformState, c.firstState);
    EXPECT_EQ(player->currentPlatformFactor, 2.0f);
    // Her volume, 1 deep, clear of the first pad.
    ASSERT_TRUE(RunUntil([&] { return player->transform().position().z > 13.6f; }));
    // Her volume reaches half a unit behind her, so at 13.6 it begins at 13.1, past the first
    // pad's end at 13.
    EXPECT_EQ(player->platformState, c.secondState);
    EXPECT_EQ(player->currentPlatformFactor, c.secondFactor);
    // Off the pads before they go: a destroyed volume is left without an exit.
    PlaceRunner(40.0f);
    ASSERT_TRUE(RunUntil([&] { return player->platformState == PlatformStates::none; }, 2));
    scene().Destroy(first.gameObject());
    scene().Destroy(second.gameObject());
  }
}

TEST_F(RunnerTest, PadOfAnUnknownKindLeavesTheRunnerAsSheWas) {
  engine::LogCapture log;
  // The value 7 is cast in from outside the four known types. She must not be left with a factor
  // of 2 and no matching state.
  MakePad(static_cast<PlatformTypes>(7), 2.0f, 20.0f);
  PlaceRunner(20.0f);
  RunFrames(3);
  EXPECT_EQ(player->platformState, PlatformStates::none);
  EXPECT_EQ(player->currentPlatformFactor, 1.0f);
  EXPECT_EQ(body->velocity().z, kRunSpeed);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Platforms: \"Platform\" has platform type 7, none of backward, "
                           "forward, left, right; the runner is left as she was"));
}

TEST_F(RunnerTest, PhaseKillsPendingShotsAndItsEndRestartsTheVolley) {
  // Two shots a second put 30 frames between shots, so after 36 frames one has been fired and the
  // next is 24 frames away.
  PlayerPrefs::SetFloat("BaseRate", 2.0f);
  for (HairBehaviour* strand : Strands()) strand->CanShoot(true);
  medusa->Shoot();
  RunFrames(36);  // the first shot at 0.5 s
  ASSERT_EQ(ShotsFired(), 1);

  player->EnterPhase();
  // The pending shot is killed outright, so it cannot go off during the phase or after it.
  EXPECT_EQ(engine::Tweens::Count(TweenIds::kShotTimer), 0);
  EXPECT_EQ(player->currentSpeed, 1.0f);
  EXPECT_EQ(EX_CameraManager::Instance()->currentCameraState, EX_CameraManager::CameraState::Phase);
  for (const HairBehaviour* strand : Strands()) EXPECT_FALSE(strand->_canShoot);
  // Four seconds would have been time for eight more shots at this rate.
  RunFrames(240);
  EXPECT_EQ(ShotsFired(), 1);
  RunFrames(1);
  EXPECT_NEAR(body->velocity().z, 1.0f, 1e-5f);

  player->ExitPhase();
  EXPECT_EQ(player->currentSpeed, kRunSpeed);
  EXPECT_EQ(EX_CameraManager::Instance()->currentCameraState, EX_CameraManager::CameraState::Run);
  // The wait starts over when the phase ends. Had the old one gone on, its last 24 frames would
  // have run out within these 29 and fired a shot.
  RunFrames(29);
  EXPECT_EQ(ShotsFired(), 1);
  RunFrames(2);  // 1 / rate after the restart
  EXPECT_EQ(ShotsFired(), 2);
}

TEST_F(RunnerTest, KeysSteerAtFullSpeedWithinTwoFramesAndStopAsQuickly) {
  input.PressKey(engine::KeyCode::D);
  RunFrames(2);
  // Reached exactly, so the keys' speed ends at its target and does not just creep towards it.
  EXPECT_EQ(body->velocity().x, SteeringInput::kFullSpeed);
  EXPECT_EQ(body->velocity().z, kRunSpeed);
  // She leans as for a drag asking for the same speed.
  EXPECT_FLOAT_EQ(player->GetDelta().x, SteeringInput::kFullSpeed / kGain);
  // Letting go is as quick as pressing: within two frames both the speed and the lean are back to
  // nothing.
  input.ReleaseKey(engine::KeyCode::D);
  RunFrames(2);
  EXPECT_EQ(body->velocity().x, 0.0f);
  EXPECT_EQ(player->GetDelta().x, 0.0f);
}

TEST_F(RunnerTest, KeysAddToTheDragAndThePad) {
  player->platformState = PlatformStates::right;
  input.PressKey(engine::KeyCode::A);
  RunFrames(3);
  // Without a finger the pad's push starts again from nothing each frame; the keys' speed
  // rides on it whole.
  EXPECT_NEAR(body->velocity().x, 12.0f * kSteer - SteeringInput::kFullSpeed, 1e-4f);

  player->platformState = PlatformStates::none;
  // She already moves at the keys' full speed, so the drag's own part starts from 0. The result is
  // then 0.58 from the drag less the keys' speed.
  body->SetVelocity({-SteeringInput::kFullSpeed, 0.0f, kRunSpeed});
  input.PressFinger(0, {100, 100});
  RunFrames(1);
  input.MoveFinger(0, {110, 100});
  RunFrames(1);
  EXPECT_NEAR(body->velocity().x, 10.0f * kGain * kGain * kSteer - SteeringInput::kFullSpeed,
              1e-4f);
}

TEST_F(RunnerTest, KeysAndDragTogetherStayOnTheTrack) {
  input.PressKey(engine::KeyCode::D);
  input.PressFinger(0, {100, 100});
  for (int frame = 1; frame <= 120; ++frame) {
    // The finger moves 20 px further right in each frame, so the drag never runs out while the key
    // pushes the same way.
    input.MoveFinger(0, {100.0f + 20.0f * static_cast<float>(frame), 100});
    RunFrames(1);
    // Checked after every frame, since even a single frame beyond the edge would be visible.
    ASSERT_LE(player->transform().position().x, kClamp) << frame;
  }
  EXPECT_EQ(player->transform().position().x, kClamp);
}

TEST_F(RunnerTest, KeysAndStickDoNothingBeforePlay) {
  SetState(STATE::Pause);
  body->SetVelocity({0.0f, 0.0f, 0.0f});
  input.PressKey(engine::KeyCode::D);
  // Key and stick are both held, so either of them leaking through before play would show as speed
  // or as lean.
  input.SetGamepadStick({1.0f, 0.0f});
  RunFrames(5);
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(player->GetDelta(), glm::vec2(0.0f));
}

TEST_F(RunnerTest, DeveloperKeySTogglesTheBody) {
  input.PressKey(engine::KeyCode::S);
  RunFrames(1);
  EXPECT_TRUE(body->isKinematic());
  // The toggle answers to a press, not to a held key. The key has to be seen as released for a
  // frame before pressing it counts again.
  input.ReleaseKey(engine::KeyCode::S);
  RunFrames(1);
  input.PressKey(engine::KeyCode::S);
  RunFrames(1);
  EXPECT_FALSE(body->isKinematic());
}

TEST_F(RunnerTest, SteeringAndShootingAllocateNothingOnceWarm) {
  // The recording device keeps every call; the game's sounds are not under test here.
  app->SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
  // Fast enough to pass every pooled bullet through the warm-up.
  PlayerPrefs::SetFloat("BaseRate", 20.0f);
  // Starts the game the way an event listener sees it, which sets the shooting going along with
  // the steering.
  EventManager::OnGameStart.Invoke();
  input.PressFinger(0, {270, 480});
  float x = 270.0f;
  const auto steer = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // The finger goes 60 frames right and then 60 left, 360 px each way. Since i starts from 0
      // in every call, each call begins with a move to the right.
      x += (i / 60) % 2 == 0 ? 6.0f : -6.0f;
      input.MoveFinger(0, {x, 480});
      RunFrames(1);
    }
  };
  // Ten seconds of steering and shooting let pools and buffers reach their full size before the
  // count is taken.
  steer(600);
  const std::uint64_t before = AllocationCounter::count();
  steer(300);
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  // Guards against passing for the wrong reason: with no shots fired, nothing would be allocated
  // either. The 900 frames are 15 s, time for about 300 volleys at 20 a second.
  EXPECT_GT(ShotsFired(), 200);
}

}  // namespace
}  // namespace game
