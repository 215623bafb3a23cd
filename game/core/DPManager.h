#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

// The game's design parameters: tuning values whose fields are the fallbacks of preference
// keys of the same meaning. Readers call the Read functions at every use, never the fields, so
// a key present in the preferences overrides a value without a restart and deleting it
// restores the field. A DPManager placed in the scene supplies its own field values.
// A float key outside what its parameter may be is logged once as a warning and read as a value
// that plays (each reader says which).
class DPManager : public Singleton<DPManager> {
 public:
  // The defaults of the fields; also what the readers fall back on once the manager is gone
  // at quit.
  static constexpr float kBaseDamage = 1.0f;
  static constexpr float kBaseFireRate = 1.0f;
  static constexpr float kBaseRange = 0.75f;
  static constexpr float kLockedGateMultiplier = 1.0f;
  static constexpr float kGateEarnMultiplier = 2.5f;
  static constexpr float kGateMaxEarn = 200.0f;
  static constexpr float kFinishWallDistance = 10.0f;
  // 85 entries naming the nine level assets "1" to "9".
  static constexpr std::string_view kLevels =
      "1,2,3,4,5,6,7,8,2,6,4,8,3,7,5,4,1,6,9,5,8,7,4,1,6,9,5,8,7,4,1,6,9,5,8,7,4,1,6,9,5,8,7,4,1,"
      "6,9,5,8,7,4,1,6,9,5,8,7,4,1,6,9,5,8,7,4,1,6,9,5,8,7,4,1,6,9,5,8,7,4,1,6,9,5,8,7";
  // Base health of each of the 16 finish walls, in road order.
  static constexpr std::string_view kLevelEndWallHealths =
      "1,4,16,37,86,197,341,703,1560,2460,4381,6241,7800,9599,16860,52652";
  static constexpr int kNoThanksTimer = 1;
  static constexpr int kShowAds = 1;
  // No float parameter is larger: far above any tuning a designer means, and below the 2^31
  // that bounds a stat, so that bound still holds for a stat that starts from a base.
  static constexpr float kMaxParameter = 1e9f;

  float BaseDamage = kBaseDamage;
  float BaseFireRate = kBaseFireRate;
  float BaseRange = kBaseRange;
  float LockedGateMultiplier = kLockedGateMultiplier;
  float GateEarnMultiplier = kGateEarnMultiplier;
  float GateMaxEarn = kGateMaxEarn;
  float FinishWallDistance = kFinishWallDistance;
  std::string Levels{kLevels};
  std::string LevelEndWallHealths{kLevelEndWallHealths};
  // Read by nothing.
  int noThanksTimer = kNoThanksTimer;
  // 1: ads on, 0: off.
  int ShowAds = kShowAds;

  // Base of the player's damage and the lowest bullet damage. The bases read a key that is not
  // above 0 or is above kMaxParameter (NaN and infinities included) as absent: the field.
  static float ReadBaseDamage();
  // Base of the player's fire rate (key "BaseRate").
  static float ReadBaseFireRate();
  // Base of the player's range.
  static float ReadBaseRange();
  // The multipliers and the cap read a key below 0 as 0 (a gate never turns around), one above
  // kMaxParameter as kMaxParameter, and NaN or an infinity as absent: the field.
  // Factor on a locked gate's value when the gate is set up.
  static float ReadLockedGateMultiplier();
  // Factor on a stat gate's value when passed (key "GateMultiplier").
  static float ReadGateEarnMultiplier();
  // The most one gate adds to a stat.
  static float ReadGateMaxEarn();
  // Length in world units of one finish-road segment; read like a base.
  static float ReadFinishWallDistance();
  // The level order: asset names separated by commas (key "levels"). Allocates: read once per
  // scene load.
  static std::string ReadLevels();
  // Comma-separated base health of each finish wall. Allocates: read when the road is built.
  static std::string ReadLevelEndWallHealths();
  // The ads switch: 1 on, 0 off.
  static int ReadShowAds();

 private:
  // What a float parameter may be, and what a key outside that reads as.
  enum class FloatRule {
    // Above 0 and at most kMaxParameter; anything else reads as absent.
    Positive,
    // From 0 to kMaxParameter; a number outside reads as the nearer end, NaN or an infinity as
    // absent.
    NotNegative,
  };

  static float ReadFloat(std::string_view key, float DPManager::*field, float fallback,
                         FloatRule rule);
  static std::string ReadString(std::string_view key, std::string DPManager::*field,
                                std::string_view fallback);
  // True unless value is the bad value last reported for the key.
  bool FirstReport(std::string_view key, float value);

  // The bits of the bad value last reported for each key: the stat readers run at every shot,
  // and a bad key is logged once, not every frame.
  std::vector<std::pair<std::string_view, std::uint32_t>> m_reportedValues;
};

}  // namespace game
