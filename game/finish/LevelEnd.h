#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace game {

// The finish road beyond a level's finish line, built before the first frame from copies of
// one segment: a lead-in without walls, one segment of walls per entry of the wall-health list
// (the design parameter "LevelEndWallHealths", times the finish counter "EndCounter", which
// grows with every road run to its end), then the road's end. Also the high-score flag: it
// rises at the furthest z any road run reached ("HighScoreZ", one z for every level) and, once
// the runner has passed it, runs along beside her.
class LevelEnd : public engine::Behaviour {
 public:
  // Local z of the lead-in segment; its walls' segments follow.
  static constexpr float kFirstSpawnZ = 5.0f;
  // An armoured wall's health, as a share of its segment's.
  static constexpr float kArmourFactor = 1.5f;
  // The most health a wall can have, as the stats' bound: 2^31.
  static constexpr float kMaxWallHealth = 2147483648.0f;
  // The flag: where it rises from and to, and where it runs beside the runner (world units),
  // and the seconds of its rise.
  static constexpr float kFlagRiseX = -4.75f;
  static constexpr float kFlagSunkY = -10.0f;
  static constexpr float kFlagShownY = -3.5f;
  static constexpr float kFlagRunX = -4.7f;
  static constexpr float kFlagRiseSeconds = 0.35f;
  static constexpr std::string_view kFlagTweenId = "HSFlagUp";

  // Half the walls, at random, are armoured with kArmourFactor times the health.
  bool WallArmor = false;
  // One road segment: child 0 the surface, child 1 the walls (FinWall); and the road's end,
  // with the trigger tagged "End". Set in the scene.
  std::shared_ptr<const engine::Prefab> FinRoadPrefab;
  std::shared_ptr<const engine::Prefab> EndPrefab;
  // Local z at which the next segment goes.
  float RoadSpawnZ = kFirstSpawnZ;
  // The high-score flag, hidden until shown. Set in the scene.
  engine::Ref<engine::GameObject> HighScoreFlag;

  // Registers with the game manager, builds the road and shows a stored high score.
  void Start() override;
  // Keeps a passed flag beside the runner.
  void Update() override;

  // Builds the lead-in, the wall segments and the end under this object. A segment length
  // ("FinishWallDistance") above 100 is warned about and 100 used; a finish counter below 1,
  // likewise, and 1 used.
  void SpawnRoad();
  // After delay seconds, raises the flag out of the ground at the high score.
  void ShowHighScore(float delay);

  // The base healths of a wall-health list: whole numbers above 0 separated by commas, spaces
  // around them allowed; empty pieces add no wall. A piece that is not such a number is logged
  // with its place in the list and skipped. Allocates.
  static std::vector<std::int32_t> ParseWallHealths(std::string_view list);
  // A wall's health: base times the finish counter (times kArmourFactor, cut to a whole number,
  // when armoured), computed wide and held within 0 to kMaxWallHealth.
  static float WallHealthOf(std::int32_t base, std::int32_t endCounter, bool armoured);

 private:
  // A copy of the segment at RoadSpawnZ with its surface scaled to length along z.
  engine::GameObject& PlaceSegment(float length);
  void SpawnLeadIn(float distance);
  void SpawnWalls(std::int32_t baseHealth, std::int32_t endCounter, float distance);
  void RaiseFlag();
};

}  // namespace game
