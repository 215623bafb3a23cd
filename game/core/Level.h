#pragma once

namespace game {

// A level asset: data loaded by name, not a scene object. Its content is created on request.
class Level {
 public:
  virtual ~Level() = default;

  // Creates the level's content in the running scene; nothing in the base.
  virtual void InitiliazeLevel() const {}
};

}  // namespace game
