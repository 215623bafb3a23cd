/*
 * Decodes an image file with stb_image into the frame's own pixel vector.
 */
#include "tests/window/Frame.h"

#include <gtest/gtest.h>
#include <stb_image.h>

namespace engine::testing {

Frame Frame::Load(const std::filesystem::path& png) {
  Frame frame;
  int channels = 0;
  // The final 4 makes stb_image deliver RGBA whatever the file holds, matching At()'s four bytes a
  // pixel.
  unsigned char* pixels =
      stbi_load(png.string().c_str(), &frame.width, &frame.height, &channels, 4);
  EXPECT_NE(pixels, nullptr) << "no PNG at " << png;
  if (pixels == nullptr) return frame;
  frame.rgba.assign(pixels, pixels + static_cast<std::ptrdiff_t>(frame.width) * frame.height * 4);
  stbi_image_free(pixels);
  return frame;
}

}  // namespace engine::testing
