#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class Scene;
}

namespace game {

// The summary of a run of the program that tools and tests read: one JSON object written when
// the program quits, with the level (1-based), the game state ("Pause", "Play", "Win",
// "Lose"), frames, game seconds, the runner's z, the run's tallies (shots, hits, gates,
// obstacles, walls, hair pieces collected and handed out, messy hair combed), the level's and the
// saved money, the high score and the count of error lines; with a LevelLog in the scene, its
// "levels" too. A field whose subsystem does not exist yet is 0. The report lives across scene
// reloads, so it covers the whole run.
class RunReport : public engine::Behaviour {
 public:
  // The report of the scene's run, made on the first call (the tallies start from zero then).
  static RunReport& AddTo(engine::Scene& scene, std::filesystem::path file);

  // Notes the level, the state, the runner's place and the level's money, which are gone once
  // the scene quits.
  void LateUpdate() override;
  // Writes the report; an unwritable file is logged as an error.
  void OnApplicationQuit() override;

  // The report as it stands.
  nlohmann::json Fields() const;

 private:
  std::filesystem::path m_file;
  int m_level = 0;
  std::string_view m_state = "Pause";
  float m_playerZ = 0.0f;
  float m_inGameMoney = 0.0f;
};

}  // namespace game
