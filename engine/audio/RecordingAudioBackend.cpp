/*
 * Appends one AudioCall per request to a single list, so the order between different kinds of call
 * is kept. Arguments are stored as given, with no clamping or channel check.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

void RecordingAudioBackend::Play(int channel, const std::shared_ptr<AudioClip>& clip, float volume,
                                 float pitch, bool loop) {
  // The stored shared pointer keeps the clip alive until Clear or the recorder's destruction.
  m_calls.push_back({.kind = AudioCall::Kind::Play,
                     .channel = channel,
                     .clip = clip,
                     .volume = volume,
                     .pitch = pitch,
                     .loop = loop});
}

void RecordingAudioBackend::Stop(int channel) {
  m_calls.push_back({.kind = AudioCall::Kind::Stop, .channel = channel});
}

void RecordingAudioBackend::SetChannelVolume(int channel, float volume) {
  m_calls.push_back(
      {.kind = AudioCall::Kind::SetChannelVolume, .channel = channel, .volume = volume});
}

void RecordingAudioBackend::SetMasterVolume(float volume) {
  // The channel stays at its default of -1, as the master volume belongs to none.
  m_calls.push_back({.kind = AudioCall::Kind::SetMasterVolume, .volume = volume});
}

void RecordingAudioBackend::SetPaused(bool paused) {
  m_calls.push_back({.kind = AudioCall::Kind::SetPaused, .paused = paused});
}

// Returns copies, so the result outlives a later Clear.
std::vector<AudioCall> RecordingAudioBackend::CallsOf(AudioCall::Kind kind) const {
  std::vector<AudioCall> found;
  for (const AudioCall& call : m_calls) {
    if (call.kind == kind) found.push_back(call);
  }
  return found;
}

}  // namespace engine
