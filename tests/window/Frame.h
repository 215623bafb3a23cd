#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace engine::testing {

// A frame of the real program's window, as the PNG it wrote.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;

  // The PNG's pixels; an empty frame (with a test failure) when there is none.
  static Frame Load(const std::filesystem::path& png);

  const unsigned char* At(int x, int y) const {
    return rgba.data() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
  }
  // The share of the pixels in the box (from the top left, in fractions of the frame) that
  // pass the test.
  template <class Test>
  double Share(double left, double top, double right, double bottom, Test test) const {
    int passed = 0;
    int all = 0;
    for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
      for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
        passed += test(At(x, y)) ? 1 : 0;
        ++all;
      }
    }
    return all > 0 ? static_cast<double>(passed) / all : 0.0;
  }
};

// The screens' white type.
inline bool White(const unsigned char* p) {
  return p[0] > 245 && p[1] > 245 && p[2] > 245;
}

}  // namespace engine::testing
