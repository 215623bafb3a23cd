/*
 * Reads each design parameter from the preferences, with the manager's field as the fallback, or
 * the constant once there is no manager. The float readers go through ReadFloat, which checks the
 * range and warns through FirstReport; texts and the ads switch are returned unchecked.
 */
#include "game/core/DPManager.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/SceneContract.h"
#include "game/core/ValueRange.h"

namespace game {

using engine::PlayerPrefs;

// The member pointer lets one function serve every float parameter. With the default fields, a
// base damage key of 0 plays as 1, a gate cap key of -5 as 0 and one of 2e9 as 1e9.
float DPManager::ReadFloat(std::string_view key, float DPManager::*field, float fallback,
                           FloatRule rule) {
  DPManager* manager = Instance();
  const float absent = manager != nullptr ? manager->*field : fallback;
  const float value = PlayerPrefs::GetFloat(key, absent);
  const NumberRange range = rule == FloatRule::Positive
                                ? NumberRange{0.0f, true, kMaxParameter, false}
                                : NumberRange::Between(0.0f, kMaxParameter);
  if (range.Contains(value)) return value;
  // NaN and infinities are kept from the clamp: NaN compares false with both ends and would come
  // back unchanged, and +infinity would become kMaxParameter.
  const bool nearerEnd = rule == FloatRule::NotNegative && std::isfinite(value);
  const float played = nearerEnd ? std::clamp(value, 0.0f, kMaxParameter) : absent;
  // Without a manager (at quit) there is nothing to remember the report by; it is rare then.
  if (manager == nullptr || manager->FirstReport(key, value)) {
    engine::Log::Warning("DPManager: preference \"" + std::string(key) + "\" is " +
                         engine::NumberText::Shortest(value) + ", expected " + range.Expected() +
                         "; using " + engine::NumberText::Shortest(played));
  }
  return played;
}

// Only the last bad value of a key is remembered, so the reads -1, -1, -2, -1 log three times.
bool DPManager::FirstReport(std::string_view key, float value) {
  // Bits are compared because NaN is not equal to itself; as a float it would count as new at
  // every read.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const auto reported = std::find_if(m_reportedValues.begin(), m_reportedValues.end(),
                                     [key](const auto& entry) { return entry.first == key; });
  if (reported == m_reportedValues.end()) {
    // The view is stored without copying its text, so a key must outlive the manager; the readers
    // here pass PrefKeys constants.
    m_reportedValues.emplace_back(key, bits);
    return true;
  }
  if (reported->second == bits) return false;
  reported->second = bits;
  return true;
}

// Both branches of the choice become a string_view, so the field is not copied just to serve as
// the fallback.
std::string DPManager::ReadString(std::string_view key, std::string DPManager::*field,
                                  std::string_view fallback) {
  const DPManager* manager = Instance();
  return PlayerPrefs::GetString(key, manager != nullptr ? manager->*field : fallback);
}

float DPManager::ReadBaseDamage() {
  return ReadFloat(PrefKeys::kBaseDamage, &DPManager::BaseDamage, kBaseDamage, FloatRule::Positive);
}

float DPManager::ReadBaseFireRate() {
  return ReadFloat(PrefKeys::kBaseFireRate, &DPManager::BaseFireRate, kBaseFireRate,
                   FloatRule::Positive);
}

float DPManager::ReadBaseRange() {
  return ReadFloat(PrefKeys::kBaseRange, &DPManager::BaseRange, kBaseRange, FloatRule::Positive);
}

float DPManager::ReadLockedGateMultiplier() {
  return ReadFloat(PrefKeys::kLockedGateMultiplier, &DPManager::LockedGateMultiplier,
                   kLockedGateMultiplier, FloatRule::NotNegative);
}

float DPManager::ReadGateEarnMultiplier() {
  return ReadFloat(PrefKeys::kGateEarnMultiplier, &DPManager::GateEarnMultiplier,
                   kGateEarnMultiplier, FloatRule::NotNegative);
}

float DPManager::ReadGateMaxEarn() {
  return ReadFloat(PrefKeys::kGateMaxEarn, &DPManager::GateMaxEarn, kGateMaxEarn,
                   FloatRule::NotNegative);
}

float DPManager::ReadFinishWallDistance() {
  return ReadFloat(PrefKeys::kFinishWallDistance, &DPManager::FinishWallDistance,
                   kFinishWallDistance, FloatRule::Positive);
}

std::string DPManager::ReadLevels() {
  return ReadString(PrefKeys::kLevels, &DPManager::Levels, kLevels);
}

std::string DPManager::ReadLevelEndWallHealths() {
  return ReadString(PrefKeys::kLevelEndWallHealths, &DPManager::LevelEndWallHealths,
                    kLevelEndWallHealths);
}

// Any integer stored under the key reaches the caller, not just 0 or 1.
int DPManager::ReadShowAds() {
  const DPManager* manager = Instance();
  return PlayerPrefs::GetInt(PrefKeys::kShowAds, manager != nullptr ? manager->ShowAds : kShowAds);
}

}  // namespace game
