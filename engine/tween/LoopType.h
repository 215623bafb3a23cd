#pragma once

#include <cstdint>

namespace engine {

// What a tween does at the end of each loop but the last.
enum class LoopType : std::uint8_t {
  Restart,      // jumps back to the start value and plays again
  Yoyo,         // plays the previous loop backwards in time, so two loops return to the start
  Incremental,  // plays again from where it ended, adding the same change each loop
};

}  // namespace engine
