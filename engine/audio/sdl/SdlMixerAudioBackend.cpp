#include "engine/audio/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavEncoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// About 23 ms at 44.1 kHz: low enough latency for shots, safe against underruns on slow VMs.
constexpr int kBufferFrames = 1024;
constexpr float kDeviceCheckSeconds = 1.0f;
// Pitches within 1/100 share a chunk, so a slightly varied pitch does not fill memory.
constexpr float kPitchSteps = 100.0f;

int MixerVolume(float volume) {
  if (!(volume > 0.0f)) return 0;
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

int PitchKey(float pitch) {
  if (!(pitch > 0.0f)) return static_cast<int>(kPitchSteps);
  return std::max(1, static_cast<int>(std::lround(pitch * kPitchSteps)));
}

void AlsaLineToDebugLog(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                        const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  Log::Debug(line);
}

// ALSA prints a screen of lines of its own to stderr when a device does not open, and again
// at every reopen attempt; SDL's reason in the one "running silent" line says it already, so
// ALSA's lines go to the debug log. SDL loads libasound at run time: the handler is set in
// that same library, which therefore stays loaded.
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(&AlsaLineToDebugLog);
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Create(std::string* failureReason) {
  QuietAlsa();
  bool ownsAudioSubsystem = false;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (failureReason != nullptr) *failureReason = SDL_GetError();
      return nullptr;
    }
    ownsAudioSubsystem = true;
  }
  std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend(ownsAudioSubsystem));
  if (!backend->Open(failureReason)) return nullptr;
  return backend;
}

std::unique_ptr<AudioBackend> SdlMixerAudioBackend::CreateOrSilent() {
  std::string reason;
  if (std::unique_ptr<AudioBackend> device = Create(&reason)) return device;
  return NullAudioBackend::ForMissingDevice(reason);
}

SdlMixerAudioBackend::SdlMixerAudioBackend(bool ownsAudioSubsystem)
    : m_ownsAudioSubsystem(ownsAudioSubsystem) {
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  Close();
  if (m_ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::Open(std::string* failureReason) {
  if (Mix_OpenAudio(AudioClip::kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    if (failureReason != nullptr) *failureReason = Mix_GetError();
    return false;
  }
  m_open = true;
  m_mixerChannels = Mix_AllocateChannels(static_cast<int>(m_channels.size()));
  Mix_MasterVolume(MixerVolume(m_masterVolume));
  for (int channel = 0; channel < m_mixerChannels; ++channel) {
    const ChannelState& state = m_channels[static_cast<std::size_t>(channel)];
    if (state.active && state.loop) Start(channel);
  }
  if (m_paused) Mix_Pause(-1);
  return true;
}

void SdlMixerAudioBackend::Close() {
  if (!m_open) return;
  Mix_HaltChannel(-1);
  // Chunks are in the closed device's format; a reopened one may differ.
  for (auto& [key, cached] : m_chunks) {
    if (cached.chunk != nullptr) Mix_FreeChunk(cached.chunk);
  }
  m_chunks.clear();
  Mix_CloseAudio();
  m_open = false;
  m_mixerChannels = 0;
}

void SdlMixerAudioBackend::Play(int channel, const std::shared_ptr<AudioClip>& clip, float volume,
                                float pitch, bool loop) {
  if (channel < 0 || clip == nullptr) return;
  ChannelState& state = StateOf(channel);
  state.clip = clip;
  state.volume = volume;
  state.pitch = pitch;
  state.loop = loop;
  state.active = true;
  if (m_open) Start(channel);
}

void SdlMixerAudioBackend::Start(int channel) {
  const ChannelState& state = m_channels[static_cast<std::size_t>(channel)];
  Mix_Chunk* chunk = ChunkFor(state.clip, state.pitch);
  if (chunk == nullptr) return;
  if (channel >= m_mixerChannels) m_mixerChannels = Mix_AllocateChannels(channel + 1);
  ApplyChannelVolume(channel);
  // Playing on a busy channel halts it first: a restart, never an overlap.
  if (Mix_PlayChannel(channel, chunk, state.loop ? -1 : 0) < 0) return;
  // A fresh play clears the channel's pause; a paused listener keeps it held.
  if (m_paused) Mix_Pause(channel);
}

void SdlMixerAudioBackend::Stop(int channel) {
  ChannelState* state = Existing(channel);
  if (state == nullptr) return;
  state->active = false;
  if (m_open && channel < m_mixerChannels) Mix_HaltChannel(channel);
}

void SdlMixerAudioBackend::SetChannelVolume(int channel, float volume) {
  ChannelState* state = Existing(channel);
  if (state == nullptr) return;
  state->volume = volume;
  if (m_open) ApplyChannelVolume(channel);
}

void SdlMixerAudioBackend::ApplyChannelVolume(int channel) {
  if (channel >= m_mixerChannels) return;
  Mix_Volume(channel, MixerVolume(m_channels[static_cast<std::size_t>(channel)].volume));
}

void SdlMixerAudioBackend::SetMasterVolume(float volume) {
  m_masterVolume = volume;
  if (m_open) Mix_MasterVolume(MixerVolume(volume));
}

void SdlMixerAudioBackend::SetPaused(bool paused) {
  m_paused = paused;
  if (!m_open) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

void SdlMixerAudioBackend::Update(float realSeconds) {
  m_secondsSinceCheck += realSeconds;
  if (m_secondsSinceCheck < kDeviceCheckSeconds) return;
  m_secondsSinceCheck = 0.0f;
  if (m_open) return;
  // Failures are expected while nothing is plugged in; the removal was logged already.
  if (Open(nullptr)) Log::Info("audio: device reopened");
}

void SdlMixerAudioBackend::OnDeviceRemoved() {
  if (!m_open) return;
  Log::Warning("audio: output device removed, reopening");
  Close();
}

SdlMixerAudioBackend::ChannelState& SdlMixerAudioBackend::StateOf(int channel) {
  const auto index = static_cast<std::size_t>(channel);
  if (index >= m_channels.size()) m_channels.resize(index + 1);
  return m_channels[index];
}

SdlMixerAudioBackend::ChannelState* SdlMixerAudioBackend::Existing(int channel) {
  if (channel < 0 || static_cast<std::size_t>(channel) >= m_channels.size()) return nullptr;
  return &m_channels[static_cast<std::size_t>(channel)];
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
  const ChunkKey key{clip.get(), PitchKey(pitch)};
  if (auto found = m_chunks.find(key); found != m_chunks.end()) return found->second.chunk;
  const std::vector<std::uint8_t> wav =
      WavEncoder::Encode(*clip, static_cast<float>(key.second) / kPitchSteps);
  // The mixer converts the WAV to the device's format and keeps its own copy.
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  // Cached even when null, so a clip the mixer refuses is reported once, not every play.
  if (chunk == nullptr) {
    Log::Warning("audio: cannot load clip \"" + clip->name() + "\" (" + Mix_GetError() + ")");
  }
  m_chunks.emplace(key, CachedChunk{clip, chunk});
  return chunk;
}

}  // namespace engine
