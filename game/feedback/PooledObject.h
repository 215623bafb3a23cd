#pragma once

#include <memory>

#include "engine/core/Prefab.h"

namespace game {

// One row of the object pool: a template and how many of its instances are made up front.
struct PooledObject {
  std::shared_ptr<const engine::Prefab> prefab;
  int poolSize = 10;
};

}  // namespace game
