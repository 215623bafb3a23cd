#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a game object, and its place in the hierarchy.
// Axes: x right, y up, z forward. Rotations follow the right-hand rule about each axis, so a
// positive turn about y takes forward towards right. Euler angles are degrees, applied z, then
// x, then y. World values are computed on demand and cached until something above changes.
class Transform final : public Component {
 public:
  Transform();

  glm::vec3 localPosition() const { return m_localPosition; }
  void SetLocalPosition(const glm::vec3& position);
  glm::quat localRotation() const { return m_localRotation; }
  // Normalised on the way in, so the stored rotation stays a unit quaternion.
  void SetLocalRotation(const glm::quat& rotation);
  glm::vec3 localScale() const { return m_localScale; }
  void SetLocalScale(const glm::vec3& scale);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // World scale, ignoring any shear that rotated, non-uniformly scaled parents introduce.
  glm::vec3 lossyScale() const;
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& point) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
  glm::vec3 TransformDirection(const glm::vec3& direction) const;  // rotation only
  glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

  // Turns the object so that forward points at the target and up is as close to worldUp as
  // it can be. Does nothing when the target is at the object's position.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
  void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
  // Turns by Euler degrees about the object's own axes.
  void Rotate(const glm::vec3& degrees);

  Transform* parent() const { return m_parent; }
  // Moves under a new parent (nullptr: the scene root), appended as the last child. With
  // worldPositionStays the world pose is kept, otherwise the local one. Reparenting under
  // one's own descendant is refused with an error line.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(m_children.size()); }
  // Room for count children, so that parenting up to that many under it allocates nothing.
  void ReserveChildren(std::size_t count) { m_children.reserve(count); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return m_children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path of names separated by '/'; nullptr when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  Transform& root();

 private:
  friend class GameObject;
  friend class Scene;
  void MarkWorldDirty();
  void DetachFromParent();

  glm::vec3 m_localPosition{0.0f};
  glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_localScale{1.0f};
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  mutable glm::mat4 m_localToWorld{1.0f};
  mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool m_worldDirty = false;
};

// Quaternion from Euler degrees in the engine's z, x, y order.
glm::quat EulerToQuaternion(const glm::vec3& degrees);
// Euler degrees in [0, 360) from a rotation, the inverse of EulerToQuaternion.
glm::vec3 QuaternionToEuler(const glm::quat& rotation);

}  // namespace engine
