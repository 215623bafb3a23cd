#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace game {

class EX_GameManager;

// The balance run's notes on each level played, in order, for the run report's "levels": the
// level's number and asset, whether it was won, its game seconds, the finish walls broken, the
// money paid at its end, the balance it left, the strongest strand's hit and the upgrades bought
// before it. A level is noted once the game has left it (its reward is paid by then), so the
// level under way when the program quits is not in the list. Lives across scene reloads.
class LevelLog : public engine::Behaviour {
 public:
  // One level played.
  struct Entry {
    // 1-based, as the game shows it.
    int level = 0;
    // The asset's name, "Level_3".
    std::string asset;
    bool won = false;
    // Game seconds from the level's first frame to its win or loss, or to where it was given
    // up.
    float seconds = 0.0f;
    // Finish walls the strands broke; they stand in a row, so this is also the 0-based index
    // of the wall that stopped the runner (all of them when she reached the road's end).
    int furthestWall = 0;
    // The balance's rise from the start of the run to the level's last frame: the level's money
    // times the income, paid on the level-complete panel.
    float moneyEarned = 0.0f;
    // The saved balance in the level's last frame: its money paid, nothing of it spent yet.
    float balance = 0.0f;
    // What one bullet of the strongest strand takes off a finish wall at the level's end: the
    // strand's damage plus the player's BulletDamage; 0 for a level left before its end.
    float damage = 0.0f;
    // Upgrade levels bought on the level's start screen, before its run began.
    int upgradesBought = 0;
  };

  // The scene's log, made on the first call with room for this many levels.
  static LevelLog& AddTo(engine::Scene& scene, int expectedLevels);

  // Begins an entry for each newly loaded level, notes the start of its run and its end, and
  // files the previous level's entry once the game has left it.
  void LateUpdate() override;
  // The level under way ends as not won, now (a run that would never end); it is filed when
  // the game leaves it. Nothing once it has ended.
  void GiveUp();

  // The levels filed so far, in the order played.
  const std::vector<Entry>& levels() const { return m_entries; }
  // The level under way: its entry so far, and its game seconds so far; null and 0 before
  // the first frame.
  const Entry* current() const { return m_open ? &m_current : nullptr; }
  float currentSeconds() const;
  // The filed levels as the report's list, one object per level.
  nlohmann::json Json() const;

 private:
  void Open(EX_GameManager& manager);
  void File();
  void NoteRunStart();
  void NoteEnd(bool won);

  std::vector<Entry> m_entries;
  Entry m_current;
  bool m_open = false;
  bool m_running = false;
  bool m_ended = false;
  engine::Ref<EX_GameManager> m_manager;
  // The level's first frame began at this game time.
  float m_startedAt = 0.0f;
  int m_wallsBefore = 0;
  int m_upgradesBefore = 0;
  float m_balanceAtRun = 0.0f;
  float m_lastBalance = 0.0f;
};

}  // namespace game
