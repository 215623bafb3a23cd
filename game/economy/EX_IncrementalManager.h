#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/ReportedNames.h"
#include "engine/core/Transform.h"
#include "game/core/Singleton.h"
#include "game/economy/IUpgradableHair.h"
#include "game/economy/IUpgradableMessyHair.h"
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
  // The player's runner: the hair strands under it follow "Hair", and a "Dress" purchase
  // bursts there. Set in the scene.
  engine::Ref<engine::Transform> player;
  // Every upgrade, in load order; set in the scene.
  std::vector<Incremental> IncrementalList;
  // Price label colours when the upgrade is affordable / not.
  glm::vec4 EnabledCostTextColor{1.0f};
  glm::vec4 DisabledCostTextColor{1.0f};

  // The int preference of an upgrade's level: "Inc" + ID + "Level".
  static std::string LevelKey(std::string_view id);
  // The float preference of an upgrade's next price: "Inc" + ID + "Cost".
  static std::string CostKey(std::string_view id);

  // Green of a lit progress pip on the "Dress" button, and white of an unlit one.
  static constexpr glm::vec4 kPipLit{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 kPipUnlit{1.0f};
  // The price punch: scale added on every axis, seconds one way.
  static constexpr float kPunchScale = 0.015f;
  static constexpr float kPunchSeconds = 0.1f;
  // Seconds the burst of a "Dress" purchase lasts.
  static constexpr float kPressBurstSeconds = 2.0f;
  // The panel's slide: seconds, and how far below its place it waits off screen.
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kSlideDistance = 700.0f;

  // Whether the shop keeps a button of this upgrade up to date: all but "Damage" and "Range".
  static bool HasButton(std::string_view id);

  // Before the first frame: loads the records, then slides the panel in.
  void Start() override;
  // Subscribes to the start of play.
  void OnEnable() override;
  void OnDisable() override;
  // Loads every record from the preferences, in list order, and applies what the loaded levels
  // give: "Hair" its damage labels, the strands' damage and the messy hair's health; "Dress"
  // the experience its purchases poured into the dress bar, the dress and the pips. Then
  // refreshes the buttons.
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

  // Shows every button's level ("Lv " and level + 1) and price against the balance: an
  // affordable one (the balance at least the price) in EnabledCostTextColor without overlay;
  // another in DisabledCostTextColor under its DisableBtn, with its RwBtn when the preference
  // "ShowRw" is 1. Records without a button are left alone.
  void SetIncrementalButtons();
  // The buy button: takes the price from the balance and raises the upgrade by one, with its
  // effects ("Hair": labels and a step of messy-hair health; "Dress": its share of experience
  // into the dress bar, a burst at the player, the pips), save, new price and evolution. A price
  // above the balance buys nothing and plays DisabledHaptic; an unknown ID does nothing and is
  // logged as an error, once.
  void BuyIncremental(std::string_view id);
  // The rewarded button: raises the upgrade by one for free, without the sound and the
  // upgrade's own effects, but with its save, new price and evolution. An unknown ID as above.
  void BuyIncrementalRW(std::string_view id);
  // The refusal of a disabled button: a short, weak vibration.
  void DisabledHaptic();

  // Slides the upgrade panel up into its place from below the screen.
  void ShowIncrementalButtons();
  // Slides the upgrade panel below the screen, then deactivates it. Bound to play start.
  void CloseIncrementalButtons();

 private:
  // The record of id, or nullptr with an error logged the first time the ID is asked for.
  Incremental* FindOrReport(std::string_view id);
  // The steps both purchases share once the level is raised: save, new price, evolution,
  // refreshed buttons.
  void FinishPurchase(Incremental& inc);
  // Every evolveRate levels: "Dress" raises "Damage" by one level, saved; "Hair" evolves every
  // strand once.
  void CheckEvolve(const Incremental& inc);
  // The start-up and purchase effects of the two upgrades that do more than count.
  void LoadHair(const Incremental& hair);
  void LoadDress(const Incremental& dress);
  void BuyDress(const Incremental& dress);
  // The player's strands and the scene's messy hair.
  std::vector<IUpgradableHair*> Strands() const;
  std::vector<IUpgradableMessyHair*> MessyHairs() const;

  // Where the panel stands when shown, taken when it first slides in.
  float m_shownY = 0.0f;
  engine::ReportedNames m_reportedIds;
};

}  // namespace game
