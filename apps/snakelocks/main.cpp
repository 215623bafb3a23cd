// The player's program: the game in a window, or headless for tests and tools.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/scene/GameScene.h"

namespace {

struct Flags {
  bool headless = false;
  int frames = 0;
  float fixedDt = 0.0f;
  std::string dataDir;
  std::string assetsDir = SNAKELOCKS_ASSETS_DIR;
  std::uint32_t seed = 0;
  bool seedGiven = false;
};

// A headless run without a frame limit would never end: default to ten seconds of frames.
constexpr int kDefaultHeadlessFrames = 600;

void PrintSummary(const engine::Application& app, engine::Scene& scene) {
  std::printf("snakelocks: %d frames, %.2f s of game time, %zu objects, %d errors, data in %s\n",
              engine::Time::frameCount(), static_cast<double>(engine::Time::time()),
              scene.objectCount(), engine::Log::errorCount(),
              app.options().dataDirectory.string().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Snakelocks: a gorgon runs, her snake strands shoot."};
  Flags flags;
  cli.add_flag("--headless", flags.headless, "Run the simulation without a window");
  cli.add_option("--frames", flags.frames, "Stop after this many frames")
      ->check(CLI::PositiveNumber);
  cli.add_option("--fixed-dt", flags.fixedDt, "Every frame lasts exactly this many seconds")
      ->check(CLI::Range(0.0001f, 1.0f));
  cli.add_option("--data-dir", flags.dataDir, "Folder for preferences and records");
  cli.add_option("--assets-dir", flags.assetsDir, "Folder the levels and game data are read from")
      ->check(CLI::ExistingDirectory);
  auto* seed = cli.add_option("--seed", flags.seed, "Seed of the random generator");
  CLI11_PARSE(cli, argc, argv);
  flags.seedGiven = seed->count() > 0;

  engine::ApplicationOptions options;
  options.dataDirectory = flags.dataDir;
  options.assetsDirectory = flags.assetsDir;
  options.fixedFrameSeconds = flags.fixedDt;
  if (flags.seedGiven) options.seed = flags.seed;

  engine::Application app(std::move(options));
  engine::Scene& scene = app.LoadScene(game::BuildGameScene);
  // The window comes with the renderer; until then every run is headless.
  app.RunFrames(flags.frames > 0 ? flags.frames : kDefaultHeadlessFrames);
  PrintSummary(app, scene);
  app.Shutdown();
  return 0;
}
