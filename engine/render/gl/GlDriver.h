#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the current OpenGL context runs on. Mesa's CPU renderers pay on the CPU for what a GPU
// does for free (extra samples per pixel, anisotropic taps), so the window and the texture
// cache leave those off there.
class GlDriver {
 public:
  // GL_RENDERER of the current context, or "an unnamed renderer".
  static std::string RendererName();
  // Whether a GL_RENDERER text names one of Mesa's CPU renderers (llvmpipe, softpipe, swrast).
  static bool IsSoftwareRenderer(std::string_view renderer);
  // The same for the current context.
  static bool RunsOnTheCpu() { return IsSoftwareRenderer(RendererName()); }
};

}  // namespace engine
