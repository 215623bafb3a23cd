#include "engine/app/sdl/WindowMemory.h"

namespace engine {

void WindowMemory::Follow(SDL_Window* window, const SDL_WindowEvent& event, std::uint64_t now) {
  const bool moved = event.event == SDL_WINDOWEVENT_MOVED;
  if (!moved && event.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
  const Uint32 flags = SDL_GetWindowFlags(window);
  if ((flags & SDL_WINDOW_MINIMIZED) != 0) return;
  // A window opened centred has its place from SDL until it is first moved.
  glm::ivec2 position;
  SDL_GetWindowPosition(window, &position.x, &position.y);
  DesktopRect rect{m_placement.position.value_or(position), m_placement.size};
  (moved ? rect.position : rect.size) = {event.data1, event.data2};
  Note(rect, (flags & SDL_WINDOW_FULLSCREEN) != 0, now);
}

void WindowMemory::Note(const DesktopRect& window, bool fullscreen, std::uint64_t now) {
  // Just out of fullscreen SDL reports the size it had there before the window's own comes
  // back (where no window manager answers, only that).
  const bool staleSize = m_leavingFullscreen && window.size == m_fullscreenSize;
  // A move keeps waiting for it; another size means it came and went already.
  if (staleSize || window.size != m_placement.size) m_leavingFullscreen = false;
  WindowPlacement next = m_placement;
  next.fullscreen = fullscreen;
  // A fullscreen window covers the display: its rect is not the one to come back to.
  if (fullscreen) {
    m_fullscreenSize = window.size;
  } else if (!staleSize) {
    next.size = window.size;
    next.position = window.position;
  }
  Changed(next, now);
}

void WindowMemory::NoteFullscreen(bool fullscreen, std::uint64_t now) {
  m_leavingFullscreen = m_placement.fullscreen && !fullscreen;
  WindowPlacement next = m_placement;
  next.fullscreen = fullscreen;
  Changed(next, now);
}

void WindowMemory::Changed(const WindowPlacement& next, std::uint64_t now) {
  const bool changed = next.size != m_placement.size || next.position != m_placement.position ||
                       next.fullscreen != m_placement.fullscreen;
  if (!changed) return;
  m_placement = next;
  m_due = true;
  m_changedAt = now;
}

void WindowMemory::SaveIfSettled(std::uint64_t now) {
  if (m_due && now - m_changedAt >= kSettleMilliseconds) Save();
}

void WindowMemory::Save() {
  m_due = false;
  if (m_remembers) m_placement.Remember();
}

}  // namespace engine
