#pragma once

#include <string_view>

namespace engine {

// The moments of a level the analytics layer hears about.
enum class LevelProgress { Started, Completed, Failed };

// "level_started", "level_completed", "level_failed": the event names written to files.
std::string_view ToString(LevelProgress progress);

}  // namespace engine
