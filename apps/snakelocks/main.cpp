// The player's program: the game in a window, or headless for tests and tools.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "apps/snakelocks/AssetsFolder.h"
#include "apps/snakelocks/BalanceRun.h"
#include "apps/snakelocks/IconPicture.h"
#include "apps/snakelocks/ProgramFlags.h"
#include "apps/snakelocks/Replay.h"
#include "apps/snakelocks/Validate.h"
#include "engine/app/Application.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/sdl/WindowedRunner.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Time.h"
#include "game/analytics/LevelLog.h"
#include "game/analytics/RunReport.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/InputNoise.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/SceneContract.h"
#include "game/scene/GameScene.h"
#include "game/scene/LevelMap.h"

namespace {

using snakelocks::Flags;

engine::WindowOptions WindowOptionsOf(const Flags& flags) {
  engine::WindowOptions options;
  const bool mapSize = flags.map > 0 && flags.window.empty();
  options.size = snakelocks::ParseWindowSize(mapSize ? snakelocks::kMapWindow : flags.window);
  return options;
}

// The game scene, with the bot and the report when asked for; runs again at every reload.
engine::Scene::Builder GameBuilder(const Flags& flags, engine::ScriptedInput& bot,
                                   snakelocks::Replay& replay, game::InputNoise* noise) {
  return [&flags, &bot, &replay, noise](engine::Scene& scene) {
    game::BuildGameScene(scene, {.window = !flags.headless, .playerAtControls = !flags.autoplay});
    replay.AddTo(scene);
    if (flags.autoplay) game::AutoPlayer::AddTo(scene, bot).SetNoise(noise);
    if (flags.levels > 0) game::LevelLog::AddTo(scene, flags.levels);
    if (!flags.report.empty()) game::RunReport::AddTo(scene, flags.report);
    if (flags.map > 0) game::LevelMap::AddTo(scene);
  };
}

// Past the order's end the level manager plays a random entry: say so, it is easy to miss.
void ReportLevelPastTheOrder(const Flags& flags) {
  const game::EX_LevelManager* levels = game::EX_LevelManager::Instance();
  if (flags.level == 0 || levels == nullptr || flags.level <= levels->levelCount) return;
  std::printf(
      "snakelocks: --level %d is past the %d levels of the order; a random level of the "
      "order plays (number %d)\n",
      flags.level, levels->levelCount, levels->levelnumber + 1);
}

void ReportNoDisplay() {
  std::fprintf(stderr,
               "snakelocks: no display to open a window on (is DISPLAY set?); run with "
               "--headless for the simulation alone\n");
}

void PrintSummary(const engine::Application& app, std::size_t objects) {
  std::printf(
      "snakelocks: %d frames, %.2f s of game time, %zu objects, %d errors, frame simulation mean "
      "%.2f ms, worst %.2f ms, assets in %s, data in %s\n",
      engine::Time::frameCount(), static_cast<double>(engine::Time::time()), objects,
      engine::Log::errorCount(), app.simulationTimes().meanMilliseconds(),
      app.simulationTimes().worstMilliseconds(), app.options().assetsDirectory.string().c_str(),
      app.options().dataDirectory.string().c_str());
}

// Without --assets-dir, the installed data beside the program, else the source tree's.
bool FindAssets(Flags& flags) {
  if (!flags.assetsDir.empty()) return true;
  const std::filesystem::path exe = snakelocks::AssetsFolder::RunningProgram();
  const std::optional<std::filesystem::path> found =
      snakelocks::AssetsFolder::Find(exe, SNAKELOCKS_ASSETS_DIR);
  if (!found) {
    const auto candidates = snakelocks::AssetsFolder::Candidates(exe, SNAKELOCKS_ASSETS_DIR);
    std::fprintf(stderr, "snakelocks: %s\n", snakelocks::AssetsFolder::Missing(candidates).c_str());
    return false;
  }
  flags.assetsDir = found->string();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Snakelocks: a gorgon runs, her snake strands shoot."};
  Flags flags;
  snakelocks::AddFlags(cli, flags);
  try {
    cli.parse(argc, argv);
    snakelocks::CheckCombinations(flags);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }
  if (!FindAssets(flags)) return 1;
  if (!flags.icon.empty()) {
    return snakelocks::IconPicture::Render(flags.icon, flags.iconSize, flags.assetsDir);
  }
  if (flags.validate) return snakelocks::Validate(*flags.validate, flags.assetsDir);
  // Made before the application, which uses the data folder it may make until it shuts down.
  std::optional<snakelocks::BalanceRun> balance;
  if (flags.levels > 0) balance.emplace(flags);
  snakelocks::Replay replay;
  if (!replay.Prepare(flags)) return 1;
  // Its own stream, which goes on from level to level: the game's draws stay as they are.
  std::optional<game::InputNoise> noise;
  if (flags.noise) noise.emplace(flags.seed.value_or(std::random_device{}()));

  engine::ApplicationOptions options;
  options.dataDirectory = flags.dataDir;
  options.assetsDirectory = flags.assetsDir;
  options.fixedFrameSeconds = flags.fixedDt;
  // A map is the same picture every time: the level's random draws come out alike.
  options.seed =
      flags.map > 0 ? std::optional(flags.seed.value_or(snakelocks::kMapSeed)) : flags.seed;
  // Nothing looks at a headless run's pictures.
  options.buildFrames = !flags.headless;
  // The bot's finger, made before the application, which reads it until it shuts down.
  engine::ScriptedInput bot;
  engine::Application app(std::move(options));
  // Ctrl-C or SIGTERM ends the run as a quit does, headless or in the window.
  engine::QuitSignals::Install();
  // The window opens before the scene is built, so that the scene is laid out for its size.
  std::unique_ptr<engine::WindowedRunner> window;
  if (!flags.headless) {
    engine::WindowedRunResult failure = engine::WindowedRunResult::Failed;
    window = engine::WindowedRunner::Open(app, WindowOptionsOf(flags), failure);
    if (!window) {
      if (failure == engine::WindowedRunResult::NoDisplay) ReportNoDisplay();
      return 1;
    }
  }
  replay.Begin(app);
  if (const int level = flags.map > 0 ? flags.map : flags.level; level > 0) {
    engine::PlayerPrefs::SetInt(game::PrefKeys::kLevel, level - 1);
  }
  engine::Scene& scene = app.LoadScene(GameBuilder(flags, bot, replay, noise ? &*noise : nullptr));
  ReportLevelPastTheOrder(flags);

  if (flags.headless) {
    if (balance) {
      balance->Play(app);
    } else {
      const int limit = snakelocks::FrameLimit(flags);
      app.RunFrames(limit > 0 ? limit : snakelocks::kDefaultHeadlessFrames);
    }
    PrintSummary(app, scene.objectCount());
    app.Shutdown();
    return replay.Finish() ? 0 : 1;
  }
  engine::WindowedRunOptions run;
  run.maxFrames = snakelocks::FrameLimit(flags);
  if (!flags.screenshot.empty()) run.screenshotFile = flags.screenshot;
  run.screenshotAtSeconds = flags.screenshotAt;
  const bool shown = window->Run(run) == engine::WindowedRunResult::Done;
  return replay.Finish() && shown ? 0 : 1;
}
