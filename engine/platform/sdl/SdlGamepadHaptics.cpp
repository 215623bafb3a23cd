/*
 * Plays haptics as rumble on a game controller through SDL. Presets, constant vibrations and Stop
 * all become a GamepadRumble and go through Rumble, which asks Controller for an attached pad each
 * time, so plugging and unplugging are noticed only when something plays.
 */
#include "engine/platform/sdl/SdlGamepadHaptics.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Expects a level from 0 to 1, since the cast would wrap a larger one. 0.5 gives 32767.5, rounded
// to 32768.
std::uint16_t MotorStrength(float level) {
  return static_cast<std::uint16_t>(std::lround(level * 0xFFFF));
}

}  // namespace

std::unique_ptr<SdlGamepadHaptics> SdlGamepadHaptics::Create() {
  bool ownsSubsystem = false;
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      Log::Warning(std::string("haptics: no game controller support (") + SDL_GetError() + ")");
      return nullptr;
    }
    ownsSubsystem = true;
  }
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<SdlGamepadHaptics>(new SdlGamepadHaptics(ownsSubsystem));
}

SdlGamepadHaptics::~SdlGamepadHaptics() {
  // The controller is closed first, while its subsystem still runs.
  if (m_controller != nullptr) SDL_GameControllerClose(m_controller);
  if (m_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepadHaptics::PlayPreset(HapticPreset preset) {
  Rumble(GamepadRumble::ForPreset(preset));
}

void SdlGamepadHaptics::PlayConstant(float amplitude, float frequency, float seconds) {
  Rumble(GamepadRumble::ForConstant(amplitude, frequency, seconds));
}

void SdlGamepadHaptics::Stop() {
  // A new rumble replaces the one playing in SDL.
  Rumble({});
}

void SdlGamepadHaptics::Rumble(const GamepadRumble& rumble) {
  SDL_GameController* controller = Controller();
  if (controller == nullptr) return;
  const auto milliseconds = static_cast<std::uint32_t>(std::lround(rumble.seconds * 1000.0f));
  // Pads without motors refuse the call; that is the same as having no pad.
  SDL_GameControllerRumble(controller, MotorStrength(rumble.lowMotor),
                           MotorStrength(rumble.highMotor), milliseconds);
}

SDL_GameController* SdlGamepadHaptics::Controller() {
  if (m_controller != nullptr && SDL_GameControllerGetAttached(m_controller) == SDL_TRUE) {
    return m_controller;
  }
  // The handle of an unplugged pad still has to be closed before another takes its place.
  if (m_controller != nullptr) SDL_GameControllerClose(m_controller);
  m_controller = nullptr;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_IsGameController(index) == SDL_FALSE) continue;
    m_controller = SDL_GameControllerOpen(index);
    if (m_controller != nullptr) break;
  }
  return m_controller;
}

}  // namespace engine
