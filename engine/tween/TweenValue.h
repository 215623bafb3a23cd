#pragma once

#include <cmath>
#include <concepts>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The kinds of value a tween drives through a getter and a setter. Colours are glm::vec4.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

// Inside a tween every kind travels as four floats: x for float and int, xy, xyz, xyzw, and
// (x, y, z, w) for a quaternion. Ints are exact up to 2^24.
template <TweenValue T>
glm::vec4 PackTweenValue(const T& value) {
  if constexpr (std::same_as<T, float> || std::same_as<T, int>) {
    return {static_cast<float>(value), 0.0f, 0.0f, 0.0f};
  } else if constexpr (std::same_as<T, glm::vec2>) {
    return {value, 0.0f, 0.0f};
  } else if constexpr (std::same_as<T, glm::vec3>) {
    return {value, 0.0f};
  } else if constexpr (std::same_as<T, glm::vec4>) {
    return value;
  } else {
    return {value.x, value.y, value.z, value.w};
  }
}

// The inverse of PackTweenValue; an int is rounded to the nearest whole number.
template <TweenValue T>
T UnpackTweenValue(const glm::vec4& packed) {
  if constexpr (std::same_as<T, float>) {
    return packed.x;
  } else if constexpr (std::same_as<T, int>) {
    return static_cast<int>(std::lround(packed.x));
  } else if constexpr (std::same_as<T, glm::vec2>) {
    return glm::vec2(packed);
  } else if constexpr (std::same_as<T, glm::vec3>) {
    return glm::vec3(packed);
  } else if constexpr (std::same_as<T, glm::vec4>) {
    return packed;
  } else {
    return glm::quat(packed.w, packed.x, packed.y, packed.z);
  }
}

}  // namespace engine
