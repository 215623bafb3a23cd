/*
 * Maps each level moment to a fixed event name, with "level_unknown" for a value outside the enum.
 */
#include "engine/platform/LevelProgress.h"

namespace engine {

std::string_view ToString(LevelProgress progress) {
  switch (progress) {
    case LevelProgress::Started:
      return "level_started";
    case LevelProgress::Completed:
      return "level_completed";
    case LevelProgress::Failed:
      return "level_failed";
  }
  return "level_unknown";
}

}  // namespace engine
