#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptedInput.h"
#include "game/analytics/RunReport.h"
#include "game/core/EX_GameManager.h"
#include "game/core/RunTally.h"
#include "game/runner/PlayerController.h"
#include "game/scene/GameScene.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

// The whole game scene of level 1, played by the bot, with the run's report.
class AutoPlayTest : public testing::GameSceneTest {
 protected:
  AutoPlayTest() {
    app->LoadScene([this](engine::Scene& s) {
      BuildGameScene(s);
      AutoPlayer::AddTo(s, bot);
      RunReport::AddTo(s, reportFile());
    });
  }
  ~AutoPlayTest() override { app->SetInputSource(nullptr); }
  std::filesystem::path reportFile() const { return dataDirectory.path() / "report.json"; }

  engine::ScriptedInput bot;
};

TEST_F(AutoPlayTest, BotStartsPlayAndWeavesDownTheTrackShooting) {
  engine::LogCapture log;
  float minX = 0.0f;
  float maxX = 0.0f;
  for (int frame = 0; frame < 12 * 60; ++frame) {
    RunFrames(1);
    const float x = EX_GameManager::Instance()->player->transform().position().x;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
  }
  const EX_GameManager* manager = EX_GameManager::Instance();
  EXPECT_EQ(manager->state, EX_GameManager::STATE::Play);
  EXPECT_GT(manager->player->transform().position().z, 60.0f);
  EXPECT_LT(minX, -2.0f);
  EXPECT_GT(maxX, 2.0f);
  EXPECT_GT(RunTally::Get(RunTally::Event::ShotFired), 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AutoPlayTest, ReportIsWrittenAtQuitWithEveryField) {
  RunFrames(120);
  app->Shutdown();
  std::ifstream file(reportFile());
  ASSERT_TRUE(file.good());
  const nlohmann::json report = nlohmann::json::parse(file);
  for (const char* field : {"level", "state", "frames", "gameSeconds", "playerZ", "shotsFired",
                            "bulletsHit", "gatesPassed", "obstaclesHit", "wallsBroken",
                            "inGameMoney", "balance", "highScoreZ", "errors"}) {
    EXPECT_TRUE(report.contains(field)) << field;
  }
  EXPECT_EQ(report["level"], 1);
  EXPECT_EQ(report["state"], "Play");
  EXPECT_EQ(report["frames"], 120);
  EXPECT_GT(report["playerZ"].get<float>(), 2.0f);
  // Every name the scene uses is wired: nothing was reported along the way.
  EXPECT_EQ(report["errors"], 0);
}

}  // namespace
}  // namespace game
