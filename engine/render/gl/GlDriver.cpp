/*
 * Reads the current context's renderer text and matches it, ignoring case, against a short list of
 * software rasterizer names.
 */
#include "engine/render/gl/GlDriver.h"

#include <epoxy/gl.h>

#include <array>
#include <cctype>

namespace engine {

std::string GlDriver::RendererName() {
  // glGetString returns null when it fails, and a std::string must not be built from null.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name != nullptr ? name : "an unnamed renderer";
}

bool GlDriver::IsSoftwareRenderer(std::string_view renderer) {
  static constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                                "software rasterizer"};
  std::string lower(renderer);
  // std::tolower is undefined for negative values, hence the unsigned char cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string_view name : kSoftware) {
    if (lower.find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
