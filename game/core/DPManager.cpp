#include "game/core/DPManager.h"

#include "engine/core/PlayerPrefs.h"
#include "game/core/SceneContract.h"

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
  return ReadFloat(PrefKeys::kBaseDamage, &DPManager::BaseDamage, kBaseDamage);
}

float DPManager::ReadBaseFireRate() {
  return ReadFloat(PrefKeys::kBaseFireRate, &DPManager::BaseFireRate, kBaseFireRate);
}

float DPManager::ReadBaseRange() {
  return ReadFloat(PrefKeys::kBaseRange, &DPManager::BaseRange, kBaseRange);
}

float DPManager::ReadLockedGateMultiplier() {
  return ReadFloat(PrefKeys::kLockedGateMultiplier, &DPManager::LockedGateMultiplier,
                   kLockedGateMultiplier);
}

float DPManager::ReadGateEarnMultiplier() {
  return ReadFloat(PrefKeys::kGateEarnMultiplier, &DPManager::GateEarnMultiplier, kGateEarnMultiplier);
}

float DPManager::ReadGateMaxEarn() {
  return ReadFloat(PrefKeys::kGateMaxEarn, &DPManager::GateMaxEarn, kGateMaxEarn);
}

float DPManager::ReadFinishWallDistance() {
  return ReadFloat(PrefKeys::kFinishWallDistance, &DPManager::FinishWallDistance, kFinishWallDistance);
}

std::string DPManager::ReadLevels() {
  return ReadString(PrefKeys::kLevels, &DPManager::Levels, kLevels);
}

std::string DPManager::ReadLevelEndWallHealths() {
  return ReadString(PrefKeys::kLevelEndWallHealths, &DPManager::LevelEndWallHealths, kLevelEndWallHealths);
}

int DPManager::ReadShowAds() {
  const DPManager* manager = Instance();
  return PlayerPrefs::GetInt(PrefKeys::kShowAds, manager != nullptr ? manager->ShowAds : kShowAds);
}

}  // namespace game
