#pragma once

#include <SDL.h>

#include <cstdint>

#include "engine/app/sdl/WindowPlacement.h"

namespace engine {

// Follows the window's windowed size and place and its fullscreen switch, and writes them to the
// preferences once the window has settled: a drag moves it every frame, and each write is a
// file on disk. While fullscreen it keeps the windowed size, which the next run opens at.
class WindowMemory {
 public:
  // Milliseconds without a move, resize or switch before the placement is written.
  static constexpr std::uint64_t kSettleMilliseconds = 500;

  // Forgets nothing and writes nothing: the memory of a window whose size was asked for (that
  // run's own).
  WindowMemory() = default;
  // The placement the window opened at, in windowed form: nothing is due for writing yet.
  explicit WindowMemory(const WindowPlacement& opened) : m_placement(opened), m_remembers(true) {}

  // A move or resize SDL reports, at a time in milliseconds; other events, and those of a
  // minimised window, are not noted. The event's own numbers count, not what SDL says of the
  // window now: just out of fullscreen, SDL may still give the fullscreen size for a while.
  void Follow(SDL_Window* window, const SDL_WindowEvent& event, std::uint64_t now);
  // The window now: its rect counts as the windowed one unless it is fullscreen.
  void Note(const DesktopRect& window, bool fullscreen, std::uint64_t now);
  // A fullscreen switch; the windowed rect stays as it was.
  void NoteFullscreen(bool fullscreen, std::uint64_t now);
  // Writes the placement when it changed and has not changed for kSettleMilliseconds.
  void SaveIfSettled(std::uint64_t now);
  // Writes the placement as last noted, now (at quit).
  void Save();

  const WindowPlacement& placement() const { return m_placement; }

 private:
  void Changed(const WindowPlacement& next, std::uint64_t now);

  WindowPlacement m_placement;
  bool m_remembers = false;
  bool m_due = false;
  // The size SDL last reported while fullscreen, and whether the window has just left it.
  glm::ivec2 m_fullscreenSize{0};
  bool m_leavingFullscreen = false;
  std::uint64_t m_changedAt = 0;
};

}  // namespace engine
