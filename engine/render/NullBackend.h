#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing: headless runs and tests, where the built frame itself is what is looked at.
class NullBackend final : public RenderBackend {
 public:
  void Draw(const RenderFrame& /*frame*/) override {}
};

}  // namespace engine
