#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;
class Scene;

// A template: a name and a function that builds a fresh hierarchy of it in a scene. Its
// identity is this object; instances carry its name. Build functions create their objects as
// roots and return the root; Scene::Instantiate places and parents it.
class Prefab {
 public:
  using BuildFunction = std::function<GameObject&(Scene&)>;

  Prefab(std::string name, BuildFunction build)
      : m_name(std::move(name)), m_build(std::move(build)) {}

  const std::string& name() const { return m_name; }

 private:
  friend class Scene;
  std::string m_name;
  BuildFunction m_build;
};

}  // namespace engine
