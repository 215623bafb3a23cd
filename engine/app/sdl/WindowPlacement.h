#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// The preference keys under which the window remembers itself between runs. The window is the
// engine's, so are its keys: the game never reads them.
namespace WindowPrefKeys {
// The windowed size in window units, kept while the window is fullscreen.
inline constexpr std::string_view kWidth = "WindowWidth";
inline constexpr std::string_view kHeight = "WindowHeight";
// The windowed top left corner on the desktop, in window units.
inline constexpr std::string_view kX = "WindowX";
inline constexpr std::string_view kY = "WindowY";
// 1: desktop fullscreen; 0: windowed.
inline constexpr std::string_view kFullscreen = "WindowFullscreen";
}  // namespace WindowPrefKeys

// A rectangle of the desktop in window units: a display's bounds or the window's.
struct DesktopRect {
  glm::ivec2 position{0};
  glm::ivec2 size{0};
};

// Where and how the window opens, and what it remembers of itself.
struct WindowPlacement {
  // Each side of a remembered size is at least this; below it the screens do not read.
  static constexpr int kSmallestSide = 270;
  // A remembered place counts as on a display when this much of the window (each way) shows on
  // one, enough to take it by its title bar.
  static constexpr int kVisibleSide = 64;

  glm::ivec2 size{0};
  // The top left corner; none: centred on the first display.
  std::optional<glm::ivec2> position;
  bool fullscreen = false;

  // The remembered placement, checked against the displays there are now (empty: unknown, no
  // upper bound but a sane one). A missing size opens at fittingSize, centred. A size beyond
  // [kSmallestSide, the largest display], a place off every display, or a value that is not a
  // whole number in range (text, NaN, huge) is warned of by its key and opens at fittingSize,
  // centred; a bad fullscreen value opens windowed.
  static WindowPlacement Remembered(std::span<const DesktopRect> displays, glm::ivec2 fittingSize);
  // The bounds of every display SDL's video knows of, in its order.
  static std::vector<DesktopRect> Displays();

  // Writes the placement to the preferences (committed at the end of the frame).
  void Remember() const;
};

}  // namespace engine
