/*
 * Checks an RGBA frame's size, then has stb_image_write encode it; each failure logs the file and
 * returns false.
 */
#include "engine/app/Screenshot.h"

#include <stb_image_write.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height,
                          const std::vector<std::uint8_t>& rgba) {
  // Four bytes a pixel: a 640 by 480 frame must hold 1228800.
  const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (width <= 0 || height <= 0 || rgba.size() != expected) {
    Log::Error("screenshot: no frame to write to " + file.string());
    return false;
  }
  // PNG rows go top first; the frame's rows come bottom first.
  stbi_flip_vertically_on_write(1);
  // The last argument is the length of a row in bytes, here without padding.
  if (stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    Log::Error("screenshot: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace engine
