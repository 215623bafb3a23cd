/*
 * Passes vibration calls to one shared backend. Play, PlayConstant and Stop each ask Reachable for
 * it, so the enable flag and the null check apply to all three alike.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/HapticsBackend.h"

namespace engine {
namespace {

HapticsBackend* s_backend = nullptr;
bool s_active = true;

// The backend calls may go to: none while haptics are switched off.
HapticsBackend* Reachable() {
  return s_active ? s_backend : nullptr;
}

}  // namespace

void Haptics::SetBackend(HapticsBackend* backend) {
  s_backend = backend;
}

HapticsBackend* Haptics::backend() {
  return s_backend;
}

void Haptics::Play(HapticPreset preset) {
  if (HapticsBackend* backend = Reachable()) backend->PlayPreset(preset);
}

void Haptics::PlayConstant(float amplitude, float frequency, float seconds) {
  if (HapticsBackend* backend = Reachable()) backend->PlayConstant(amplitude, frequency, seconds);
}

void Haptics::Stop() {
  if (HapticsBackend* backend = Reachable()) backend->Stop();
}

void Haptics::SetHapticsActive(bool active) {
  // Only the flag changes: the backend stays set, so switching on again needs no new SetBackend,
  // and calls skipped meanwhile are not replayed.
  s_active = active;
}

bool Haptics::hapticsActive() {
  return s_active;
}

}  // namespace engine
