/*
 * Checks, one desktop per row, that the default window is exactly 9:16, stays between 270 x 480
 * and 540 x 960, and in that range is the largest 9:16 step within 85% of the desktop's width and
 * height.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/app/sdl/WindowSize.h"

namespace engine {
namespace {

struct DesktopCase {
  glm::ivec2 usableDesktop;
  glm::ivec2 window;
  const char* what;
};

TEST(WindowSize, DefaultIsPortraitAndFitsTheDesktop) {
  // The narrow display shows the width deciding: 85% of 500 is 425, which holds 47 steps of 9, so
  // 423 x 752.
  const DesktopCase cases[] = {
      {{1920, 1080}, {513, 912}, "full HD: 85% of 1080 is 918, down to a whole 9:16 step"},
      {{1920, 1040}, {495, 880}, "full HD less a taskbar"},
      {{1280, 720}, {342, 608}, "720p, where the reference would hang off the screen"},
      {{3840, 2160}, {540, 960}, "4K: never above the reference"},
      {{800, 600}, {279, 496}, "800 x 600"},
      {{1080, 2340}, {540, 960}, "a portrait phone-like display"},
      {{500, 2000}, {423, 752}, "a narrow portrait display: the width limits it"},
      {{320, 240}, {270, 480}, "a tiny desktop gets the smallest readable window"},
      {{0, 0}, {270, 480}, "an unknown desktop"},
      {{-5, -5}, {270, 480}, "a nonsense report"},
      {{2147483647, 2147483647}, {540, 960}, "a huge report does not overflow"},
  };
  for (const DesktopCase& test : cases) {
    const glm::ivec2 window = WindowSize::DefaultFor(test.usableDesktop);
    EXPECT_EQ(window.x, test.window.x) << test.what;
    EXPECT_EQ(window.y, test.window.y) << test.what;
    // Cross-multiplied to stay in whole numbers: 513 * 16 and 912 * 9 are both 8208.
    EXPECT_EQ(window.x * 16, window.y * 9) << test.what << ": not exactly 9:16";
  }
}

}  // namespace
}  // namespace engine
