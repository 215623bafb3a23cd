#include "apps/snakelocks/BalanceRun.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/ProcessMemory.h"
#include "game/analytics/LevelLog.h"
#include "game/core/EX_GameManager.h"
#include "game/ui/EX_UIManager.h"

namespace snakelocks {

namespace {

bool LevelOver() {
  const game::EX_GameManager* manager = game::EX_GameManager::Instance();
  using STATE = game::EX_GameManager::STATE;
  return manager != nullptr && (manager->state == STATE::Win || manager->state == STATE::Lose);
}

// The level under way has gone on too long: it ends as not won unless it was over, and the next
// level of the order loads.
void GiveUp(game::LevelLog& log) {
  const game::LevelLog::Entry& level = *log.current();
  const bool over = LevelOver();
  engine::Log::Warning(
      "snakelocks: level " + std::to_string(level.level) + " (" + level.asset + ") " +
      (over ? "was not left" : "did not end") + " in " +
      std::to_string(static_cast<int>(BalanceRun::kGiveUpSeconds)) + " s of game time: " +
      (over ? "the next level plays" : "it counts as lost, and the next level plays"));
  log.GiveUp();
  if (game::EX_UIManager* screens = game::EX_UIManager::Instance()) {
    screens->NextLevelButtonForLevelDesign();
  }
}

// Whole megabytes, rounded.
unsigned long long Megabytes(std::uint64_t bytes) {
  constexpr std::uint64_t kMegabyte = 1024 * 1024;
  return static_cast<unsigned long long>((bytes + kMegabyte / 2) / kMegabyte);
}

// The program's memory at the end of the run's first level and of its last, so that a long run
// shows whether it stays flat; nothing where the system does not say.
void PrintResident(std::optional<std::uint64_t> first, std::size_t levels) {
  const std::optional<std::uint64_t> last = engine::ProcessMemory::ResidentBytes();
  if (!first || !last) return;
  std::printf("snakelocks: resident %llu MB at level 1, %llu MB at level %zu\n", Megabytes(*first),
              Megabytes(*last), levels);
}

}  // namespace

BalanceRun::BalanceRun(Flags& flags) : m_levels(flags.levels) {
  if (!(flags.fixedDt > 0.0f)) flags.fixedDt = kNominalFrameSeconds;
  if (flags.dataDir.empty()) {
    m_freshData.emplace("snakelocks-balance");
    flags.dataDir = m_freshData->path().string();
  }
}

void BalanceRun::Play(engine::Application& app) const {
  game::LevelLog& log = *app.scene().FindObjectOfType<game::LevelLog>();
  const auto started = std::chrono::steady_clock::now();
  const auto wanted = static_cast<std::size_t>(m_levels);
  // Each level is given up once: its reload comes at the end of the next frame.
  std::size_t givenUp = wanted;
  std::optional<std::uint64_t> firstResident;
  bool firstLevelOver = false;
  while (log.levels().size() < wanted && !engine::Application::quitRequested()) {
    app.RunFrame();
    if (!firstLevelOver && !log.levels().empty()) {
      firstLevelOver = true;
      firstResident = engine::ProcessMemory::ResidentBytes();
    }
    if (log.currentSeconds() > kGiveUpSeconds && givenUp != log.levels().size()) {
      givenUp = log.levels().size();
      GiveUp(log);
    }
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  const auto won = std::count_if(log.levels().begin(), log.levels().end(),
                                 [](const game::LevelLog::Entry& level) { return level.won; });
  std::printf("snakelocks: %zu levels played, %td won, in %.1f s of wall time\n",
              log.levels().size(), won, wall.count());
  PrintResident(firstResident, log.levels().size());
}

}  // namespace snakelocks
