#include "game/economy/EX_IncrementalManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"

namespace game {

namespace {

// Saturation of a price: out of reach, but a number the shop can still compare and show.
constexpr float kMaxPrice = std::numeric_limits<float>::max();

// A saved level below 0 would price the next purchase below its base, down to paying the
// player for it.
int LoadLevel(std::string_view id) {
  const std::string key = EX_IncrementalManager::LevelKey(id);
  const int saved = engine::PlayerPrefs::GetInt(key, 0);
  if (saved >= 0) return saved;
  engine::Log::Warning("EX_IncrementalManager: preference \"" + key + "\" is " +
                       engine::NumberText::Shortest(saved) + ", not a level; using 0");
  return 0;
}

// A saved price that is no price at all gives way to the formula's price of the loaded level.
float LoadCost(const Incremental& inc) {
  const std::string key = EX_IncrementalManager::CostKey(inc.ID);
  const float saved = engine::PlayerPrefs::GetFloat(key, inc.baseCost);
  if (std::isfinite(saved) && saved >= 0.0f) return saved;
  const float price = EX_IncrementalManager::FindNextCost(inc);
  engine::Log::Warning("EX_IncrementalManager: preference \"" + key + "\" is " +
                       engine::NumberText::Shortest(saved) + ", not a price; using " +
                       engine::NumberText::Shortest(price) + " (the price of level " +
                       engine::NumberText::Shortest(inc.level) + ")");
  return price;
}

}  // namespace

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
  inc.level = LoadLevel(inc.ID);
  inc.currentCost = LoadCost(inc);
}

Incremental* EX_IncrementalManager::FindIncremental(std::string_view id) {
  for (Incremental& inc : IncrementalList) {
    if (inc.ID == id) return &inc;
  }
  return nullptr;
}

float EX_IncrementalManager::FindNextCost(const Incremental& inc) {
  // A level below 0 was never bought, so it pays what the first purchase pays.
  const std::int64_t level = std::max(inc.level, 0);
  // The triangular number in 64 bits: an int product would overflow past level 46340, while
  // this one holds up to INT_MAX.
  const auto triangle = static_cast<float>(level * (level + 1)) * 0.5f;
  const float price =
      (inc.baseCost + inc.increment * static_cast<float>(level)) + inc.expoRatio * triangle;
  // Coefficients that make no number (infinities of both signs) leave the upgrade out of reach
  // rather than free.
  if (std::isnan(price)) return kMaxPrice;
  return std::clamp(price, 0.0f, kMaxPrice);
}

void EX_IncrementalManager::CloseIncrementalButtons() {
}

}  // namespace game
