// Frame cost of the engine's dispatch: a scene of 10,000 behaviours with empty hooks.
#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempDirectory.h"

namespace {

// Each hook is overridden with an empty body, so the frame time is the cost of reaching the hooks
// and not of work done in them.
struct EmptyHooks : engine::Behaviour {
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
};

void BM_FrameOfTenThousandBehaviours(benchmark::State& state) {
  // Declared before the application, so it is destroyed after it.
  engine::testing::TempDirectory data;
  engine::ApplicationOptions options;
  options.dataDirectory = data.path();
  options.fixedFrameSeconds = 1.0f / 60.0f;
  options.seed = 1;
  engine::Application app(options);
  app.LoadScene([](engine::Scene& scene) {
    for (int i = 0; i < 10'000; ++i) scene.CreateGameObject("b").AddComponent<EmptyHooks>();
  });
  app.RunFrames(120);  // past every first-frame start-up
  // Read after the warm-up, so start-up allocations stay out; kAvgIterations divides the growth by
  // the timed frames, so 500 allocations over 1,000 frames show as 0.5.
  const std::uint64_t before = AllocationCounter::count();
  for (auto _ : state) app.RunFrame();
  state.counters["allocations/frame"] = benchmark::Counter(
      static_cast<double>(AllocationCounter::count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOfTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
