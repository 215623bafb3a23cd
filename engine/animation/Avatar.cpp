/*
 * Stores bone paths by enum value and looks the transform up anew on each FindBone call.
 */
#include "engine/animation/Avatar.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void Avatar::SetBonePath(HumanBodyBones bone, std::string path) {
  const auto index = static_cast<std::size_t>(bone);
  if (index >= kHumanBoneCount) {
    Log::Error("Avatar.SetBonePath: LastBone is not a bone");
    return;
  }
  m_paths[index] = std::move(path);
}

std::string_view Avatar::BonePath(HumanBodyBones bone) const {
  const auto index = static_cast<std::size_t>(bone);
  // The view points into m_paths, so it holds only until the bone is mapped again or the avatar is
  // destroyed.
  return index < kHumanBoneCount ? std::string_view(m_paths[index]) : std::string_view();
}

Transform* Avatar::FindBone(const Transform& root, HumanBodyBones bone) const {
  const std::string_view path = BonePath(bone);
  return path.empty() ? nullptr : root.Find(path);
}

}  // namespace engine
