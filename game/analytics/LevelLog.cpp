/*
 * Watches the game manager each frame and turns the levels played into entries, which Json lists
 * as an array. LateUpdate drives it: an unfamiliar manager files the open entry and opens another,
 * the first state other than Pause starts the run, and a win or loss fixes the result. Filing
 * waits for the next manager, so the balance can still change after the end, and an entry still
 * open is not in Json.
 */
#include "game/analytics/LevelLog.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/character/HairBehaviour.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/RunTally.h"
#include "game/core/SaturatingAdd.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/economy/EX_IncrementalManager.h"

namespace game {

namespace {

using STATE = EX_GameManager::STATE;

// Levels bought of the upgrades the player buys; "Damage" and "Range" rise by themselves.
int UpgradeLevels() {
  const EX_IncrementalManager* shop = EX_IncrementalManager::Instance();
  if (shop == nullptr) return 0;
  int levels = 0;
  for (const Incremental& record : shop->IncrementalList) {
    if (EX_IncrementalManager::HasButton(record.ID)) levels = SaturatingAdd(levels, record.level);
  }
  return levels;
}

float StrongestHit(const engine::Scene& scene) {
  float strongest = 0.0f;
  for (const HairBehaviour* strand : scene.FindObjectsOfType<HairBehaviour>()) {
    strongest = std::max(strongest, strand->damage());
  }
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  return strongest + (stats != nullptr ? stats->BulletDamage() : 0.0f);
}

}  // namespace

LevelLog& LevelLog::AddTo(engine::Scene& scene, int expectedLevels) {
  // A log already in the scene keeps its entries, and expectedLevels is then ignored.
  if (LevelLog* log = scene.FindObjectOfType<LevelLog>()) return *log;
  engine::GameObject& holder = scene.CreateGameObject("LevelLog");
  scene.DontDestroyOnLoad(holder);
  auto& log = holder.AddComponent<LevelLog>();
  log.m_entries.reserve(static_cast<std::size_t>(std::max(expectedLevels, 0)));
  return log;
}

void LevelLog::LateUpdate() {
  EX_GameManager* manager = EX_GameManager::Instance();
  if (manager == nullptr) return;
  if (m_manager.Get() != manager) {
    // Must come before m_lastBalance is refreshed below: File needs the balance last seen under
    // the old manager.
    if (m_open) File();
    Open(*manager);
  }
  m_lastBalance = EX_CurrencyManager::SavedMoney();
  // Counted a last time in the frame the run starts, then fixed: 7 levels now against 5 at Open
  // gives 2.
  if (!m_running) {
    // The start screen's shop is open until the run begins.
    m_current.upgradesBought = UpgradeLevels() - m_upgradesBefore;
    if (manager->state != STATE::Pause) NoteRunStart();
  }
  if (manager->state == STATE::Win || manager->state == STATE::Lose) {
    NoteEnd(manager->state == STATE::Win);
  }
}

void LevelLog::GiveUp() {
  if (m_open) NoteEnd(false);
}

float LevelLog::currentSeconds() const {
  return m_open ? engine::Time::time() - m_startedAt : 0.0f;
}

void LevelLog::Open(EX_GameManager& manager) {
  m_manager = manager;
  m_current = Entry{};
  if (const EX_LevelManager* levels = EX_LevelManager::Instance()) {
    m_current.level = SaturatingAdd(levels->currentLevelNumber, 1);
    m_current.asset = levels->loadedLevelName;
  }
  m_open = true;
  m_running = false;
  m_ended = false;
  // Counts the opening frame too: at time 10.00 with a step of 0.02 the level started at 9.98.
  m_startedAt = engine::Time::time() - engine::Time::deltaTime();
  m_wallsBefore = RunTally::Get(RunTally::Event::WallBroken);
  m_upgradesBefore = UpgradeLevels();
  // Serves a level left before its run starts; otherwise NoteRunStart replaces it, so balance
  // changes before the run stay out of moneyEarned.
  m_balanceAtRun = EX_CurrencyManager::SavedMoney();
}

void LevelLog::NoteRunStart() {
  m_running = true;
  m_balanceAtRun = EX_CurrencyManager::SavedMoney();
}

void LevelLog::NoteEnd(bool won) {
  // LateUpdate calls this every frame the end state lasts. The first result stands, so a win after
  // GiveUp changes nothing.
  if (m_ended) return;
  m_ended = true;
  m_current.won = won;
  m_current.seconds = currentSeconds();
  m_current.furthestWall = RunTally::Get(RunTally::Event::WallBroken) - m_wallsBefore;
  m_current.damage = StrongestHit(gameObject().scene());
}

void LevelLog::File() {
  // Left before its end (replayed or abandoned): not won, and it lasted until the frame before
  // this one. Its strands are gone, so its hit stays 0.
  if (!m_ended) {
    // At time 30.00 with a step of 0.02, a level started at 9.98 lasted 20.00 seconds.
    m_current.seconds = engine::Time::time() - engine::Time::deltaTime() - m_startedAt;
    m_current.furthestWall = RunTally::Get(RunTally::Event::WallBroken) - m_wallsBefore;
  }
  m_current.balance = m_lastBalance;
  m_current.moneyEarned = m_lastBalance - m_balanceAtRun;
  // The move leaves m_current unspecified; Open assigns a fresh Entry before it is used again.
  m_entries.push_back(std::move(m_current));
  m_open = false;
}

nlohmann::json LevelLog::Json() const {
  nlohmann::json levels = nlohmann::json::array();
  for (const Entry& entry : m_entries) {
    levels.push_back({
        {"level", entry.level},
        {"asset", entry.asset},
        {"won", entry.won},
        {"seconds", entry.seconds},
        {"furthestWall", entry.furthestWall},
        {"moneyEarned", entry.moneyEarned},
        {"balance", entry.balance},
        {"damage", entry.damage},
        {"upgradesBought", entry.upgradesBought},
    });
  }
  return levels;
}

}  // namespace game
