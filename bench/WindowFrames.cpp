#include "bench/WindowFrames.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <utility>

#include "bench/PreloadedMallocCount.h"
#include "engine/app/sdl/SdlInputSource.h"
#include "engine/app/sdl/SdlWindow.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlBackend.h"
#include "tests/support/AllocationCounter.h"

namespace engine::bench {

namespace {

// The last frames of the warm-up are drawn, so that every mesh and texture is uploaded and the
// stream buffers have grown before measuring; the earlier ones only simulate, which is quick.
constexpr int kDrawnWarmUpFrames = 60;

// CPU time of every thread of the process: the software renderer's rasteriser threads as well.
double ProcessCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

void MeasureWindowFrames(benchmark::State& state, WindowFrameSetUp setUp) {
  WindowOptions windowOptions;
  windowOptions.size = setUp.windowSize;
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(windowOptions);
  if (!window) {
    state.SkipWithError("no window (run under Xvfb: xvfb-run -a -s '-screen 0 1280x1024x24')");
    return;
  }
  const PreloadedMallocCount mallocs;
  // Window events go nowhere: the scene's own input (a bot's) stays in charge.
  SdlInputSource events;
  Application app(std::move(setUp.options));
  const glm::ivec2 drawable = window->drawableSize();
  Screen::SetSize(drawable.x, drawable.y);
  app.LoadScene(std::move(setUp.scene));
  const int drawnWarmUp = std::min(setUp.warmUpFrames, kDrawnWarmUpFrames);
  app.RunFrames(setUp.warmUpFrames - drawnWarmUp);
  auto backend = std::make_unique<GlBackend>(drawable.x, drawable.y);
  const GlBackend& gl = *backend;
  app.SetRenderBackend(std::move(backend));
  app.RunFrames(drawnWarmUp);

  const std::uint64_t allocationsBefore = AllocationCounter::count();
  const std::uint64_t mallocsBefore = mallocs.calls();
  const double cpuBefore = ProcessCpuMilliseconds();
  for (auto _ : state) {
    window->PumpEvents(events);
    app.RunFrame();
    window->SwapBuffers();
  }
  // All read before the counters below, whose first use adds them to the benchmark's map.
  const double cpu = ProcessCpuMilliseconds() - cpuBefore;
  const std::uint64_t allocations = AllocationCounter::count() - allocationsBefore;
  const std::uint64_t processMallocs = mallocs.calls() - mallocsBefore;
  state.counters["drawCalls"] = static_cast<double>(gl.drawCalls());
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (mallocs.present()) {
    state.counters["driver mallocs/frame"] =
        benchmark::Counter(static_cast<double>(processMallocs), benchmark::Counter::kAvgIterations);
  }
  state.counters["all threads cpu ms/frame"] =
      benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (setUp.report) setUp.report(state);
  app.Shutdown();
  app.SetRenderBackend(nullptr);
  app.SetInputSource(nullptr);
}

}  // namespace engine::bench
