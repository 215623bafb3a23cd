#pragma once

#include <cstdint>
#include <functional>
#include <variant>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// What a tween drives: one channel of a transform, or any value through a getter and a setter.
// Values cross it packed as four floats (see PackTweenValue).
class TweenProperty {
 public:
  enum class Kind : std::uint8_t { Float, Int, Vec2, Vec3, Vec4, Quat };
  enum class Channel : std::uint8_t {
    Position,
    LocalPosition,
    PositionX,
    PositionY,
    PositionZ,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    Rotation,
    LocalRotation,
    LocalScale,
  };

  // Drives nothing; reads zero.
  TweenProperty() = default;
  // A channel of the transform, held through a Ref: once the transform is gone the property
  // reads as not alive and is never touched again.
  static TweenProperty OfTransform(Transform& transform, Channel channel);
  // A value behind a getter and a setter, both owned by the property. Captures of up to two
  // pointers are stored without a heap allocation.
  template <TweenValue T>
  static TweenProperty Of(std::function<T()> getter, std::function<void(T)> setter) {
    TweenProperty property;
    property.m_access = Accessor<T>{std::move(getter), std::move(setter)};
    property.m_kind = KindOf<T>();
    return property;
  }

  // The kind of value a transform channel carries.
  static Kind ChannelKind(Channel channel);

  Kind kind() const { return m_kind; }
  // False once a transform channel's transform is destroyed or being destroyed.
  bool IsAlive() const;
  // The current value (calls the getter).
  glm::vec4 Read() const;
  // Sets the value (calls the setter).
  void Write(const glm::vec4& value) const;

 private:
  template <TweenValue T>
  struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
  };
  struct TransformAccess {
    Ref<Transform> transform;
    Channel channel;
  };
  using Access = std::variant<std::monostate, TransformAccess, Accessor<float>, Accessor<int>,
                              Accessor<glm::vec2>, Accessor<glm::vec3>, Accessor<glm::vec4>,
                              Accessor<glm::quat>>;

  template <TweenValue T>
  static constexpr Kind KindOf() {
    if constexpr (std::same_as<T, float>) return Kind::Float;
    if constexpr (std::same_as<T, int>) return Kind::Int;
    if constexpr (std::same_as<T, glm::vec2>) return Kind::Vec2;
    if constexpr (std::same_as<T, glm::vec3>) return Kind::Vec3;
    if constexpr (std::same_as<T, glm::vec4>) return Kind::Vec4;
    return Kind::Quat;
  }
  static glm::vec4 ReadChannel(const Transform& transform, Channel channel);
  static void WriteChannel(Transform& transform, Channel channel, const glm::vec4& value);

  Access m_access;
  Kind m_kind = Kind::Float;
};

}  // namespace engine
