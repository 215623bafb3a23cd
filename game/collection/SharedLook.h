#pragma once

#include <memory>

namespace game {

// A model's look (meshes, materials) made once and shared by every copy while any copy holds
// it, so a level of many machines makes their meshes once; made anew after all let go.
template <class Look>
class SharedLook {
 public:
  // The live look, or one made by make(). Main thread, load time.
  template <class Make>
  static std::shared_ptr<const Look> Get(Make make) {
    std::shared_ptr<const Look> look = s_look.lock();
    if (look == nullptr) {
      look = std::make_shared<const Look>(make());
      s_look = look;
    }
    return look;
  }

 private:
  static inline std::weak_ptr<const Look> s_look;
};

}  // namespace game
