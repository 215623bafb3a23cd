/*
 * Stores a drawable size only when both sides are at least 1, so aspect() never divides by zero.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("Screen.SetSize: ignored " + std::to_string(width) + " x " +
                 std::to_string(height));
    return;
  }
  s_width = width;
  s_height = height;
}

}  // namespace engine
