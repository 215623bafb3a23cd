#pragma once

#include <cstdint>

namespace engine {

// Where a preference store puts its snapshots on disk.
enum class PreferenceWriteThread : std::uint8_t {
  // On the writer's own thread, so a frame never waits on fsync: the game.
  Background,
  // Within the call that hands the snapshot over, with no thread to start and join: tools that
  // open thousands of stores a second, such as the fuzz target of the preference file.
  Caller,
};

}  // namespace engine
