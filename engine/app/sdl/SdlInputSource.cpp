/*
 * Gathers SDL's input events between frames and hands them over as one InputSample. HandleEvent
 * offers each event to the gamepad, then sorts it into finger slots, latched keys and mouse
 * buttons, the mouse position or the focus flag. Sample copies that state out and uses up the
 * latched presses and lifted fingers, so it belongs once in a frame, after the events. SetViewport
 * has to run before events are converted, since positions are scaled on arrival and not again
 * later.
 */
#include "engine/app/sdl/SdlInputSource.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {

namespace {

// Works from physical key positions, not the characters a layout gives them. The three range
// conversions rely on KeyCode listing its letters, digits 1 to 9 and function keys consecutively
// in SDL's order; C, for example, is KeyCode::A + 2. Keys not listed become None, which
// HandleEvent skips.
KeyCode FromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
  }
  // SDL orders the digit row 1..9, 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
  }
  // clang-format off
  switch (code) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
  // clang-format on
}

}  // namespace

void SdlInputSource::SetViewport(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  // At least 1 on each side, so a zero size cannot make FromWindow divide by zero.
  m_windowSize = glm::max(windowSize, glm::ivec2(1));
  m_drawableSize = glm::max(drawableSize, glm::ivec2(1));
}

glm::vec2 SdlInputSource::FromWindow(int x, int y) const {
  // With an 800x600 window and a 1600x1200 drawable the scale is 2, so SDL's point (100, 50)
  // becomes (200, (600 - 50) * 2) = (200, 1100).
  const glm::vec2 scale = glm::vec2(m_drawableSize) / glm::vec2(m_windowSize);
  return {x * scale.x, (m_windowSize.y - y) * scale.y};
}

// The smallest id no slot holds: with 0 and 2 taken it returns 1. The loop ends because the slots
// are finite, so only that many ids can be taken.
int SdlInputSource::FreeFingerId() const {
  for (int id = 0;; ++id) {
    const bool taken = std::any_of(m_fingers.begin(), m_fingers.end(),
                                   [id](const Finger& finger) { return finger.id == id; });
    if (!taken) return id;
  }
}

void SdlInputSource::OnFinger(const SDL_TouchFingerEvent& event) {
  // SDL gives normalised coordinates with y down; fingers get small ids reused after lifting.
  const glm::vec2 position{event.x * m_drawableSize.x, (1.0f - event.y) * m_drawableSize.y};
  // A freed slot keeps its old sdlId, so the id test stops it from matching a finger that has
  // already gone.
  auto held = std::find_if(m_fingers.begin(), m_fingers.end(), [&](const Finger& finger) {
    return finger.id >= 0 && finger.sdlId == event.fingerId;
  });
  if (event.type == SDL_FINGERUP) {
    if (held == m_fingers.end()) return;
    // Once a frame has seen the finger, its slot can be freed at once. Otherwise it stays, marked
    // lifted, until Sample has reported it one time.
    if (held->sampled) {
      held->id = -1;
    } else {
      held->lifted = true;
    }
    return;
  }
  if (held == m_fingers.end()) {
    // Motion alone never starts a finger: one that found no free slot when it went down stays
    // ignored until it is put down again.
    if (event.type != SDL_FINGERDOWN) return;
    held = std::find_if(m_fingers.begin(), m_fingers.end(),
                        [](const Finger& finger) { return finger.id < 0; });
    if (held == m_fingers.end()) return;  // more fingers than the game tracks
    *held = {.sdlId = event.fingerId, .id = FreeFingerId()};
  }
  held->lifted = false;  // down again before a frame saw it go
  held->position = position;
}

void SdlInputSource::HandleEvent(const SDL_Event& event) {
  m_gamepad.HandleEvent(event);
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      OnFinger(event.tfinger);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        m_mousePosition = FromWindow(event.motion.x, event.motion.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;  // already seen as a finger
      // The press brings its own position, so a click is placed correctly even if no motion event
      // came before it.
      m_mousePosition = FromWindow(event.button.x, event.button.y);
      // SDL numbers buttons from 1 with right as 3; the engine counts left 0, right 1, middle 2.
      const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : event.button.button - 1;
      // SDL's extra buttons 4 and 5 map to 3 and 4 and are dropped if the sample has no room for
      // them; a button number of 0 would give -1.
      if (button < 0 || button >= InputSample::kMouseButtonCount) break;
      m_mouseButtons.Set(static_cast<std::size_t>(button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = FromScancode(event.key.keysym.scancode);
      if (key != KeyCode::None)
        m_keys.Set(static_cast<std::size_t>(key), event.type == SDL_KEYDOWN);
      break;
    }
    case SDL_WINDOWEVENT:
      // Keys and buttons released while another window had focus never send their up event.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // This also drops presses latched since the last frame, so a tap just before the focus
        // went is not reported. Finger slots are left as they are.
        m_keys.ReleaseAll();
        m_mouseButtons.ReleaseAll();
        m_gamepad.ReleaseAll();
        m_focused = false;
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_focused = true;
      break;
    default:
      break;
  }
}

void SdlInputSource::Sample(InputSample& sample) {
  for (Finger& finger : m_fingers) {
    if (finger.id < 0) continue;
    // Fingers are appended at the sample's current pointerCount, so it has to come in as zero for
    // them to fill the array from the start.
    sample.pointers[static_cast<std::size_t>(sample.pointerCount++)] = {finger.id, finger.position};
    finger.sampled = true;
    // Freed only after being copied out, so a quick tap shows in exactly one sample.
    if (finger.lifted) finger.id = -1;
  }
  sample.keysHeld = m_keys.Sample();
  sample.mousePosition = m_mousePosition;
  // Bit 0 is left, bit 1 right and bit 2 middle, so left and middle together read 1 + 4 = 5.
  sample.mouseButtonsHeld = static_cast<std::uint8_t>(m_mouseButtons.Sample().to_ulong());
  sample.gamepad = m_gamepad.Sample();
  sample.focused = m_focused;
}

}  // namespace engine
