/*
 * Collects a run's figures and writes them as one JSON object at quit. Each LateUpdate copies the
 * values held by scene objects into members, and Fields joins those copies with the tallies,
 * clock, saved preferences and error count read at the moment of the call. OnApplicationQuit
 * therefore reports the last noted frame even if the managers are already gone.
 */
#include "game/analytics/RunReport.h"

#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/analytics/LevelLog.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/RunTally.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

// The views point at string literals, so m_state can keep one across frames without owning it.
std::string_view StateName(EX_GameManager::STATE state) {
  switch (state) {
    case EX_GameManager::STATE::Play:
      return "Play";
    case EX_GameManager::STATE::Pause:
      return "Pause";
    case EX_GameManager::STATE::Lose:
      return "Lose";
    case EX_GameManager::STATE::Win:
      return "Win";
  }
  // Reached only by a value outside the four cases.
  return "Pause";
}

}  // namespace

RunReport& RunReport::AddTo(engine::Scene& scene, std::filesystem::path file) {
  // A later call ignores its file and leaves the tallies running; the first path stands.
  if (RunReport* report = scene.FindObjectOfType<RunReport>()) return *report;
  RunTally::Reset();
  engine::GameObject& holder = scene.CreateGameObject("RunReport");
  scene.DontDestroyOnLoad(holder);
  auto& report = holder.AddComponent<RunReport>();
  report.m_file = std::move(file);
  return report;
}

void RunReport::LateUpdate() {
  if (const EX_LevelManager* levels = EX_LevelManager::Instance()) {
    // The manager counts from 0, the report from 1: 0 becomes 1.
    m_level = SaturatingAdd(levels->currentLevelNumber, 1);
  }
  const EX_GameManager* manager = EX_GameManager::Instance();
  // Without a manager, state, z and money keep their last noted values.
  if (manager == nullptr) return;
  m_state = StateName(manager->state);
  if (manager->player) m_playerZ = manager->player->transform().position().z;
  if (const EX_CurrencyManager* currency = EX_CurrencyManager::Instance()) {
    m_inGameMoney = currency->InGameMoney;
  }
}

nlohmann::json RunReport::Fields() const {
  using Event = RunTally::Event;
  nlohmann::json fields = {
      {"level", m_level},
      {"state", m_state},
      {"frames", engine::Time::frameCount()},
      {"gameSeconds", engine::Time::time()},
      {"playerZ", m_playerZ},
      {"shotsFired", RunTally::Get(Event::ShotFired)},
      {"bulletsHit", RunTally::Get(Event::BulletHit)},
      {"gatesPassed", RunTally::Get(Event::GatePassed)},
      {"obstaclesHit", RunTally::Get(Event::ObstacleHit)},
      {"wallsBroken", RunTally::Get(Event::WallBroken)},
      {"hairCollected", RunTally::Get(Event::HairCollected)},
      {"hairHandedOut", RunTally::Get(Event::HairHandedOut)},
      {"messyHairCombed", RunTally::Get(Event::MessyHairCombed)},
      {"inGameMoney", m_inGameMoney},
      {"balance", engine::PlayerPrefs::GetFloat(PrefKeys::kCurrency, 0.0f)},
      {"highScoreZ", engine::PlayerPrefs::GetFloat(PrefKeys::kHighScoreZ, 0.0f)},
      {"errors", engine::Log::errorCount()},
  };
  // With no log in the scene the key is absent, not an empty list.
  if (const LevelLog* levels = gameObject().scene().FindObjectOfType<LevelLog>()) {
    fields["levels"] = levels->Json();
  }
  return fields;
}

void RunReport::OnApplicationQuit() {
  std::ofstream out(m_file);
  out << Fields().dump(2) << '\n';
  // A failed open also sets the stream's fail state and turns the writes into no-ops, so one check
  // here covers both.
  if (!out) engine::Log::Error("RunReport: could not write " + m_file.string());
}

}  // namespace game
