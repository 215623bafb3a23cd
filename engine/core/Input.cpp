/*
 * Turns one raw device sample per frame into the state the game queries: what is held, what
 * changed and which touches exist. Poll keeps the parts of the old sample that edges need, takes
 * and cleans a new one, then matches its contacts against last frame's touches. The queries only
 * read the shared g_input, so their answers stay the same until the next Poll, or a Reset. A press
 * or release is found by comparing the current sample with the previous values, not by events.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Room for every contact of the previous frame ending while as many new ones begin.
constexpr int kMaxTouches = 2 * InputSample::kMaxPointers;

// The first touchCount entries of touches are valid and have distinct finger ids. At most
// kMaxPointers of them are live, since each live one matches a contact of the latest sample.
struct InputState {
  InputSource* source = nullptr;
  InputSample current;
  std::bitset<kKeyCodeCount> previousKeysHeld;
  std::uint8_t previousMouseButtonsHeld = 0;
  std::uint16_t previousGamepadButtonsHeld = 0;
  // Equals the default of InputSample::focused, so neither focus edge reads true before the first
  // Poll.
  bool previousFocused = true;
  std::array<Touch, kMaxTouches> touches{};
  int touchCount = 0;
};

constinit InputState g_input;

const Touch kNoTouch{-1, {0.0f, 0.0f}, {0.0f, 0.0f}, TouchPhase::Canceled};

bool IsLive(const Touch& touch) {
  return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

// The button must be in 0..7, which callers ensure with IsValidButton or a constant. With buttons
// 0b101, button 2 shifts down to 1 and is held, while button 1 gives 0b10, whose lowest bit is
// clear.
bool IsHeld(std::uint8_t buttons, int button) {
  return ((buttons >> button) & 1u) != 0;
}

bool IsValidButton(int button) {
  if (button >= 0 && button < InputSample::kMouseButtonCount) return true;
  Log::Warning("Input: there is no mouse button " + std::to_string(button));
  return false;
}

// Guards the bitset's operator[], which does no bounds check, so callers test this before
// indexing.
bool IsValidKey(KeyCode key) {
  return static_cast<std::size_t>(key) < kKeyCodeCount;
}

bool IsGamepadButtonHeld(std::uint16_t buttons, GamepadButton button) {
  const auto index = static_cast<std::size_t>(button);
  return index < kGamepadButtonCount && ((buttons >> index) & 1u) != 0;
}

// A stick the source got wrong reads as centred on the broken axis, never as pushed for good.
float StickAxis(float value) {
  // The NaN test is needed because std::clamp returns NaN unchanged: both of its comparisons are
  // false.
  return std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

// Clips what a source got wrong, so touch tracking can rely on at most kMaxPointers distinct ids.
void Sanitize(InputSample& sample) {
  if (sample.pointerCount < 0 || sample.pointerCount > InputSample::kMaxPointers) {
    Log::Warning("Input: the source reported " + std::to_string(sample.pointerCount) +
                 " pointers; clipped");
    sample.pointerCount = std::clamp(sample.pointerCount, 0, InputSample::kMaxPointers);
  }
  int kept = 0;
  for (int i = 0; i < sample.pointerCount; ++i) {
    // Copied because the array is compacted in place. kept never exceeds i, so no unread entry is
    // overwritten: ids 3, 3, 5 become 3, 5 with a count of 2.
    const InputPointer pointer = sample.pointers[i];
    const auto keptEnd = sample.pointers.begin() + kept;
    if (std::any_of(sample.pointers.begin(), keptEnd,
                    [&](const InputPointer& other) { return other.id == pointer.id; })) {
      Log::Warning("Input: the source reported pointer " + std::to_string(pointer.id) +
                   " twice; the second is ignored");
      continue;
    }
    sample.pointers[kept++] = pointer;
  }
  sample.pointerCount = kept;
  // Otherwise a source that sets this bit would make anyKey true with no real key down.
  sample.keysHeld.reset(static_cast<std::size_t>(KeyCode::None));
  GamepadSample& pad = sample.gamepad;
  pad.leftStick = {StickAxis(pad.leftStick.x), StickAxis(pad.leftStick.y)};
  // Twelve buttons give the mask 0xFFF, which drops bits that name no GamepadButton.
  pad.buttonsHeld &= static_cast<std::uint16_t>((1u << kGamepadButtonCount) - 1u);
}

// This frame's contacts: the source's fingers, else the held left mouse button as contact 0.
std::span<const InputPointer> Contacts(const InputSample& sample, InputPointer& mouseContact) {
  // The returned span may point at mouseContact, so the caller's variable must outlive it. Any
  // reported finger hides the mouse contact.
  if (sample.pointerCount > 0) {
    return {sample.pointers.data(), static_cast<std::size_t>(sample.pointerCount)};
  }
  if (!IsHeld(sample.mouseButtonsHeld, 0)) return {};
  mouseContact = {0, sample.mousePosition};
  return {&mouseContact, 1};
}

const InputPointer* FindContact(std::span<const InputPointer> contacts, int id) {
  const auto found = std::find_if(contacts.begin(), contacts.end(),
                                  [id](const InputPointer& contact) { return contact.id == id; });
  return found == contacts.end() ? nullptr : &*found;
}

// Looks at the previous frame's touches, so it is only meaningful before UpdateTouches stores the
// new ones.
bool WasLive(int id) {
  const auto end = g_input.touches.begin() + g_input.touchCount;
  return std::any_of(g_input.touches.begin(), end,
                     [id](const Touch& touch) { return touch.fingerId == id && IsLive(touch); });
}

Touch Continued(const Touch& previous, glm::vec2 position) {
  const glm::vec2 delta = position - previous.position;
  const bool moved = delta != glm::vec2(0.0f);
  return {previous.fingerId, position, delta, moved ? TouchPhase::Moved : TouchPhase::Stationary};
}

// A lifted contact has no position in the new sample, so the last known one is kept.
Touch Ended(const Touch& previous) {
  return {previous.fingerId, previous.position, glm::vec2(0.0f), TouchPhase::Ended};
}

// Builds the new list apart from the old one, which both loops still read. Ten fingers lifted
// while ten new ids land give 10 Ended plus 10 Began, exactly kMaxTouches. An id that returns the
// frame after it Ended starts over as Began, because an Ended touch is not live.
void UpdateTouches(std::span<const InputPointer> contacts) {
  std::array<Touch, kMaxTouches> next;
  int count = 0;
  // Contacts already known keep their places; touches reported as Ended last frame drop out.
  for (int i = 0; i < g_input.touchCount; ++i) {
    const Touch& previous = g_input.touches[i];
    if (!IsLive(previous)) continue;
    const InputPointer* contact = FindContact(contacts, previous.fingerId);
    next[count++] = contact != nullptr ? Continued(previous, contact->position) : Ended(previous);
  }
  for (const InputPointer& contact : contacts) {
    if (!WasLive(contact.id)) {
      next[count++] = {contact.id, contact.position, glm::vec2(0.0f), TouchPhase::Began};
    }
  }
  g_input.touches = next;
  g_input.touchCount = count;
}

}  // namespace

int Input::touchCount() {
  return g_input.touchCount;
}

const Touch& Input::GetTouch(int index) {
  if (index >= 0 && index < g_input.touchCount) return g_input.touches[index];
  Log::Warning("Input::GetTouch(" + std::to_string(index) + ") with " +
               std::to_string(g_input.touchCount) + " touches");
  return kNoTouch;
}

bool Input::GetMouseButton(int button) {
  return IsValidButton(button) && IsHeld(g_input.current.mouseButtonsHeld, button);
}

bool Input::GetMouseButtonDown(int button) {
  return IsValidButton(button) && IsHeld(g_input.current.mouseButtonsHeld, button) &&
         !IsHeld(g_input.previousMouseButtonsHeld, button);
}

bool Input::GetMouseButtonUp(int button) {
  return IsValidButton(button) && !IsHeld(g_input.current.mouseButtonsHeld, button) &&
         IsHeld(g_input.previousMouseButtonsHeld, button);
}

glm::vec2 Input::mousePosition() {
  return g_input.current.mousePosition;
}

bool Input::GetKey(KeyCode key) {
  return IsValidKey(key) && g_input.current.keysHeld[static_cast<std::size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  // The validity test must come first, as the index may lie outside both bitsets.
  return IsValidKey(key) && g_input.current.keysHeld[index] && !g_input.previousKeysHeld[index];
}

bool Input::GetKeyUp(KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  return IsValidKey(key) && !g_input.current.keysHeld[index] && g_input.previousKeysHeld[index];
}

// Gamepad buttons do not count either.
bool Input::anyKey() {
  return g_input.current.keysHeld.any() || g_input.current.mouseButtonsHeld != 0;
}

bool Input::anyKeyDown() {
  // Compares bit by bit, so a new press shows even while another button stays down: 0b011 now and
  // 0b001 before leave 0b010.
  const std::uint8_t pressedButtons =
      g_input.current.mouseButtonsHeld & ~g_input.previousMouseButtonsHeld;
  return (g_input.current.keysHeld & ~g_input.previousKeysHeld).any() || pressedButtons != 0;
}

bool Input::hasFocus() {
  return g_input.current.focused;
}

bool Input::focusLost() {
  return g_input.previousFocused && !g_input.current.focused;
}

bool Input::focusGained() {
  return !g_input.previousFocused && g_input.current.focused;
}

glm::vec2 Input::gamepadLeftStick() {
  return g_input.current.gamepad.leftStick;
}

bool Input::GetGamepadButton(GamepadButton button) {
  return IsGamepadButtonHeld(g_input.current.gamepad.buttonsHeld, button);
}

bool Input::GetGamepadButtonDown(GamepadButton button) {
  return IsGamepadButtonHeld(g_input.current.gamepad.buttonsHeld, button) &&
         !IsGamepadButtonHeld(g_input.previousGamepadButtonsHeld, button);
}

// Leaves the current state alone; queries change only at the next Poll.
void Input::SetSource(InputSource* source) {
  g_input.source = source;
}

void Input::Poll() {
  // These copies must be made before current is replaced, or no edge would ever be seen.
  g_input.previousKeysHeld = g_input.current.keysHeld;
  g_input.previousMouseButtonsHeld = g_input.current.mouseButtonsHeld;
  g_input.previousGamepadButtonsHeld = g_input.current.gamepad.buttonsHeld;
  g_input.previousFocused = g_input.current.focused;
  // A fresh sample means that without a source nothing is held, so keys that were down read as
  // released this frame and live touches end.
  g_input.current = InputSample{};
  if (g_input.source != nullptr) g_input.source->Sample(g_input.current);
  // Has to run before the touches are updated, since their array has room only for a bounded
  // number of distinct ids.
  Sanitize(g_input.current);
  InputPointer mouseContact;
  UpdateTouches(Contacts(g_input.current, mouseContact));
}

// Clears the previous values too, so held keys vanish without a GetKeyUp and touches without an
// Ended phase.
void Input::Reset() {
  g_input = InputState{};
}

}  // namespace engine
