/*
 * Lays out the finish road and drives the high-score flag. Start registers the road, then
 * SpawnRoad reads the preferences and places the lead-in, the wall segments and the end in that
 * order, each at RoadSpawnZ, the cursor that SpawnLeadIn and SpawnWalls move forward. The flag has
 * its own path: ShowHighScore sets a timer, RaiseFlag places the flag and starts its rise, and
 * Update takes over once the runner has reached it and the rise is done.
 */
#include "game/finish/LevelEnd.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/DPManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/LevelTrack.h"
#include "game/core/SceneContract.h"
#include "game/finish/FinWall.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

// The lead-in's surface: road width by 10 units, its texture stretched to a segment's length.
constexpr float kSurfaceWidth = 9.0f;
constexpr float kLeadInLength = 10.0f;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // For " 37 " the first kept index is 1 and the last 2, so 2 characters stay. The result is a
  // view into the caller's text.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "+37" and "37" read as 37; anything else, or a number of 0 or less, is no wall health.
std::optional<std::int32_t> ParseHealth(std::string_view piece) {
  // std::from_chars accepts a minus but no plus, so one plus is removed here; "++5" still fails.
  if (piece.starts_with('+')) piece.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // The end test rejects trailing characters, as in "37x", and the error test rejects numbers too
  // large for 32 bits.
  if (error != std::errc() || end != piece.data() + piece.size() || value <= 0) return std::nullopt;
  return value;
}

// Beyond this a typo's road runs off for kilometres: segments stay within a playable length.
constexpr float kMostWallDistance = 100.0f;

float WallDistance() {
  const float distance = DPManager::ReadFinishWallDistance();
  // NaN fails this comparison too, so it is warned about and replaced by the limit.
  if (distance <= kMostWallDistance) return distance;
  engine::Log::Warning("LevelEnd: preference \"" + std::string(PrefKeys::kFinishWallDistance) +
                       "\" is " + engine::NumberText::Shortest(distance) + ", expected at most " +
                       engine::NumberText::Shortest(kMostWallDistance) + "; using " +
                       engine::NumberText::Shortest(kMostWallDistance));
  return kMostWallDistance;
}

// The finish counter multiplies every wall's health: below 1 it would make walls of no health.
std::int32_t EndCounter() {
  const std::int32_t counter = engine::PlayerPrefs::GetInt(PrefKeys::kEndCounter, 1);
  if (counter >= 1) return counter;
  engine::Log::Warning("LevelEnd: preference \"" + std::string(PrefKeys::kEndCounter) + "\" is " +
                       std::to_string(counter) + ", expected 1 or more; using 1");
  return 1;
}

}  // namespace

std::vector<std::int32_t> LevelEnd::ParseWallHealths(std::string_view list) {
  std::vector<std::int32_t> healths;
  std::size_t index = 0;
  // The index advances in the loop header, so skipped pieces count as well: in "10,,x" the bad
  // piece is reported as entry 2. Running while start equals the size visits the empty piece after
  // a trailing comma, and the last piece sets start past the size, which ends the loop.
  for (std::size_t start = 0; start <= list.size(); ++index) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view piece = Trimmed(list.substr(start, comma - start));
    start = comma + 1;
    if (piece.empty()) continue;
    if (const std::optional<std::int32_t> health = ParseHealth(piece)) {
      healths.push_back(*health);
      continue;
    }
    engine::Log::Error("LevelEnd: \"" + std::string(PrefKeys::kLevelEndWallHealths) + "\" entry " +
                       std::to_string(index) + " \"" + std::string(piece) +
                       "\" is not a whole number above 0; that wall is left out");
  }
  return healths;
}

float LevelEnd::WallHealthOf(std::int32_t base, std::int32_t endCounter, bool armoured) {
  // Two 32-bit factors can overflow an integer product, so it is formed in double. Base 37 with
  // counter 3 gives 111; armoured, 166.5 is cut to 166.
  double health = static_cast<double>(base) * static_cast<double>(endCounter);
  if (armoured) health = std::trunc(health * kArmourFactor);
  return static_cast<float>(std::clamp(health, 0.0, static_cast<double>(kMaxWallHealth)));
}

void LevelEnd::Start() {
  if (EX_GameManager* manager = EX_GameManager::Instance()) manager->levelEnd = *this;
  SpawnRoad();
  // A stored 0 stands for no high score yet.
  if (PlayerController::SavedHighScoreZ() != 0.0f) ShowHighScore(0.0f);
}

void LevelEnd::Update() {
  if (!HighScoreFlag || !HighScoreFlag->activeSelf()) return;
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager == nullptr || !manager->player) return;
  const float runnerZ = manager->player->transform().position().z;
  engine::Transform& flag = HighScoreFlag->transform();
  // The flag waits where it rose until the runner reaches its z. While the rise tween runs it is
  // left alone, as setting the position here would fight the tween over y.
  if (flag.position().z > runnerZ || engine::Tweens::IsTweening(kFlagTweenId)) return;
  flag.SetPosition({kFlagRunX, kFlagShownY, runnerZ});
}

void LevelEnd::SpawnRoad() {
  if (!FinRoadPrefab || !EndPrefab) {
    engine::Log::Error("LevelEnd: no road segment or end template; the level has no finish road");
    return;
  }
  const float distance = WallDistance();
  const std::int32_t endCounter = EndCounter();
  // Starting the cursor afresh makes the layout independent of any earlier value.
  RoadSpawnZ = kFirstSpawnZ;
  SpawnLeadIn(distance);
  for (const std::int32_t health : ParseWallHealths(DPManager::ReadLevelEndWallHealths())) {
    SpawnWalls(health, endCounter, distance);
  }
  engine::GameObject& end = gameObject().scene().Instantiate(*EndPrefab, &transform());
  end.transform().SetLocalPosition({0.0f, 0.0f, RoadSpawnZ});
  // Bullets fly on over the road to its end.
  if (LevelTrack* track = LevelTrack::Active()) {
    // The course is measured in the track's own space, so the end's world position is converted
    // first.
    track->ExtendCourseTo(track->transform().InverseTransformPoint(end.transform().position()).z);
  }
}

engine::GameObject& LevelEnd::PlaceSegment(float length) {
  engine::GameObject& segment = gameObject().scene().Instantiate(*FinRoadPrefab, &transform());
  segment.transform().SetLocalPosition({0.0f, 0.0f, RoadSpawnZ});
  // Only the surface is scaled; scaling the whole segment would stretch its walls too.
  if (engine::Transform* surface = segment.transform().GetChild(0)) {
    surface->SetLocalScale({kSurfaceWidth, 1.0f, length});
  }
  return segment;
}

void LevelEnd::SpawnLeadIn(float distance) {
  engine::GameObject& segment = PlaceSegment(kLeadInLength);
  // At distance 20 this is 2, so the 10-unit lead-in shows half a texture repeat.
  const float segments = distance / kLeadInLength;
  if (engine::Transform* surface = segment.transform().GetChild(0)) {
    if (auto* renderer = surface->gameObject().GetComponent<engine::MeshRenderer>()) {
      renderer->material()->tiling = {1.0f, -1.0f / segments};
    }
  }
  // Moves the cursor by half the lead-in plus half a wall segment, from centre to centre. At
  // distance 20 that is 5 + 10 = 15, so the cursor goes from 5 to 20.
  RoadSpawnZ += (segments - 1.0f) * 5.0f + 10.0f;
  // The lead-in is a copy of the same template, so the walls it brings along are removed.
  if (engine::Transform* walls = segment.transform().GetChild(1)) {
    gameObject().scene().Destroy(walls->gameObject());
  }
}

void LevelEnd::SpawnWalls(std::int32_t baseHealth, std::int32_t endCounter, float distance) {
  engine::GameObject& segment = PlaceSegment(distance);
  // Advanced before the walls are looked up, so a segment without walls still takes up its length.
  RoadSpawnZ += distance;
  engine::Transform* walls = segment.transform().GetChild(1);
  if (walls == nullptr) return;
  for (FinWall* wall : walls->gameObject().GetComponentsInChildren<FinWall>()) {
    // Drawn for every wall, armoured road or not, so a seed plays the same either way.
    const bool armoured = engine::Random::Range(0, 2) == 0 && WallArmor;
    // The health must be in place before FinWall::Start runs, because the tube's fill rate is
    // derived from it there.
    wall->SetWallHealth(WallHealthOf(baseHealth, endCounter, armoured));
    if (armoured && wall->Armor) wall->Armor->SetActive(true);
  }
}

void LevelEnd::ShowHighScore(float delay) {
  // RaiseFlag reads the score when the timer fires, so a record saved during the delay is the one
  // shown.
  EX_TimeManager::Timer(delay, [this] { RaiseFlag(); }).SetTarget(gameObject());
}

void LevelEnd::RaiseFlag() {
  if (!HighScoreFlag) return;
  HighScoreFlag->SetActive(true);
  const float stored = PlayerController::SavedHighScoreZ();
  // A positive score is a world z; otherwise it is an offset from this road's origin. With the
  // road at z 100, a stored 130 gives 130 and a stored -2 gives 98.
  const float z = stored > 0.0f ? stored : transform().position().z + stored;
  engine::Transform& flag = HighScoreFlag->transform();
  flag.SetPosition({kFlagRiseX, kFlagSunkY, z});
  // The id is how Update recognises a rise still in progress.
  engine::Tweens::MoveY(flag, kFlagShownY, kFlagRiseSeconds).SetId(kFlagTweenId);
}

}  // namespace game
