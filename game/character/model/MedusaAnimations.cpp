/*
 * Makes the character's animation clips in code and joins them into a state machine. Looping clips
 * are mostly written as waves over a phase from 0 to 1, which AddWave samples into keys and
 * AddLimbs spreads over a left and right limb; the one-off clips mainly use hand-placed keys
 * through AddKeys. MakeController declares the parameters, adds one state for each clip and then
 * the transitions that the parameters drive.
 */
#include "game/character/model/MedusaAnimations.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Mathf.h"
#include "game/character/MedusaController.h"
#include "game/core/SceneContract.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::KeyframeCurve;
using Bone = engine::HumanBodyBones;
using Wave = std::function<float(float phase)>;

// A wave's phase counts whole cycles, not radians; Sin and Cos below multiply by this to convert.
constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
// The cycle times are clip lengths in seconds. A shorter one speeds up the whole movement without
// changing its poses, since waves depend on phase alone.
constexpr float kRunCycle = 0.5f;
constexpr float kIdleCycle = 2.4f;
constexpr float kWinCycle = 0.8f;
constexpr float kLoseSeconds = 0.6f;
constexpr int kSamplesPerCycle = 16;
// The legs move inside the skirts, which swing with the thighs (MedusaDresses): a knee bent
// further than about 25 degrees would lift the shoe out behind a long hem. In degrees: the
// run's thigh swing either way, the knee's bend on the ground and its extra tuck as the leg
// swings forward.
constexpr float kStride = 20.0f;
// Both bends together reach 6 + 16 = 22 degrees, which stays under the limit given above.
constexpr float kKneeBent = 6.0f;
constexpr float kKneeTuck = 16.0f;
// In a hop the thighs come forward this far and the knees bend twice as far, which keeps the
// feet under the hips; more would fling a long skirt forward.
constexpr float kHopTuck = 8.0f;
// Cross-fades between states, in seconds.
constexpr float kFade = 0.15f;

float Sin(float phase) {
  return std::sin(kTwoPi * phase);
}
float Cos(float phase) {
  return std::cos(kTwoPi * phase);
}
// Cuts off the negative half of a wave, so that a movement happens in one half of the cycle and
// rests in the other.
float Positive(float value) {
  return value > 0.0f ? value : 0.0f;
}

// A looping curve through one cycle of the wave, phase 0 to 1 over the clip.
void AddWave(AnimationClip& clip, Bone bone, AnimatedProperty property, const Wave& wave) {
  std::vector<engine::Keyframe> keys;
  // The loop includes the last index, giving 17 keys for 16 steps, so the clip has a key at its
  // very end. A wave that repeats after phase 1 then ends on the pose it began with, and the loop
  // shows no jump. In the 2.4 second idle the keys lie 0.15 seconds apart.
  for (int i = 0; i <= kSamplesPerCycle; ++i) {
    const float phase = static_cast<float>(i) / kSamplesPerCycle;
    keys.push_back({phase * clip.length(), wave(phase)});
  }
  clip.AddCurve(AnimationClip::Target::Bone(bone), property,
                KeyframeCurve(std::move(keys), KeyframeCurve::Interpolation::Smooth));
}

// A curve through the keys, eased between them.
void AddKeys(AnimationClip& clip, Bone bone, AnimatedProperty property,
             std::vector<engine::Keyframe> keys) {
  clip.AddCurve(AnimationClip::Target::Bone(bone), property,
                KeyframeCurve(std::move(keys), KeyframeCurve::Interpolation::Smooth));
}

// The same wave on the left and, mirrored, on the right limb: sideways turns (z) change sign,
// and the right limb runs half a cycle behind when alternate is set.
void AddLimbs(AnimationClip& clip, Bone left, Bone right, AnimatedProperty property,
              const Wave& wave, bool alternate) {
  AddWave(clip, left, property, wave);
  // Only z needs the sign: a turn about x swings both limbs the same way, while the same turn
  // about z would send one outward and the other inward.
  const float sign = property == AnimatedProperty::LocalEulerZ ? -1.0f : 1.0f;
  const float shift = alternate ? 0.5f : 0.0f;
  // The remainder keeps the shifted phase below 1. At phase 0.75 an alternating right limb asks
  // the wave for 1.25 - 1 = 0.25, the pose the left limb had half a cycle before.
  AddWave(clip, right, property,
          [wave, sign, shift](float phase) { return sign * wave(std::fmod(phase + shift, 1.0f)); });
}

// A slow breathing loop. The constant forearm wave still matters: it gives the elbows a bend of
// their own in this clip.
std::shared_ptr<const AnimationClip> Idle() {
  auto clip = std::make_shared<AnimationClip>("Idle", kIdleCycle, true);
  // The cosine starts the hips at their highest, 1.0, and lowers them to 1 - 0.01 * 2 = 0.98 at
  // half the cycle.
  AddWave(*clip, Bone::Hips, AnimatedProperty::LocalPositionY,
          [](float p) { return 1.0f - 0.01f * (1.0f - Cos(p)); });
  AddWave(*clip, Bone::Spine, AnimatedProperty::LocalEulerX, [](float p) { return 2.0f * Sin(p); });
  AddLimbs(
      *clip, Bone::LeftUpperArm, Bone::RightUpperArm, AnimatedProperty::LocalEulerZ,
      [](float p) { return -10.0f - 2.0f * Sin(p); }, false);
  AddLimbs(
      *clip, Bone::LeftLowerArm, Bone::RightLowerArm, AnimatedProperty::LocalEulerX,
      [](float) { return -12.0f; }, false);
  return clip;
}

// The limbs use one shared phase, so the parts stay in step: the left leg lands at 0 and the right
// one at 0.5. A change to one wave's phase has to be matched in the others.
std::shared_ptr<const AnimationClip> Run() {
  auto clip = std::make_shared<AnimationClip>("Run", kRunCycle, true);
  // The left leg lands at phase 0, pushes back, then swings forward with its knee tucked.
  AddLimbs(
      *clip, Bone::LeftUpperLeg, Bone::RightUpperLeg, AnimatedProperty::LocalEulerX,
      [](float p) { return -kStride * Cos(p); }, true);
  // The sine is negative from phase 0.5 to 1, while the left thigh goes from +20 back to -20
  // degrees. The knee therefore keeps its 6 degrees in the first half and peaks at 22 at phase
  // 0.75.
  AddLimbs(
      *clip, Bone::LeftLowerLeg, Bone::RightLowerLeg, AnimatedProperty::LocalEulerX,
      [](float p) { return kKneeBent + kKneeTuck * Positive(-Sin(p)); }, true);
  // The sign is opposite to the thigh's, so each arm swings against the leg on its own side: at
  // phase 0 the left arm is at +32 while the left thigh is at -20.
  AddLimbs(
      *clip, Bone::LeftUpperArm, Bone::RightUpperArm, AnimatedProperty::LocalEulerX,
      [](float p) { return 32.0f * Cos(p); }, true);
  AddLimbs(
      *clip, Bone::LeftUpperArm, Bone::RightUpperArm, AnimatedProperty::LocalEulerZ,
      [](float) { return -10.0f; }, false);
  AddLimbs(
      *clip, Bone::LeftLowerArm, Bone::RightLowerArm, AnimatedProperty::LocalEulerX,
      [](float p) { return -60.0f + 12.0f * Sin(p); }, true);
  // The absolute value gives two rises in a cycle, one for each step: 0.98 at the landings, phases
  // 0 and 0.5, and 1.03 halfway between them.
  AddWave(*clip, Bone::Hips, AnimatedProperty::LocalPositionY,
          [](float p) { return 0.98f + 0.05f * std::abs(Sin(p)); });
  // The doubled phase nods the spine once for each step, between 8 and 12 degrees, while the chest
  // below turns once for each full stride.
  AddWave(*clip, Bone::Spine, AnimatedProperty::LocalEulerX,
          [](float p) { return 10.0f + 2.0f * Sin(2.0f * p); });
  AddWave(*clip, Bone::Chest, AnimatedProperty::LocalEulerY, [](float p) { return 8.0f * Cos(p); });
  return clip;
}

// A looping hop with raised arms. Hips, thighs and knees share the same clipped sine, so the legs
// tuck exactly while she is off the ground.
std::shared_ptr<const AnimationClip> Win() {
  auto clip = std::make_shared<AnimationClip>("Win", kWinCycle, true);
  AddLimbs(
      *clip, Bone::LeftUpperArm, Bone::RightUpperArm, AnimatedProperty::LocalEulerZ,
      [](float p) { return -150.0f + 15.0f * Sin(p); }, false);
  AddLimbs(
      *clip, Bone::LeftLowerArm, Bone::RightLowerArm, AnimatedProperty::LocalEulerX,
      [](float) { return -15.0f; }, false);
  // She rises to 1.18 at phase 0.25 and stays at 1.0 for the second half, a pause on the ground
  // before the next hop.
  AddWave(*clip, Bone::Hips, AnimatedProperty::LocalPositionY,
          [](float p) { return 1.0f + 0.18f * Positive(Sin(p)); });
  AddLimbs(
      *clip, Bone::LeftUpperLeg, Bone::RightUpperLeg, AnimatedProperty::LocalEulerX,
      [](float p) { return -kHopTuck * Positive(Sin(p)); }, false);
  // Twice the thigh's angle, with the opposite sign: at the top the thigh is at -8 and the knee at
  // 16, which tips the shin 8 degrees backward.
  AddLimbs(
      *clip, Bone::LeftLowerLeg, Bone::RightLowerLeg, AnimatedProperty::LocalEulerX,
      [](float p) { return 2.0f * kHopTuck * Positive(Sin(p)); }, false);
  // The run leans forward with a positive angle; this negative one leans her back.
  AddWave(*clip, Bone::Spine, AnimatedProperty::LocalEulerX, [](float) { return -8.0f; });
  return clip;
}

// Does not loop, and each moving part gets its last key at the clip's end, so the whole body
// settles at the same moment.
std::shared_ptr<const AnimationClip> Lose() {
  auto clip = std::make_shared<AnimationClip>("Lose", kLoseSeconds, false);
  const float end = kLoseSeconds;
  // She sinks to her knees, shins flat behind her, and slumps.
  AddKeys(*clip, Bone::Hips, AnimatedProperty::LocalPositionY, {{0.0f, 1.0f}, {end, 0.5f}});
  for (const Bone thigh : {Bone::LeftUpperLeg, Bone::RightUpperLeg}) {
    AddKeys(*clip, thigh, AnimatedProperty::LocalEulerX, {{0.0f, 0.0f}, {end, -8.0f}});
  }
  // Knee and thigh angles add up: 95 - 8 = 87 degrees, close to a level shin. The hips' drop to
  // 0.5 goes with these angles, so they should be changed together.
  for (const Bone shin : {Bone::LeftLowerLeg, Bone::RightLowerLeg}) {
    AddKeys(*clip, shin, AnimatedProperty::LocalEulerX, {{0.0f, 0.0f}, {end, 95.0f}});
  }
  AddKeys(*clip, Bone::Spine, AnimatedProperty::LocalEulerX, {{0.0f, 0.0f}, {end, 28.0f}});
  AddKeys(*clip, Bone::Chest, AnimatedProperty::LocalEulerX, {{0.0f, 0.0f}, {end, 10.0f}});
  AddLimbs(
      *clip, Bone::LeftUpperArm, Bone::RightUpperArm, AnimatedProperty::LocalEulerX,
      [](float) { return -25.0f; }, false);
  AddLimbs(
      *clip, Bone::LeftUpperArm, Bone::RightUpperArm, AnimatedProperty::LocalEulerZ,
      [](float) { return -6.0f; }, false);
  return clip;
}

std::shared_ptr<const AnimationClip> Evolve() {
  using G = MedusaAnimations;
  // Several curves below have a key at 1 second followed by one at this end, so the clip has to
  // last longer than that for the keys to stay in time order.
  const float end = G::kEvolveSeconds;
  auto clip = std::make_shared<AnimationClip>("Evolve", end, false);
  // A full turn in a hop, arms flung out.
  AddKeys(*clip, Bone::Hips, AnimatedProperty::LocalEulerY,
          {{0.0f, 0.0f}, {1.0f, 360.0f}, {end, 360.0f}});
  // The hop peaks halfway through the turn and lands as the turn completes at 1 second. The turn
  // then holds 360 degrees, which faces the same way as 0 but does not spin her back.
  AddKeys(*clip, Bone::Hips, AnimatedProperty::LocalPositionY,
          {{0.0f, 1.0f}, {0.5f, 1.3f}, {1.0f, 1.0f}, {end, 1.0f}});
  for (const Bone arm : {Bone::LeftUpperArm, Bone::RightUpperArm}) {
    // Hand-placed keys do not pass through AddLimbs, so the mirroring of z is done here: at 0.4
    // seconds the left arm is at -80 and the right at +80. Both start and finish at the 10 degrees
    // that the run also uses.
    const float side = arm == Bone::LeftUpperArm ? -1.0f : 1.0f;
    AddKeys(
        *clip, arm, AnimatedProperty::LocalEulerZ,
        {{0.0f, 10.0f * side}, {0.4f, 80.0f * side}, {0.8f, 80.0f * side}, {1.1f, 10.0f * side}});
  }
  for (const Bone thigh : {Bone::LeftUpperLeg, Bone::RightUpperLeg}) {
    AddKeys(*clip, thigh, AnimatedProperty::LocalEulerX,
            {{0.0f, 0.0f}, {0.5f, -kHopTuck}, {1.0f, 0.0f}});
  }
  // The knees bend to 16 degrees at the same 0.5 seconds at which the hips are highest, and are
  // straight again on landing.
  for (const Bone shin : {Bone::LeftLowerLeg, Bone::RightLowerLeg}) {
    AddKeys(*clip, shin, AnimatedProperty::LocalEulerX,
            {{0.0f, 0.0f}, {0.5f, 2.0f * kHopTuck}, {1.0f, 0.0f}});
  }
  clip->AddEvent(G::kChangeDressAt, std::string(AnimationEvents::kChangeDress));
  clip->AddEvent(G::kStopEvolveAt, std::string(AnimationEvents::kStopEvolve));
  return clip;
}

// The clips are made afresh for each controller, so two controllers share none of them.
void AddStates(engine::AnimatorController& controller) {
  controller.AddState(std::string(MedusaAnimations::kIdle), Idle());
  controller.AddState(std::string(MedusaAnimations::kRunning), Run());
  controller.AddState(std::string(MedusaAnimations::kWin), Win());
  controller.AddState(std::string(MedusaAnimations::kLose), Lose());
  controller.AddState(std::string(MedusaAnimations::kEvolve), Evolve());
}

// Transitions name states and parameters by text, so a name used here has to match one added in
// AddStates or MakeController.
void AddTransitions(engine::AnimatorController& controller) {
  using engine::AnimatorCondition;
  using G = MedusaAnimations;
  const std::string running(MedusaController::RUNNING);
  controller.AddTransition(G::kIdle, {.to = std::string(G::kRunning),
                                      .conditions = {AnimatorCondition::If(running)},
                                      .duration = kFade});
  // These three can interrupt any state, so they need one transition each instead of one from
  // every other state.
  const std::pair<std::string_view, std::string_view> triggered[] = {
      {G::kWin, MedusaController::WIN},
      {G::kLose, MedusaController::LOSE},
      {G::kEvolve, MedusaController::EVOLVE}};
  for (const auto& [state, trigger] : triggered) {
    controller.AddAnyStateTransition({.to = std::string(state),
                                      .conditions = {AnimatorCondition::If(std::string(trigger))},
                                      .duration = kFade});
  }
  // After the evolve she goes back to what she was doing.
  controller.AddTransition(G::kEvolve, {.to = std::string(G::kRunning),
                                        .conditions = {AnimatorCondition::If(running)},
                                        .hasExitTime = true,
                                        .duration = kFade});
  // This condition is the reverse of the one before, so exactly one of the two applies when the
  // exit time comes. RUNNING is read at that point, so a change made during the evolve counts.
  controller.AddTransition(G::kEvolve, {.to = std::string(G::kIdle),
                                        .conditions = {AnimatorCondition::IfNot(running)},
                                        .hasExitTime = true,
                                        .duration = kFade});
}

}  // namespace

// The parameters are declared before the transitions that test them. RUNNING is a bool because it
// describes a lasting condition, read from both idle and evolve; the others are triggers, each
// standing for a single event. The names come from MedusaController, so both sides share one
// spelling.
std::shared_ptr<engine::AnimatorController> MedusaAnimations::MakeController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool(std::string(MedusaController::RUNNING));
  controller->AddTrigger(std::string(MedusaController::LOSE));
  controller->AddTrigger(std::string(MedusaController::WIN));
  controller->AddTrigger(std::string(MedusaController::EVOLVE));
  AddStates(*controller);
  AddTransitions(*controller);
  return controller;
}

}  // namespace game
