/*
 * Logs the reason for the missing device, then hands back a silent backend rather than null.
 */
#include "engine/audio/NullAudioBackend.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> NullAudioBackend::ForMissingDevice(std::string_view reason) {
  Log::Warning("audio: no device, running silent (" + std::string(reason) + ")");
  return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
