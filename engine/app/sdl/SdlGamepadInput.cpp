/*
 * Turns SDL's controller events into one pad's stick and button state, which the frame then reads.
 * HandleEvent opens and closes pads and passes on the axis and button events whose id matches the
 * open pad. Those handlers store into m_leftStick and the latched buttons, and Sample packs both
 * into a GamepadSample. Opening or closing a pad clears that state, so nothing held on one pad
 * carries over to the next.
 */
#include "engine/app/sdl/SdlGamepadInput.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

// Buttons without a case here give nullopt, which OnButton drops.
std::optional<GamepadButton> FromSdlButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

// SDL's axes run from -32768 to 32767; the far negative end is clipped so both ends read 1.
float FromSdlAxis(Sint16 value) {
  // Full negative travel gives -32768 / 32767, about -1.00003, which the max brings back to -1.
  return std::max(static_cast<float>(value) / 32767.0f, -1.0f);
}

}  // namespace

SdlGamepadInput::~SdlGamepadInput() {
  Close();
}

void SdlGamepadInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index; in every other controller event it is the pad's id.
      if (m_controller == nullptr) Open(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // A second pad's removal leaves the open one alone. While no pad is open m_id is -1, which
      // no SDL instance id equals.
      if (m_controller != nullptr && event.cdevice.which == m_id) {
        Close();
        OpenFirstAttached();
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.which == m_id) OnAxis(event.caxis);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.which == m_id) OnButton(event.cbutton);
      break;
    default:
      break;
  }
}

void SdlGamepadInput::Open(int deviceIndex) {
  m_controller = SDL_GameControllerOpen(deviceIndex);
  if (m_controller == nullptr) return;
  // Later events carry this instance id, not the device index, which can shift as pads come and
  // go.
  m_id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_controller));
  ReleaseAll();
}

void SdlGamepadInput::OpenFirstAttached() {
  // A failed open leaves m_controller null, so the loop goes on to the next index; the first
  // success ends it.
  for (int index = 0; index < SDL_NumJoysticks() && m_controller == nullptr; ++index) {
    if (SDL_IsGameController(index) == SDL_TRUE) Open(index);
  }
}

void SdlGamepadInput::Close() {
  if (m_controller != nullptr) SDL_GameControllerClose(m_controller);
  m_controller = nullptr;
  m_id = -1;
  ReleaseAll();
}

void SdlGamepadInput::ReleaseAll() {
  m_leftStick = glm::vec2(0.0f);
  m_buttons.ReleaseAll();
}

GamepadSample SdlGamepadInput::Sample() {
  // A button's enum value is its bit: value 3 sets bit 3, which is 8. Reading also clears the
  // latched presses, so a second call in the same frame would miss a quick tap.
  return {m_leftStick, static_cast<std::uint16_t>(m_buttons.Sample().to_ulong())};
}

void SdlGamepadInput::OnAxis(const SDL_ControllerAxisEvent& event) {
  // SDL's y axis points down; the engine's points up, as on the screen.
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) m_leftStick.x = FromSdlAxis(event.value);
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) m_leftStick.y = -FromSdlAxis(event.value);
}

void SdlGamepadInput::OnButton(const SDL_ControllerButtonEvent& event) {
  const std::optional<GamepadButton> button = FromSdlButton(event.button);
  if (button) m_buttons.Set(static_cast<std::size_t>(*button), event.state == SDL_PRESSED);
}

}  // namespace engine
