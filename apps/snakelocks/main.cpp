// The player's program: the game in a window, or headless for tests and tools.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/sdl/WindowedRunner.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Time.h"
#include "game/analytics/RunReport.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/SceneContract.h"
#include "game/scene/GameScene.h"

namespace {

struct Flags {
  bool headless = false;
  int frames = 0;
  float seconds = 0.0f;
  float fixedDt = 0.0f;
  std::string dataDir;
  std::string assetsDir = SNAKELOCKS_ASSETS_DIR;
  std::optional<std::uint32_t> seed;
  std::string screenshot;
  float screenshotAt = 0.0f;
  bool autoplay = false;
  std::string report;
  int level = 0;
};

// A headless run without a limit would never end: it stops after ten seconds of frames.
constexpr int kDefaultHeadlessFrames = 600;

void AddFlags(CLI::App& cli, Flags& flags) {
  cli.add_flag("--headless", flags.headless, "Run the simulation without a window or sound");
  cli.add_option("--frames", flags.frames, "Stop after this many frames")
      ->check(CLI::PositiveNumber);
  cli.add_option("--seconds", flags.seconds, "Stop after this many seconds of game time")
      ->check(CLI::PositiveNumber);
  cli.add_option("--fixed-dt", flags.fixedDt, "Every frame lasts exactly this many seconds")
      ->check(CLI::Range(0.0001f, 1.0f));
  cli.add_option("--data-dir", flags.dataDir, "Folder for preferences and records");
  cli.add_option("--assets-dir", flags.assetsDir, "Folder the levels and game data are read from")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", flags.seed, "Seed of the random generator");
  cli.add_option("--screenshot", flags.screenshot, "Write a PNG of the window, then quit");
  cli.add_option("--at", flags.screenshotAt, "Game time of the screenshot in seconds")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--autoplay", flags.autoplay, "A bot starts play and steers");
  cli.add_option("--report", flags.report, "Write a JSON summary of the run when it ends");
  cli.add_option("--level", flags.level, "Play this level (1-based)")->check(CLI::PositiveNumber);
}

// The game scene, with the bot and the report when asked for; runs again at every reload.
engine::Scene::Builder GameBuilder(const Flags& flags, engine::ScriptedInput& bot) {
  return [&flags, &bot](engine::Scene& scene) {
    game::BuildGameScene(scene);
    if (flags.autoplay) game::AutoPlayer::AddTo(scene, bot);
    if (!flags.report.empty()) game::RunReport::AddTo(scene, flags.report);
  };
}

int FrameLimit(const Flags& flags) {
  if (flags.frames > 0) return flags.frames;
  if (flags.seconds > 0.0f) {
    const float frame = flags.fixedDt > 0.0f ? flags.fixedDt : 1.0f / 60.0f;
    return static_cast<int>(flags.seconds / frame + 0.5f);
  }
  return 0;
}

void PrintSummary(const engine::Application& app, std::size_t objects) {
  std::printf("snakelocks: %d frames, %.2f s of game time, %zu objects, %d errors, data in %s\n",
              engine::Time::frameCount(), static_cast<double>(engine::Time::time()), objects,
              engine::Log::errorCount(), app.options().dataDirectory.string().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Snakelocks: a gorgon runs, her snake strands shoot."};
  Flags flags;
  AddFlags(cli, flags);
  CLI11_PARSE(cli, argc, argv);

  engine::ApplicationOptions options;
  options.dataDirectory = flags.dataDir;
  options.assetsDirectory = flags.assetsDir;
  options.fixedFrameSeconds = flags.fixedDt;
  options.seed = flags.seed;
  // The bot's finger, made before the application, which reads it until it shuts down.
  engine::ScriptedInput bot;
  engine::Application app(std::move(options));
  if (flags.level > 0) {
    engine::PlayerPrefs::SetInt(game::PrefKeys::kLevel, flags.level - 1);
  }
  engine::Scene& scene = app.LoadScene(GameBuilder(flags, bot));

  if (flags.headless) {
    const int limit = FrameLimit(flags);
    app.RunFrames(limit > 0 ? limit : kDefaultHeadlessFrames);
    PrintSummary(app, scene.objectCount());
    app.Shutdown();
    return 0;
  }
  engine::WindowedRunOptions run;
  run.maxFrames = FrameLimit(flags);
  if (!flags.screenshot.empty()) run.screenshotFile = flags.screenshot;
  run.screenshotAtSeconds = flags.screenshotAt;
  return engine::WindowedRunner::Run(app, run) ? 0 : 1;
}
