#include "engine/app/sdl/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/PlayerPrefs.h"

namespace engine {

namespace {

// Beyond any desktop there is: guards the conversion to int, whatever the displays say.
constexpr int kLargestCoordinate = 1 << 16;
// The largest side a window may remember when SDL knows no display.
constexpr int kLargestUnknownSide = 1 << 14;

// The key's whole number in [low, high]; none when the key is absent, or (with a warning that
// names the key and says what happens instead) when it holds anything else.
std::optional<int> ReadWhole(std::string_view key, int low, int high, std::string_view instead) {
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  // Text reads as NaN here, as does a NaN itself; an int reads as its number.
  const float value = PlayerPrefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (value >= static_cast<float>(low) && value <= static_cast<float>(high) &&
      value == std::floor(value)) {
    return static_cast<int>(value);
  }
  Log::Warning("window: preference \"" + std::string(key) + "\" is " + NumberText::Shortest(value) +
               "; expected a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + "; " + std::string(instead));
  return std::nullopt;
}

glm::ivec2 LargestSides(std::span<const DesktopRect> displays) {
  if (displays.empty()) return glm::ivec2(kLargestUnknownSide);
  glm::ivec2 largest{WindowPlacement::kSmallestSide};
  for (const DesktopRect& display : displays) largest = glm::max(largest, display.size);
  return largest;
}

int Overlap(int start, int length, int otherStart, int otherLength) {
  return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

bool ShowsOnADisplay(const DesktopRect& window, std::span<const DesktopRect> displays) {
  const glm::ivec2 needed = glm::min(window.size, glm::ivec2(WindowPlacement::kVisibleSide));
  return std::any_of(displays.begin(), displays.end(), [&](const DesktopRect& display) {
    return Overlap(window.position.x, window.size.x, display.position.x, display.size.x) >=
               needed.x &&
           Overlap(window.position.y, window.size.y, display.position.y, display.size.y) >=
               needed.y;
  });
}

std::optional<glm::ivec2> RememberedSize(std::span<const DesktopRect> displays) {
  constexpr std::string_view kInstead = "the window opens at its own size, centred";
  const glm::ivec2 largest = LargestSides(displays);
  const std::optional<int> width =
      ReadWhole(WindowPrefKeys::kWidth, WindowPlacement::kSmallestSide, largest.x, kInstead);
  const std::optional<int> height =
      ReadWhole(WindowPrefKeys::kHeight, WindowPlacement::kSmallestSide, largest.y, kInstead);
  if (!width || !height) return std::nullopt;
  return glm::ivec2(*width, *height);
}

std::optional<glm::ivec2> RememberedPosition(std::span<const DesktopRect> displays,
                                             glm::ivec2 size) {
  constexpr std::string_view kInstead = "the window opens centred";
  const std::optional<int> x =
      ReadWhole(WindowPrefKeys::kX, -kLargestCoordinate, kLargestCoordinate, kInstead);
  const std::optional<int> y =
      ReadWhole(WindowPrefKeys::kY, -kLargestCoordinate, kLargestCoordinate, kInstead);
  if (!x || !y) return std::nullopt;
  const glm::ivec2 position{*x, *y};
  // A display unplugged since, or a smaller desktop: the window would open out of sight.
  if (!displays.empty() && !ShowsOnADisplay({position, size}, displays)) {
    Log::Warning("window: preferences \"" + std::string(WindowPrefKeys::kX) + "\" " +
                 std::to_string(*x) + " and \"" + std::string(WindowPrefKeys::kY) + "\" " +
                 std::to_string(*y) + " put the window off every display; it opens centred");
    return std::nullopt;
  }
  return position;
}

}  // namespace

WindowPlacement WindowPlacement::Remembered(std::span<const DesktopRect> displays,
                                            glm::ivec2 fittingSize) {
  WindowPlacement placement;
  const std::optional<glm::ivec2> size = RememberedSize(displays);
  placement.size = size.value_or(fittingSize);
  // A place goes with the size it was taken at; the fitting size is centred.
  if (size) placement.position = RememberedPosition(displays, placement.size);
  placement.fullscreen =
      ReadWhole(WindowPrefKeys::kFullscreen, 0, 1, "the window opens windowed").value_or(0) == 1;
  return placement;
}

std::vector<DesktopRect> WindowPlacement::Displays() {
  std::vector<DesktopRect> displays;
  const int count = SDL_GetNumVideoDisplays();
  for (int display = 0; display < count; ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    displays.push_back({{bounds.x, bounds.y}, {bounds.w, bounds.h}});
  }
  return displays;
}

void WindowPlacement::Remember() const {
  PlayerPrefs::SetInt(WindowPrefKeys::kWidth, size.x);
  PlayerPrefs::SetInt(WindowPrefKeys::kHeight, size.y);
  if (position) {
    PlayerPrefs::SetInt(WindowPrefKeys::kX, position->x);
    PlayerPrefs::SetInt(WindowPrefKeys::kY, position->y);
  }
  PlayerPrefs::SetInt(WindowPrefKeys::kFullscreen, fullscreen ? 1 : 0);
}

}  // namespace engine
