// A level file, with every kind the game places registered: loaded as the game loads it (each
// kind reads its settings then), and its objects made in a headless scene and taken down.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "fuzz/ScratchFolder.h"
#include "game/core/EX_Level.h"
#include "game/core/LevelLoader.h"
#include "game/scene/PlacedKinds.h"

namespace {

// The level's objects are made here; nothing is drawn.
engine::Application& HeadlessApplication(const snakelocks::fuzz::ScratchFolder& folder) {
  static const std::unique_ptr<engine::Application> app = [&folder] {
    engine::ApplicationOptions options;
    options.dataDirectory = folder.path();
    options.assetsDirectory = SNAKELOCKS_ASSETS_DIR;
    options.fixedFrameSeconds = 1.0f / 60.0f;
    options.seed = 1;
    options.buildFrames = false;
    auto made = std::make_unique<engine::Application>(std::move(options));
    made->LoadScene({});
    game::PlacedKinds::RegisterAll();
    return made;
  }();
  return *app;
}

void MakeAndTakeDown(engine::Application& app, const game::EX_Level& level) {
  engine::GameObject& made = app.scene().Instantiate(*level.LevelPrefab);
  app.scene().Destroy(made);
  // The destroy is carried out at the end of the frame, before any Start or Update.
  app.RunFrame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const snakelocks::fuzz::ScratchFolder folder;
  static engine::LogCapture log;
  engine::Application& app = HeadlessApplication(folder);
  const engine::AssetSource source{folder.Write("Level_fuzz.json", data, size), "Level_fuzz"};
  if (const std::shared_ptr<game::EX_Level> level = game::LevelLoader::Load(source)) {
    MakeAndTakeDown(app, *level);
  }
  log.Clear();
  return 0;
}
