#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace game {

// The parsed game data file, shared by every section read from it: a load of the game reads its
// sections one by one, and the file is parsed once for all of them. The tree is kept with the
// bytes it came from, and a file is always read again and compared, so a changed file (a
// designer's edit, the next input of a fuzzer) is parsed anew.
// A file that cannot be read or does not parse has its error logged once a frame (a scene build
// reads every section within one), not once a section. Load time only; main thread.
class GameDataDocument {
 public:
  // The document of the source's file, or null after its error was logged.
  static std::shared_ptr<const nlohmann::json> Read(const engine::AssetSource& source);
};

}  // namespace game
