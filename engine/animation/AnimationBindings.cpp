/*
 * Resolves the curves of a controller's clips to transforms once, then turns sampled curve values
 * into local transform writes each time a pose is asked for. Bind must come first, since it fills
 * the bindings, the per-state curve lists and the two scratch buffers that share the bindings'
 * indices. A write then runs in three steps: FillStart lays down a base pose, ApplyCurves
 * overwrites what the sampled state drives, and Store sends the result to the transforms.
 */
#include "engine/animation/AnimationBindings.h"

#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// First bit of each group of three axes. They must agree with the Channel masks and with the order
// of AnimatedProperty, whose values serve as bit numbers.
constexpr int kPositionBit = 0;
constexpr int kEulerBit = 3;
constexpr int kScaleBit = 6;

// The rest value on the axes whose bit (from firstBit on) is set, the own value elsewhere.
glm::vec3 Pick(std::uint16_t driven, int firstBit, const glm::vec3& rest, const glm::vec3& own) {
  glm::vec3 picked = own;
  for (int axis = 0; axis < 3; ++axis) {
    if (driven & (1u << (firstBit + axis))) picked[axis] = rest[axis];
  }
  return picked;
}

Transform* FindTarget(Transform& root, const Avatar& avatar, const AnimationClip::Target& target) {
  if (target.bone) return avatar.FindBone(root, *target.bone);
  return target.path.empty() ? &root : root.Find(target.path);
}

std::string Describe(const AnimationClip::Target& target) {
  if (target.bone) return std::string("bone ") + ToString(*target.bone);
  return "'" + target.path + "'";
}

}  // namespace

// Binding again takes the current local values as the new rest pose, so a pose written earlier
// becomes part of it.
void AnimationBindings::Bind(Transform& root, const Avatar& avatar,
                             const AnimatorController& controller, std::string_view owner) {
  m_bindings.clear();
  m_states.clear();
  for (const AnimatorController::State& state : controller.states()) {
    // Added even for a state without a clip, so that Sample::state indexes m_states just as it
    // does the controller's states.
    BoundState& bound = m_states.emplace_back();
    bound.clip = state.clip;
    if (!state.clip) continue;
    for (const AnimationClip::Curve& curve : state.clip->curves()) {
      Transform* target = FindTarget(root, avatar, curve.target);
      if (target == nullptr) {
        Log::Warning("Animator on '" + std::string(owner) + "': clip '" + state.clip->name() +
                     "' drives " + Describe(curve.target) + ", which is not there");
        continue;
      }
      const std::size_t binding = BindingOf(*target);
      m_bindings[binding].driven |= ChannelsOf(curve.property);
      // The curve holds an index because m_bindings may still grow and move its elements. The keys
      // pointer stays inside the clip that bound.clip keeps alive.
      bound.curves.push_back({binding, curve.property, &curve.keys});
    }
  }
  m_from.resize(m_bindings.size());
  m_to.resize(m_bindings.size());
}

// Curves on the same transform share one binding, so its rest values are taken once and its driven
// bits add up over all states.
std::size_t AnimationBindings::BindingOf(Transform& transform) {
  for (std::size_t i = 0; i < m_bindings.size(); ++i) {
    if (m_bindings[i].transform.Get() == &transform) return i;
  }
  m_bindings.push_back({&transform, transform.localPosition(), transform.localEulerAngles(),
                        transform.localScale()});
  return m_bindings.size() - 1;
}

void AnimationBindings::Write(Sample sample) {
  FillStart(m_from);
  ApplyCurves(sample, m_from);
  for (std::size_t i = 0; i < m_bindings.size(); ++i) {
    Transform* transform = m_bindings[i].transform.Get();
    // The transform has gone since binding; FillStart skipped it too, so its entry in m_from is
    // stale.
    if (transform == nullptr) continue;
    const Values& values = m_from[i];
    Store(*transform, m_bindings[i].driven, values.position, EulerToQuaternion(values.euler),
          values.scale);
  }
}

void AnimationBindings::WriteBlend(Sample from, Sample to, float weight) {
  FillStart(m_from);
  // Both poses start from the same base, so a value driven by only one of the two states blends
  // with its rest value.
  m_to = m_from;
  ApplyCurves(from, m_from);
  ApplyCurves(to, m_to);
  for (std::size_t i = 0; i < m_bindings.size(); ++i) {
    Transform* transform = m_bindings[i].transform.Get();
    if (transform == nullptr) continue;
    const Values& a = m_from[i];
    const Values& b = m_to[i];
    const glm::quat rotation =
        glm::slerp(EulerToQuaternion(a.euler), EulerToQuaternion(b.euler), weight);
    Store(*transform, m_bindings[i].driven, glm::mix(a.position, b.position, weight), rotation,
          glm::mix(a.scale, b.scale, weight));
  }
}

void AnimationBindings::FillStart(std::vector<Values>& out) const {
  for (std::size_t i = 0; i < m_bindings.size(); ++i) {
    const Binding& binding = m_bindings[i];
    const Transform* transform = binding.transform.Get();
    if (transform == nullptr) continue;
    Values& values = out[i];
    values.position =
        Pick(binding.driven, kPositionBit, binding.restPosition, transform->localPosition());
    values.scale = Pick(binding.driven, kScaleBit, binding.restScale, transform->localScale());
    // Decomposing the own rotation costs trigonometry: only a partly driven one needs it.
    const std::uint16_t euler = binding.driven & kEuler;
    // With all three axes driven the rest angles are the whole base; with none driven Store never
    // writes the rotation, so any value will do.
    values.euler =
        euler == kEuler || euler == 0
            ? binding.restEuler
            : Pick(binding.driven, kEulerBit, binding.restEuler, transform->localEulerAngles());
  }
}

void AnimationBindings::ApplyCurves(Sample sample, std::vector<Values>& out) const {
  // A state added to the controller after binding animates nothing until the next bind.
  if (sample.state < 0 || static_cast<std::size_t>(sample.state) >= m_states.size()) return;
  for (const BoundCurve& curve : m_states[static_cast<std::size_t>(sample.state)].curves) {
    Apply(curve.property, curve.keys->Evaluate(sample.clipTime), out[curve.binding]);
  }
}

void AnimationBindings::Apply(AnimatedProperty property, float value, Values& values) {
  if (property == AnimatedProperty::UniformScale) {
    values.scale = glm::vec3(value);
    return;
  }
  // LocalEulerY is 4, so 4 / 3 picks group 1 (euler) and 4 % 3 picks axis 1 (y). UniformScale
  // would index past the groups, hence the early return above.
  const int index = static_cast<int>(property);
  glm::vec3* groups[] = {&values.position, &values.euler, &values.scale};
  (*groups[index / 3])[index % 3] = value;
}

std::uint16_t AnimationBindings::ChannelsOf(AnimatedProperty property) {
  if (property == AnimatedProperty::UniformScale) return kScale;
  return static_cast<std::uint16_t>(1u << static_cast<int>(property));
}

// Writes a whole group when any of its axes is driven, which is why FillStart puts the transform's
// own values on the undriven axes.
void AnimationBindings::Store(Transform& transform, std::uint16_t driven, const glm::vec3& position,
                              const glm::quat& rotation, const glm::vec3& scale) {
  if (driven & kPosition) transform.SetLocalPosition(position);
  if (driven & kEuler) transform.SetLocalRotation(rotation);
  if (driven & kScale) transform.SetLocalScale(scale);
}

}  // namespace engine
