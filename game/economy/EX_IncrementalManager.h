#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Singleton.h"
#include "game/economy/Incremental.h"

namespace game {

// The upgrade shop: the upgrade records, their levels and prices in the preferences, and the
// panel of upgrade buttons.
class EX_IncrementalManager : public Singleton<EX_IncrementalManager> {
 public:
  // The IDs the game's code names; the list holds at least these.
  static constexpr std::string_view kHair = "Hair";
  static constexpr std::string_view kDress = "Dress";
  static constexpr std::string_view kDamage = "Damage";
  static constexpr std::string_view kFireRate = "FireRate";
  static constexpr std::string_view kRange = "Range";
  static constexpr std::string_view kIncome = "Income";

  // The upgrade panel holding every upgrade button.
  engine::Ref<engine::Transform> IncrementalButtons;
  // Every upgrade, in load order; set in the scene.
  std::vector<Incremental> IncrementalList;
  // Price label colours when the upgrade is affordable / not.
  glm::vec4 EnabledCostTextColor{1.0f};
  glm::vec4 DisabledCostTextColor{1.0f};

  // The int preference of an upgrade's level: "Inc" + ID + "Level".
  static std::string LevelKey(std::string_view id);
  // The float preference of an upgrade's next price: "Inc" + ID + "Cost".
  static std::string CostKey(std::string_view id);

  // Before the first frame: loads the records.
  void Start() override;
  // Subscribes to the start of play.
  void OnEnable() override;
  void OnDisable() override;
  // Loads every record from the preferences, in list order.
  void LoadIncrementals();
  // level := the saved level (0 when none); currentCost := the saved price (baseCost when
  // none), used as saved rather than recomputed. A negative level reads as 0, and a negative or
  // non-finite price as FindNextCost of the level, each with a warning naming the key.
  static void LoadIncremental(Incremental& inc);
  // The first record with exactly this ID, or nullptr. Allocates nothing.
  Incremental* FindIncremental(std::string_view id);
  // The price of the purchase that takes the record from its level L to L + 1:
  // baseCost + increment * L + expoRatio * L(L + 1) / 2, a level below 0 counting as 0. Never
  // negative nor infinite: it saturates at 0 and at the largest float, which NaN also gives.
  static float FindNextCost(const Incremental& inc);

  // Slides the upgrade panel away when play starts.
  void CloseIncrementalButtons();
};

}  // namespace game
