#pragma once

namespace engine {

// The size of the drawable surface in pixels (not the window's size on high-DPI screens).
// The window sets it each frame; headless runs keep the portrait default of 540 x 960.
class Screen {
 public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  // width / height.
  static float aspect() { return static_cast<float>(s_width) / static_cast<float>(s_height); }
  // Sizes below 1 pixel are refused with a warning (a minimised window reports 0).
  static void SetSize(int width, int height);

 private:
  static inline int s_width = 540;
  static inline int s_height = 960;
};

}  // namespace engine
