#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"

namespace engine::bench {

// How a window benchmark starts: the window's size (none: the desktop's default), the
// application's options (data folder, assets, fixed frame time, seed), the scene and the frames
// run before measuring.
struct WindowFrameSetUp {
  std::optional<glm::ivec2> windowSize;
  engine::ApplicationOptions options;
  engine::Scene::Builder scene;
  int warmUpFrames = 60;
  // Adds counters of the scene's own after the measured frames; may be empty.
  std::function<void(benchmark::State&)> report;
};

// Measures whole frames (events, the frame, the swap) of a scene drawn by the OpenGL backend in
// a real window, one an iteration; run it under Xvfb for the software renderer. Reports the
// last frame's draw calls, the program's heap allocations per frame, the CPU time of all the
// process's threads per frame (the software renderer rasterises on threads of its own, and on
// a busy machine this is steadier than the wall time) and, with the malloc counter preloaded,
// the heap calls of the whole process per frame, the driver's included. Only the last frames of
// the warm-up are drawn. Skips with an error when no window opens.
void MeasureWindowFrames(benchmark::State& state, WindowFrameSetUp setUp);

}  // namespace engine::bench
