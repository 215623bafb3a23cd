#pragma once

#include <optional>

#include "apps/snakelocks/FreshDataFolder.h"
#include "apps/snakelocks/ProgramFlags.h"

namespace engine {
class Application;
}

namespace snakelocks {

// The designer's balance run (--levels N): the bot plays N levels of the level order in a row in
// one process, shopping between them, while the level log notes each one for the report. A level
// that has not ended after kGiveUpSeconds of game time is given up with a warning: it counts as
// lost and the next level of the order plays, so one level that stops the bot does not stop
// the run.
class BalanceRun {
 public:
  static constexpr float kGiveUpSeconds = 300.0f;
  // Fills in what the flags leave open: frames of kNominalFrameSeconds, and a fresh data
  // folder, as a new install has, unless --data-dir names one (it is removed when the run is
  // destroyed).
  explicit BalanceRun(Flags& flags);
  BalanceRun(const BalanceRun&) = delete;
  BalanceRun& operator=(const BalanceRun&) = delete;

  // Runs frames until the levels are played or a quit is asked for, then prints a summary line
  // with the levels played and won and the wall time, and one with the program's resident
  // memory at the end of the first level and of the last. The scene's level log must exist.
  void Play(engine::Application& app) const;

 private:
  int m_levels = 0;
  std::optional<FreshDataFolder> m_freshData;
};

}  // namespace snakelocks
