// The game data file, assets/game.json, read section by section as the game reads it.
#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "fuzz/ScratchFolder.h"
#include "game/core/GameData.h"
#include "game/scene/GameDataSections.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const snakelocks::fuzz::ScratchFolder folder;
  static engine::LogCapture log;
  const engine::AssetSource source{folder.Write("game.json", data, size),
                                   game::GameData::kAssetName};
  for (const game::GameDataSections::Entry& entry : game::GameDataSections::All()) {
    entry.read(source);
  }
  log.Clear();
  return 0;
}
