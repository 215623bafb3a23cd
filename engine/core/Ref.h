#pragma once

#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

// A non-owning handle to an object (or to an interface an object implements). It reads as null
// once the object has been destroyed, so "a destroyed one counts as none" holds everywhere.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}              // NOLINT: null converts implicitly, as for pointers
  Ref(T* target) { Reset(target); }   // NOLINT: so is a pointer
  Ref(T& target) { Reset(&target); }  // NOLINT: and a reference

  // The target, or nullptr once it is destroyed.
  T* Get() const { return ObjectRegistry::Resolve(m_handle) != nullptr ? m_target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }  // NOLINT: reads like a pointer in conditions and calls

  void Reset(T* target = nullptr) {
    m_target = target;
    m_handle = {};
    if (target == nullptr) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      m_handle = static_cast<const Object*>(target)->handle();
    } else {
      // An interface: the object behind it must be an engine object.
      if (const auto* object = dynamic_cast<const Object*>(target)) m_handle = object->handle();
    }
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* m_target = nullptr;
  ObjectHandle m_handle;
};

}  // namespace engine
