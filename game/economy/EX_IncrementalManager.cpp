#include "game/economy/EX_IncrementalManager.h"

#include <cstdint>

#include "engine/core/PlayerPrefs.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"

namespace game {

std::string EX_IncrementalManager::LevelKey(std::string_view id) {
  return std::string(PrefKeys::kUpgradePrefix) + std::string(id) +
         std::string(PrefKeys::kUpgradeLevelSuffix);
}

std::string EX_IncrementalManager::CostKey(std::string_view id) {
  return std::string(PrefKeys::kUpgradePrefix) + std::string(id) +
         std::string(PrefKeys::kUpgradeCostSuffix);
}

void EX_IncrementalManager::OnEnable() {
  EventManager::OnPlayStarted.Add<&EX_IncrementalManager::CloseIncrementalButtons>(*this);
}

void EX_IncrementalManager::OnDisable() {
  EventManager::OnPlayStarted.Remove<&EX_IncrementalManager::CloseIncrementalButtons>(*this);
}

void EX_IncrementalManager::Start() {
  LoadIncrementals();
}

void EX_IncrementalManager::LoadIncrementals() {
  for (Incremental& inc : IncrementalList) LoadIncremental(inc);
}

void EX_IncrementalManager::LoadIncremental(Incremental& inc) {
  inc.level = engine::PlayerPrefs::GetInt(LevelKey(inc.ID), 0);
  inc.currentCost = engine::PlayerPrefs::GetFloat(CostKey(inc.ID), inc.baseCost);
}

Incremental* EX_IncrementalManager::FindIncremental(std::string_view id) {
  for (Incremental& inc : IncrementalList) {
    if (inc.ID == id) return &inc;
  }
  return nullptr;
}

float EX_IncrementalManager::FindNextCost(const Incremental& inc) {
  const std::int64_t level = inc.level;
  // The triangular number in 64 bits: an int product would overflow past level 46340.
  const auto triangle = static_cast<float>(level * (level + 1)) * 0.5f;
  return (inc.baseCost + inc.increment * static_cast<float>(level)) + inc.expoRatio * triangle;
}

void EX_IncrementalManager::CloseIncrementalButtons() {
}

}  // namespace game
