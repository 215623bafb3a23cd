#pragma once

#include "engine/render/RenderFrame.h"

namespace engine {

// Draws frames built by the Renderer: the OpenGL backend in a window, the null one headless.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws one frame; the frame and everything it points to stay valid during the call only.
  virtual void Draw(const RenderFrame& frame) = 0;
};

}  // namespace engine
