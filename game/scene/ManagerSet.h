#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Scene.h"
#include "game/core/TypeName.h"

namespace game {

// One of each of the managers Ts, each on an object of its own named after its type without
// the "EX_" prefix, made in the order of Ts. Creation order is also the order in which they
// wake and subscribe to the game's events.
template <class... Ts>
class ManagerSet {
 public:
  static ManagerSet Create(engine::Scene& scene) {
    ManagerSet set;
    ((std::get<Ts*>(set.m_managers) = &Add<Ts>(scene)), ...);
    return set;
  }

  template <class T>
  T& Get() const {
    return *std::get<T*>(m_managers);
  }

  // Calls visit.template operator()<T>() for each manager type, in creation order.
  template <class Visitor>
  static void ForEachType(Visitor&& visit) {
    (visit.template operator()<Ts>(), ...);
  }

  // The object name of T's manager.
  template <class T>
  static std::string ObjectName() {
    std::string_view name = TypeName<T>;
    if (name.starts_with("EX_")) name.remove_prefix(3);
    return std::string(name);
  }

 private:
  template <class T>
  static T& Add(engine::Scene& scene) {
    return scene.CreateGameObject(ObjectName<T>()).template AddComponent<T>();
  }

  std::tuple<Ts*...> m_managers;
};

}  // namespace game
