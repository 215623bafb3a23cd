#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRunningTweens = 10'000;
constexpr int kTimersPerFrame = 1'000;

// A manager that the facade reaches for the length of one benchmark.
class CurrentTweens {
 public:
  CurrentTweens() { Tweens::SetCurrent(&manager); }
  ~CurrentTweens() { Tweens::SetCurrent(nullptr); }
  CurrentTweens(const CurrentTweens&) = delete;
  CurrentTweens& operator=(const CurrentTweens&) = delete;

  TweenManager manager;
};

// Runs the frames of the benchmark after one warm-up frame and reports the heap allocations
// each frame made.
template <class Frame>
void RunFrames(benchmark::State& state, Frame&& frame, int itemsPerFrame) {
  frame();
  const std::uint64_t before = AllocationCounter::count();
  for (auto _ : state) frame();
  state.counters["allocations/frame"] = benchmark::Counter(
      static_cast<double>(AllocationCounter::count() - before), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * itemsPerFrame);
}

// The time of one item of a frame (shown in ns), for comparing counts side by side.
void ReportTimePerItem(benchmark::State& state, std::size_t itemsPerFrame) {
  const double items = static_cast<double>(itemsPerFrame) * static_cast<double>(state.iterations());
  state.counters["time/tween"] =
      benchmark::Counter(items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Transforms swinging for ever, one local move each: one frame's advance.
void BM_AdvanceTransformTweens(benchmark::State& state) {
  CurrentTweens tweens;
  std::vector<std::unique_ptr<Transform>> transforms;
  for (int i = 0; i < kRunningTweens; ++i) {
    transforms.push_back(std::make_unique<Transform>());
    Tweens::LocalMove(*transforms.back(), glm::vec3(1.0f, 2.0f, 3.0f), 1.0f + 0.001f * i)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad);
  }
  RunFrames(
      state, [&] { tweens.manager.Advance(kFrame, kFrame); }, kRunningTweens);
}
BENCHMARK(BM_AdvanceTransformTweens)->Unit(benchmark::kMicrosecond);

// Floats behind getters and setters, the form the layers above build their shortcuts on.
void BM_AdvanceValueTweens(benchmark::State& state) {
  CurrentTweens tweens;
  std::vector<float> values(kRunningTweens, 0.0f);
  for (float& value : values) {
    Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  RunFrames(
      state, [&] { tweens.manager.Advance(kFrame, kFrame); }, kRunningTweens);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_AdvanceValueTweens)->Unit(benchmark::kMicrosecond);

// Ease and write of bare float arrays, nothing else: the floor under BM_FloatTweens, so that
// the manager's share of each tween's time reads as a ratio on the same machine and run.
void BM_FloatTweensBaseline(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> elapsed(count, 0.0f);
  std::vector<float> durations(count);
  std::vector<float> values(count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    durations[i] = 1.0f + 0.001f * static_cast<float>(i % 1000);
  }
  RunFrames(
      state,
      [&] {
        for (std::size_t i = 0; i < count; ++i) {
          elapsed[i] += kFrame;
          if (elapsed[i] >= durations[i]) elapsed[i] -= durations[i];
          const float eased = EvaluateEase(Ease::InOutQuad, elapsed[i] / durations[i], 0.0f);
          values[i] = 0.0f * (1.0f - eased) + 1.0f * eased;
        }
        benchmark::DoNotOptimize(values.data());
      },
      static_cast<int>(count));
  ReportTimePerItem(state, count);
}
BENCHMARK(BM_FloatTweensBaseline)->Arg(1'000)->Arg(10'000)->Arg(100'000);

// Plain floats swinging for ever, written in place: one frame's advance.
void BM_FloatTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  CurrentTweens tweens;
  std::vector<float> values(count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    Tweens::To(values[i], 1.0f, 1.0f + 0.001f * static_cast<float>(i % 1000))
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad);
  }
  RunFrames(
      state, [&] { tweens.manager.Advance(kFrame, kFrame); }, static_cast<int>(count));
  ReportTimePerItem(state, count);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweens)->Arg(1'000)->Arg(10'000)->Arg(100'000);

// Zero-length timers on the time keeper, tagged and with a completion action: started, then
// completed by the frame's advance, their slots recycled for the next frame.
void BM_StartAndEndTimers(benchmark::State& state) {
  CurrentTweens tweens;
  Transform keeper;
  int fired = 0;
  int* counter = &fired;
  RunFrames(
      state,
      [&] {
        for (int i = 0; i < kTimersPerFrame; ++i) {
          Tweens::MoveX(keeper, 0.0f, 0.0f).SetId("haitAtack").OnComplete([counter] {
            ++*counter;
          });
        }
        tweens.manager.Advance(kFrame, kFrame);
      },
      kTimersPerFrame);
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_StartAndEndTimers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
