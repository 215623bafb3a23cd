/*
 * Holds the current backend pointer and a table, indexed by channel id, of which ids are taken.
 * The two are independent: channels can be acquired and released with no backend set, and changing
 * the backend leaves the table alone.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

AudioBackend* s_backend = nullptr;
std::vector<bool> s_channelsInUse;

}  // namespace

void Audio::SetBackend(AudioBackend* backend) {
  s_backend = backend;
  if (s_backend == nullptr) return;
  s_backend->SetMasterVolume(AudioListener::volume());
  s_backend->SetPaused(AudioListener::pause());
}

AudioBackend* Audio::backend() {
  return s_backend;
}

int Audio::AcquireChannel() {
  // Lowest first keeps ids dense: a mixer allocates channels up to the highest id in use.
  auto free = std::find(s_channelsInUse.begin(), s_channelsInUse.end(), false);
  // With ids 0 to 2 all taken, this appends a fourth entry and yields id 3. The iterator is
  // replaced by insert's result because growth can invalidate the old one.
  if (free == s_channelsInUse.end()) free = s_channelsInUse.insert(free, false);
  *free = true;
  return static_cast<int>(free - s_channelsInUse.begin());
}

// An id outside the table is ignored, and the table never shrinks.
void Audio::ReleaseChannel(int channel) {
  if (channel >= 0 && static_cast<std::size_t>(channel) < s_channelsInUse.size()) {
    s_channelsInUse[static_cast<std::size_t>(channel)] = false;
  }
}

}  // namespace engine
