#pragma once

#include <memory>

#include "engine/platform/GamepadRumble.h"
#include "engine/platform/HapticsBackend.h"

struct _SDL_GameController;

namespace engine {

// Desktop haptics: rumbles the first connected SDL game controller (see GamepadRumble for how
// presets and vibrations map to its motors); with no controller nothing happens. A pad plugged
// in later is found at the next call. Works with SDL initialised by the window layer; starts
// the game-controller subsystem only when nobody did, and then stops it again. Never calls
// SDL_Quit.
class SdlGamepadHaptics final : public HapticsBackend {
 public:
  // Null when SDL's game-controller subsystem cannot start (logged as a warning).
  static std::unique_ptr<SdlGamepadHaptics> Create();

  ~SdlGamepadHaptics() override;
  SdlGamepadHaptics(const SdlGamepadHaptics&) = delete;
  SdlGamepadHaptics& operator=(const SdlGamepadHaptics&) = delete;

  void PlayPreset(HapticPreset preset) override;
  void PlayConstant(float amplitude, float frequency, float seconds) override;
  void Stop() override;

 private:
  explicit SdlGamepadHaptics(bool ownsSubsystem) : m_ownsSubsystem(ownsSubsystem) {}

  void Rumble(const GamepadRumble& rumble);
  // The open controller, opening the first attached one when there is none; or null.
  _SDL_GameController* Controller();

  _SDL_GameController* m_controller = nullptr;
  bool m_ownsSubsystem;
};

}  // namespace engine
