#pragma once

#include <string>
#include <string_view>

#include "engine/core/ObjectHandle.h"

namespace engine {

// Base of everything with an identity in a scene: game objects and their components.
// Objects are owned by their scene (game objects) or game object (components); others hold
// them through Ref, which reads as null once the object has been destroyed.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique for the run, never reused: the "engine object number" of tween ids.
  int GetInstanceID() const { return m_instanceId; }
  ObjectHandle handle() const { return m_handle; }

  // True from the moment a destroy was requested; the object gets no further calls.
  bool destroyRequested() const { return m_destroyRequested; }

  // Destroys a game object (with its children) or a component at the end of the frame in
  // which the delay of scaled seconds has run out. Null is ignored.
  static void Destroy(Object* object, float delaySeconds = 0.0f);

 protected:
  Object();

 private:
  friend class Scene;
  ObjectHandle m_handle;
  int m_instanceId;
  bool m_destroyRequested = false;
};

}  // namespace engine
