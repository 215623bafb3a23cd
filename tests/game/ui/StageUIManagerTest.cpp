/*
 * Checks the row of numbered stage markers that StageUIManager builds and recolours as the stages
 * go by. Build sets the stage count on the game manager and then has the indicator lay out its row
 * under a place on a canvas. From there a test steps either the game manager, which passes the
 * step on to the indicator, or the indicator directly. The result is read back from the scene:
 * colours tell each marker's look, child labels its number, and anchored positions the layout.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"
#include "game/ui/StageIndicatorLook.h"
#include "game/ui/StageUIManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// What a marker's colour says about its stage, in the order a stage passes through them.
enum class Look { ToCome, Current, Completed };

// The game manager with its stages, the indicator in its stock look, and a place on a canvas
// for the row.
class StageIndicator : public testing::GameTest {
 protected:
  StageIndicator() {
    app->LoadScene([this](engine::Scene& s) {
      game = s.CreateGameObject("GameManager").AddComponent<EX_GameManager>();
      // A disabled component still answers direct calls, so the tests can step its stages and read
      // its state.
      game->SetEnabled(false);
      indicator = s.CreateGameObject("StageUIManager").AddComponent<StageUIManager>();
      StageIndicatorLook::Apply(*indicator);
      const engine::UiBuilder canvas(engine::UiBuilder(s).Canvas("Canvas").transform());
      place = canvas.Element("StagePlace", {.anchor = {0.5f, 1.0f}, .position = {0.0f, -120.0f}});
    });
  }

  // The count has to be set first, since the indicator takes its number of markers from the game
  // manager when it starts.
  void Build(int stages) {
    game->stageCount = stages;
    indicator->StartStageUIManager(*place);
  }
  // Colours other than the current and completed ones read as still to come.
  Look LookOf(int marker) const {
    const auto* image = indicator->stageInds[marker]->GetComponent<engine::Image>();
    if (image->colour() == indicator->currentColor) return Look::Current;
    if (image->colour() == indicator->completedColor) return Look::Completed;
    return Look::ToCome;
  }
  std::vector<Look> Looks() const {
    std::vector<Look> looks;
    for (int i = 0; i < static_cast<int>(indicator->stageInds.size()); ++i)
      looks.push_back(LookOf(i));
    return looks;
  }
  // The number label is expected to be the marker's first child.
  std::string Number(int marker) const {
    const engine::Transform* first = indicator->stageInds[marker]->transform().children().front();
    return first->gameObject().GetComponent<engine::TextLabel>()->text();
  }
  float MarkerX(int marker) const {
    return indicator->stageInds[marker]
        ->GetComponent<engine::RectTransform>()
        ->anchoredPosition()
        .x;
  }

  engine::Ref<EX_GameManager> game;
  engine::Ref<StageUIManager> indicator;
  engine::Ref<engine::RectTransform> place;
};

TEST_F(StageIndicator, BuildsACentredNumberedRowWithTheFirstStageCurrent) {
  Build(3);
  ASSERT_EQ(indicator->stageInds.size(), 3u);
  EXPECT_EQ(indicator->stageCount, 3);
  for (int i = 0; i < 3; ++i) {
    // Markers stand 30 apart from the row's origin, at 0, 30 and 60. Moving the row by half its
    // width, -(3 - 1) * 30 / 2 = -30, puts them at -30, 0 and 30 about the place.
    EXPECT_EQ(MarkerX(i), 30.0f * static_cast<float>(i));
    EXPECT_EQ(Number(i), std::to_string(i + 1));
    EXPECT_EQ(indicator->stageInds[i]->transform().parent(), &indicator->row->transform());
  }
  EXPECT_EQ(indicator->row->anchoredPosition().x, -30.0f);
  EXPECT_EQ(Looks(), (std::vector{Look::Current, Look::ToCome, Look::ToCome}));
  EXPECT_EQ(indicator->stageInds[0]->GetComponent<engine::Image>()->sprite(),
            indicator->currentSprite);
}

TEST_F(StageIndicator, FollowsTheGameManagersStagesToTheEnd) {
  Build(3);
  game->NextStage();
  EXPECT_EQ(Looks(), (std::vector{Look::Completed, Look::Current, Look::ToCome}));
  game->NextStage();
  EXPECT_EQ(Looks(), (std::vector{Look::Completed, Look::Completed, Look::Current}));
  game->NextStage();  // the last stage: Finish, and the level is won
  EXPECT_EQ(Looks(), (std::vector{Look::Completed, Look::Completed, Look::Completed}));
  EXPECT_EQ(game->state, EX_GameManager::STATE::Win);
}

TEST_F(StageIndicator, ASingleStageStaysInPlaceAndCurrentUntilFinished) {
  Build(1);
  EXPECT_EQ(indicator->row->anchoredPosition().x, 0.0f);
  EXPECT_EQ(Looks(), std::vector{Look::Current});
  indicator->Finish();
  EXPECT_EQ(Looks(), std::vector{Look::Completed});
}

TEST_F(StageIndicator, StepsPastTheLastMarkerAreIgnored) {
  Build(2);
  // With two markers the first step reaches index 1, the last one; the other three must change
  // nothing. Stepping does not complete the last marker, which takes Finish.
  for (int i = 0; i < 4; ++i) indicator->NextStage();
  EXPECT_EQ(indicator->stageNumber, 1);
  EXPECT_EQ(Looks(), (std::vector{Look::Completed, Look::Current}));
}

TEST_F(StageIndicator, NoStagesBuildNothingAndLeaveStepsHarmless) {
  // A negative count must act like zero: no row, and steps that leave the stage number at 0.
  for (const int stages : {0, -1}) {
    Build(stages);
    EXPECT_TRUE(indicator->stageInds.empty()) << stages;
    EXPECT_FALSE(indicator->row) << stages;
    indicator->NextStage();
    indicator->Finish();
    EXPECT_EQ(indicator->stageNumber, 0);
  }
}

TEST_F(StageIndicator, BuildingAgainReplacesTheRowAndKeepsTheProgress) {
  Build(3);
  game->NextStage();
  const engine::Ref<engine::GameObject> oldMarker = indicator->stageInds[0];
  Build(3);
  // Gives the old row's removal a frame to take effect before its marker is checked.
  RunFrames(1);
  EXPECT_FALSE(oldMarker);
  ASSERT_EQ(indicator->stageInds.size(), 3u);
  EXPECT_EQ(indicator->row->anchoredPosition().x, -30.0f);
  // The stage number outlives the rebuild, so the new markers are coloured from stage 1, counted
  // from 0, and not from the start.
  EXPECT_EQ(Looks(), (std::vector{Look::Completed, Look::Current, Look::ToCome}));
  // A second child here would mean that the old row was still in place.
  EXPECT_EQ(place->transform().childCount(), 1);
}

TEST_F(StageIndicator, WithoutAMarkerTemplateItSaysSoAndBuildsNothing) {
  indicator->stageIndicatorPrefab = nullptr;
  const int errors = engine::Log::errorCount();
  Build(3);
  EXPECT_EQ(engine::Log::errorCount(), errors + 1);
  EXPECT_TRUE(indicator->stageInds.empty());
}

}  // namespace
}  // namespace game
