#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class AnimatorController;
class Avatar;

// The transforms that a controller's clips drive on one character, with the values they had
// when bound (the rest pose), and the writing of a state's sampled pose, or of two states'
// blended poses, to them. Values that some clip of the controller drives but the playing one
// does not return to the rest pose; values that no clip drives are never written.
class AnimationBindings {
 public:
  // A state of the controller at a moment (seconds) of its clip.
  struct Sample {
    int state;
    float clipTime;
  };

  // Finds the transform of every curve of every state's clip below root (bones through the
  // avatar) and takes the transforms' local values now as the rest pose. Curves whose target
  // is missing are left out, with a warning naming owner. Allocates; the writes do not.
  void Bind(Transform& root, const Avatar& avatar, const AnimatorController& controller,
            std::string_view owner);
  // Writes the state's pose.
  void Write(Sample sample);
  // Writes the blend of two states' poses: from's at weight 0, to's at weight 1. Rotations
  // blend along the shorter way.
  void WriteBlend(Sample from, Sample to, float weight);

 private:
  // Bits of the values a binding's transform has driven, one per axis.
  enum Channel : std::uint16_t {
    kPosition = 0b000'000'111,
    kEuler = 0b000'111'000,
    kScale = 0b111'000'000,
  };
  struct Binding {
    Ref<Transform> transform;
    glm::vec3 restPosition;
    glm::vec3 restEuler;
    glm::vec3 restScale;
    std::uint16_t driven = 0;  // Channel bits
  };
  struct Values {
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec3 scale;
  };
  struct BoundCurve {
    std::size_t binding;
    AnimatedProperty property;
    const KeyframeCurve* keys;
  };
  // A state's clip, kept alive while its curves are bound.
  struct BoundState {
    std::shared_ptr<const AnimationClip> clip;
    std::vector<BoundCurve> curves;
  };

  std::size_t BindingOf(Transform& transform);
  // Rest values where some clip drives them, the transforms' own values elsewhere.
  void FillStart(std::vector<Values>& out) const;
  void ApplyCurves(Sample sample, std::vector<Values>& out) const;
  static void Apply(AnimatedProperty property, float value, Values& values);
  static std::uint16_t ChannelsOf(AnimatedProperty property);
  static void Store(Transform& transform, std::uint16_t driven, const glm::vec3& position,
                    const glm::quat& rotation, const glm::vec3& scale);

  std::vector<Binding> m_bindings;
  std::vector<BoundState> m_states;
  std::vector<Values> m_from;  // per binding; kept to write without allocating
  std::vector<Values> m_to;
};

}  // namespace engine
