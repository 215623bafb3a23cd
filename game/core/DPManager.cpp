#include "game/core/DPManager.h"

#include "engine/core/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

float DPManager::ReadFloat(std::string_view key, float DPManager::*field, float fallback) {
  const DPManager* manager = Instance();
  return PlayerPrefs::GetFloat(key, manager != nullptr ? manager->*field : fallback);
}

std::string DPManager::ReadString(std::string_view key, std::string DPManager::*field,
                                  std::string_view fallback) {
  const DPManager* manager = Instance();
  return PlayerPrefs::GetString(key, manager != nullptr ? manager->*field : fallback);
}

float DPManager::ReadBaseDamage() {
  return ReadFloat(kBaseDamageKey, &DPManager::BaseDamage, kBaseDamage);
}

float DPManager::ReadBaseFireRate() {
  return ReadFloat(kBaseFireRateKey, &DPManager::BaseFireRate, kBaseFireRate);
}

float DPManager::ReadBaseRange() {
  return ReadFloat(kBaseRangeKey, &DPManager::BaseRange, kBaseRange);
}

float DPManager::ReadLockedGateMultiplier() {
  return ReadFloat(kLockedGateMultiplierKey, &DPManager::LockedGateMultiplier,
                   kLockedGateMultiplier);
}

float DPManager::ReadGateEarnMultiplier() {
  return ReadFloat(kGateEarnMultiplierKey, &DPManager::GateEarnMultiplier, kGateEarnMultiplier);
}

float DPManager::ReadGateMaxEarn() {
  return ReadFloat(kGateMaxEarnKey, &DPManager::GateMaxEarn, kGateMaxEarn);
}

float DPManager::ReadFinishWallDistance() {
  return ReadFloat(kFinishWallDistanceKey, &DPManager::FinishWallDistance, kFinishWallDistance);
}

std::string DPManager::ReadLevels() {
  return ReadString(kLevelsKey, &DPManager::Levels, kLevels);
}

std::string DPManager::ReadLevelEndWallHealths() {
  return ReadString(kLevelEndWallHealthsKey, &DPManager::LevelEndWallHealths, kLevelEndWallHealths);
}

int DPManager::ReadShowAds() {
  const DPManager* manager = Instance();
  return PlayerPrefs::GetInt(kShowAdsKey, manager != nullptr ? manager->ShowAds : kShowAds);
}

}  // namespace game
