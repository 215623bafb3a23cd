/*
 * Draws the icon scene in a window, saves one screenshot of it and has IconDisc cut that same PNG
 * to a round badge in place. The application must exist before the runner that opens its window,
 * and the scene is loaded before the run starts.
 */
#include "apps/snakelocks/IconPicture.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>

#include "apps/snakelocks/FreshDataFolder.h"
#include "apps/snakelocks/IconDisc.h"
#include "apps/snakelocks/ProgramFlags.h"
#include "engine/app/Application.h"
#include "engine/app/sdl/WindowedRunner.h"
#include "game/scene/IconScene.h"

namespace snakelocks {

namespace {

// Her idle sway has settled into a calm moment of its loop by then.
constexpr float kPoseSeconds = 1.0f;
constexpr std::uint32_t kIconSeed = 1;

}  // namespace

int IconPicture::Render(const std::filesystem::path& png, int side,
                        const std::filesystem::path& assetsDir) {
  // Declared before app, so it is destroyed after it: the data folder lasts as long as the
  // application that was given its path.
  const FreshDataFolder data("snakelocks-icon");
  engine::ApplicationOptions options;
  options.dataDirectory = data.path();
  options.assetsDirectory = assetsDir;
  options.fixedFrameSeconds = kNominalFrameSeconds;
  options.seed = kIconSeed;
  engine::Application app(std::move(options));
  engine::WindowOptions window;
  window.title = "Snakelocks icon";
  window.size = glm::ivec2(side, side);
  engine::WindowedRunResult failure = engine::WindowedRunResult::Failed;
  std::unique_ptr<engine::WindowedRunner> runner =
      engine::WindowedRunner::Open(app, window, failure);
  // Open reports its reason through failure; the hint about xvfb-run is printed just for a missing
  // display.
  if (!runner) {
    if (failure == engine::WindowedRunResult::NoDisplay) {
      std::fprintf(stderr,
                   "snakelocks: --icon draws in a window and there is no display (is DISPLAY "
                   "set?); run it under xvfb-run -a\n");
    }
    return 1;
  }
  app.LoadScene(game::IconScene::Build);
  engine::WindowedRunOptions run;
  run.screenshotFile = png;
  run.screenshotAtSeconds = kPoseSeconds;
  const bool drawn = runner->Run(run) == engine::WindowedRunResult::Done;
  runner.reset();
  // The cut is skipped when the run did not finish, so the exit code is 0 only when both steps
  // succeed.
  return drawn && IconDisc::CutFile(png) ? 0 : 1;
}

}  // namespace snakelocks
