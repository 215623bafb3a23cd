#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace engine {

void AnimationSystem::AdvanceAll(float scaledDeltaSeconds) {
  if (s_advancing) {
    Log::Error("AnimationSystem.AdvanceAll: called from inside an animation event");
    return;
  }
  s_advancing = true;
  const float seconds = std::max(0.0f, scaledDeltaSeconds);
  // By index and up to the count at the start: handlers may create animators, which are
  // appended; an animator freed meanwhile leaves a null slot, erased after the pass.
  const std::size_t count = s_animators.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Animator* animator = s_animators[i]) animator->Advance(seconds);
  }
  s_advancing = false;
  if (s_holesLeft) {
    std::erase(s_animators, nullptr);
    s_holesLeft = false;
  }
}

void AnimationSystem::Register(Animator& animator) {
  s_animators.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
  const auto slot = std::find(s_animators.begin(), s_animators.end(), &animator);
  if (slot == s_animators.end()) return;
  if (s_advancing) {
    *slot = nullptr;
    s_holesLeft = true;
  } else {
    s_animators.erase(slot);
  }
}

}  // namespace engine
