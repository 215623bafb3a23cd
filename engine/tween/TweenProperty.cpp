/*
 * Reads and writes the value a tween drives, whichever kind of access stands behind it. Read and
 * Write dispatch on the stored variant: a transform channel goes through ReadChannel or
 * WriteChannel, a getter and setter pair is called directly, and an empty property reads zero and
 * ignores writes. Values pass as a packed glm::vec4, so the caller needs no knowledge of their
 * type. A transform is looked up through its Ref on every access, so a lost one turns reads into
 * zero and writes into nothing.
 */
#include "engine/tween/TweenProperty.h"

namespace engine {
namespace {

using Channel = TweenProperty::Channel;

// x, y or z for the single-axis channels.
int AxisOf(Channel channel) {
  // Relies on each X, Y, Z run being consecutive in Channel and on the local run coming after the
  // world one: LocalPositionY is 6 - 5 = 1, which is y. Only single-axis channels may come here;
  // Rotation would give 3, past the end of a vec3.
  if (channel >= Channel::LocalPositionX)
    return static_cast<int>(channel) - static_cast<int>(Channel::LocalPositionX);
  return static_cast<int>(channel) - static_cast<int>(Channel::PositionX);
}

bool IsLocalAxis(Channel channel) {
  return channel >= Channel::LocalPositionX && channel <= Channel::LocalPositionZ;
}

}  // namespace

TweenProperty::Kind TweenProperty::ChannelKind(Channel channel) {
  switch (channel) {
    case Channel::Position:
    case Channel::LocalPosition:
    case Channel::LocalScale:
      return Kind::Vec3;
    case Channel::Rotation:
    case Channel::LocalRotation:
      return Kind::Quat;
    default:
      // The six single-axis channels, each carrying one number.
      return Kind::Float;
  }
}

TweenProperty TweenProperty::OfTransform(Transform& transform, Channel channel) {
  TweenProperty property;
  property.m_access = TransformAccess{Ref<Transform>(transform), channel};
  property.m_kind = ChannelKind(channel);
  return property;
}

bool TweenProperty::IsAlive() const {
  const auto* access = std::get_if<TransformAccess>(&m_access);
  // Getter and setter pairs and empty properties have no lifetime to watch, so they count as
  // alive.
  if (access == nullptr) return true;
  const Transform* transform = access->transform.Get();
  return transform != nullptr && !transform->destroyRequested();
}

glm::vec4 TweenProperty::Read() const {
  return std::visit(
      [](const auto& access) -> glm::vec4 {
        using A = std::decay_t<decltype(access)>;
        if constexpr (std::is_same_v<A, std::monostate>) {
          return glm::vec4(0.0f);
        } else if constexpr (std::is_same_v<A, TransformAccess>) {
          const Transform* transform = access.transform.Get();
          return transform != nullptr ? ReadChannel(*transform, access.channel) : glm::vec4(0.0f);
        } else {
          // Calling an empty std::function would throw, so a missing getter reads as zero.
          return access.get ? PackTweenValue(access.get()) : glm::vec4(0.0f);
        }
      },
      m_access);
}

void TweenProperty::Write(const glm::vec4& value) const {
  std::visit(
      [&value](const auto& access) {
        using A = std::decay_t<decltype(access)>;
        if constexpr (std::is_same_v<A, TransformAccess>) {
          // Game code run by this very tween may have destroyed the transform.
          if (Transform* transform = access.transform.Get()) {
            WriteChannel(*transform, access.channel, value);
          }
        } else if constexpr (!std::is_same_v<A, std::monostate>) {
          using T = std::decay_t<decltype(access.get())>;
          // T is the getter's return type, found without calling it; an int setter given 2.6
          // receives 3.
          if (access.set) access.set(UnpackTweenValue<T>(value));
        }
      },
      m_access);
}

glm::vec4 TweenProperty::ReadChannel(const Transform& transform, Channel channel) {
  switch (channel) {
    case Channel::Position:
      return PackTweenValue(transform.position());
    case Channel::LocalPosition:
      return PackTweenValue(transform.localPosition());
    case Channel::Rotation:
      return PackTweenValue(transform.rotation());
    case Channel::LocalRotation:
      return PackTweenValue(transform.localRotation());
    case Channel::LocalScale:
      return PackTweenValue(transform.localScale());
    default: {
      const glm::vec3 position =
          IsLocalAxis(channel) ? transform.localPosition() : transform.position();
      // The number is packed into x whichever axis it came from, and WriteChannel takes it from
      // there.
      return PackTweenValue(position[AxisOf(channel)]);
    }
  }
}

void TweenProperty::WriteChannel(Transform& transform, Channel channel, const glm::vec4& value) {
  switch (channel) {
    case Channel::Position:
      transform.SetPosition(UnpackTweenValue<glm::vec3>(value));
      return;
    case Channel::LocalPosition:
      transform.SetLocalPosition(UnpackTweenValue<glm::vec3>(value));
      return;
    case Channel::Rotation:
      transform.SetRotation(UnpackTweenValue<glm::quat>(value));
      return;
    case Channel::LocalRotation:
      transform.SetLocalRotation(UnpackTweenValue<glm::quat>(value));
      return;
    case Channel::LocalScale:
      transform.SetLocalScale(UnpackTweenValue<glm::vec3>(value));
      return;
    default:
      // Only the one axis changes, so tweens of the other axes run beside this one.
      if (IsLocalAxis(channel)) {
        // The other two components are read afresh at each write, so changes made to them since
        // the tween started are kept.
        glm::vec3 position = transform.localPosition();
        position[AxisOf(channel)] = value.x;
        transform.SetLocalPosition(position);
      } else {
        glm::vec3 position = transform.position();
        position[AxisOf(channel)] = value.x;
        transform.SetPosition(position);
      }
  }
}

}  // namespace engine
