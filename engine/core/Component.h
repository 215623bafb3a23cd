#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A piece of a game object. Owned by its game object; reached from others through Ref.
// The game object is attached right after construction, so constructors must not use it.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *m_gameObject; }
  Transform& transform() const;

 protected:
  // Called once, right after the component joins its game object (gameObject() is valid
  // from here on); engine systems register their components here.
  virtual void OnAttached() {}

 private:
  friend class GameObject;
  GameObject* m_gameObject = nullptr;
};

}  // namespace engine
