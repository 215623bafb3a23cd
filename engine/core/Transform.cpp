/*
 * Stores each object's pose relative to its parent and derives world values from it when they are
 * asked for. Local setters mark the transform and its descendants dirty; the next world read walks
 * up through dirty parents, rebuilds the matrix and rotation and caches both. World setters
 * convert their argument into the parent's space and go through the local setters, so they
 * invalidate the caches the same way. Parent and child links are plain pointers kept in step on
 * both sides.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps an angle into [0, 360): -90 becomes 270 and 725 becomes 5.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative number can round to exactly 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat EulerToQuaternion(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuaternionToEuler(const glm::quat& rotation) {
  // The matrix is Ry * Rx * Rz; m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // For this order m[2][1] is -sin x. Rounding can push it slightly past 1, where asin would
  // return NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y;
  float z;
  // The atan2 arguments in this branch all carry a factor cos x, which vanishes as x nears 90
  // degrees and leaves only rounding noise. In the other branch x 90, y 30, z 10 comes back as x
  // 90, y 20, z 0, the same rotation.
  if (std::abs(sinX) < 0.9999995f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: z and y turn about the same axis, so put it all in y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Transform::Transform() = default;

void Transform::SetLocalPosition(const glm::vec3& position) {
  m_localPosition = position;
  MarkWorldDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  m_localRotation = glm::normalize(rotation);
  MarkWorldDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  m_localScale = scale;
  MarkWorldDirty();
}

glm::vec3 Transform::localEulerAngles() const {
  return QuaternionToEuler(m_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(EulerToQuaternion(degrees));
}

void Transform::MarkWorldDirty() {
  // A dirty transform always has dirty descendants, so the walk stops at the first dirty one.
  if (m_worldDirty) return;
  m_worldDirty = true;
  for (Transform* child : m_children) child->MarkWorldDirty();
}

// Refreshing goes from the top down: the parent's matrix is brought up to date before this flag is
// cleared, which keeps a clean transform from sitting below a dirty one. MarkWorldDirty relies on
// that when it stops early.
const glm::mat4& Transform::localToWorldMatrix() const {
  if (m_worldDirty) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) *
                      glm::mat4_cast(m_localRotation) * glm::scale(glm::mat4(1.0f), m_localScale);
    if (m_parent != nullptr) {
      m_localToWorld = m_parent->localToWorldMatrix() * local;
      m_worldRotation = glm::normalize(m_parent->rotation() * m_localRotation);
    } else {
      m_localToWorld = local;
      m_worldRotation = m_localRotation;
    }
    m_worldDirty = false;
  }
  return m_localToWorld;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
  return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(m_parent != nullptr ? m_parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
  // Called for its side effect: it refreshes m_worldRotation along with the matrix.
  localToWorldMatrix();
  return m_worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
  // Solves parent * local = world for local: a world turn of 120 degrees about y under a parent
  // turned 90 needs a local 30.
  SetLocalRotation(m_parent != nullptr ? glm::inverse(m_parent->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
  return QuaternionToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(EulerToQuaternion(degrees));
}

glm::vec3 Transform::lossyScale() const {
  // Undo the world rotation; what is left on the diagonal is the scale along the own axes.
  const glm::mat3 scaleAndShear =
      glm::mat3_cast(glm::inverse(rotation())) * glm::mat3(localToWorldMatrix());
  // Under an unrotated parent scaled (2, 1, 1), a child of scale 1 turned 90 degrees about y has
  // its own z along world x, so the result is (1, 1, 2).
  return {scaleAndShear[0][0], scaleAndShear[1][1], scaleAndShear[2][2]};
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
  return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
  return glm::inverse(rotation()) * direction;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 direction = target - position();
  // The squared length is compared, so targets nearer than about 1e-6 units count as the same
  // place and are not normalised.
  if (glm::dot(direction, direction) < 1e-12f) return;
  const glm::vec3 forwardAxis = glm::normalize(direction);
  glm::vec3 upAxis = worldUp;
  // Looking straight along the up vector leaves the roll undefined: pick another up.
  if (glm::length(glm::cross(upAxis, forwardAxis)) < 1e-6f) upAxis = glm::vec3(0, 0, 1);
  const glm::vec3 rightAxis = glm::normalize(glm::cross(upAxis, forwardAxis));
  const glm::vec3 trueUp = glm::cross(forwardAxis, rightAxis);
  SetRotation(glm::quat_cast(glm::mat3(rightAxis, trueUp, forwardAxis)));
}

void Transform::Rotate(const glm::vec3& degrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  SetLocalRotation(m_localRotation * EulerToQuaternion(degrees));
}

void Transform::DetachFromParent() {
  if (m_parent == nullptr) return;
  auto& siblings = m_parent->m_children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  m_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  // IsChildOf counts the transform itself, so this also refuses making it its own parent. A cycle
  // would keep root from ever reaching a top.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("Transform.SetParent: '" + gameObject().name() +
               "' cannot become a child of its own descendant");
    return;
  }
  // Read before relinking, because afterwards these would be worked out under the new parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  m_parent = parent;
  if (parent != nullptr) parent->m_children.push_back(this);
  m_worldDirty = false;  // force the walk below to reach every descendant
  MarkWorldDirty();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent != nullptr ? parent->lossyScale() : glm::vec3(1.0f);
    // A world scale of 2 under a parent scale of 4 becomes a local 0.5. With shear in play the old
    // world scale is only approximated.
    SetLocalScale(worldScale / parentScale);
  }
  gameObject().OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return m_children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (m_parent == nullptr) return 0;
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (m_parent == nullptr) return;
  auto& siblings = m_parent->m_children;
  siblings.erase(siblings.begin() + GetSiblingIndex());
  // The limit is the count after removal. Moving A in [A, B, C] to index 1 gives [B, A, C], and
  // the 3 that SetAsLastSibling passes is cut to 2.
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  if (m_parent != nullptr) SetSiblingIndex(m_parent->childCount());
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : m_children) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // A failed branch does not end the search: siblings may share a name, so for "Arm/Hand" a
    // second Arm is tried when the first has no Hand.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->m_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->m_parent != nullptr) t = t->m_parent;
  return *t;
}

}  // namespace engine
