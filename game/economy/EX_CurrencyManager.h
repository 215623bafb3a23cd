#pragma once

#include <string>
#include <string_view>

#include "engine/core/Culture.h"
#include "engine/core/Ref.h"
#include "engine/core/ReportedNames.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Singleton.h"

namespace game {

// The player's money: the saved balance and its panel, the money picked up in this level, and
// the text forms of amounts.
class EX_CurrencyManager : public Singleton<EX_CurrencyManager> {
 public:
  // What the money texts show for amounts that are no number: a balance or price broken this
  // way reads as such instead of as a plausible amount.
  static constexpr std::string_view kInfiniteText = "\u221E";  // the infinity sign
  static constexpr std::string_view kNegativeInfiniteText = "-\u221E";
  static constexpr std::string_view kNotANumberText = "?";
  // The format of ReturnMoneyText when none is given, and in place of one it does not support.
  static constexpr std::string_view kDefaultMoneyFormat = "F1";
  // Local x of the balance panel when shown and when slid away, and the slide's seconds.
  static constexpr float kShownX = 0.0f;
  // Far enough right that the balance panel (320 wide, 32 from the edge) leaves the screen.
  static constexpr float kHiddenX = 400.0f;
  static constexpr float kSlideSeconds = 0.25f;

  // Money picked up in this level, before the income multiplier; lost when the scene reloads.
  float InGameMoney = 0.0f;
  // The on-screen balance; its parent is the balance panel. Set in the scene.
  engine::Ref<engine::TextLabel> MoneyText;

  // The saved balance: the float preference "Currency", 0 when absent. A stored value that is
  // no number reads as 0, with a warning naming the key. May be below 0 (an old save).
  float Money() const;
  // The same without the warning, for readers that only compare it (the shop's buttons): the
  // manager reports a broken balance at its own start.
  static float SavedMoney();
  // 1 + IncreaseAmount * level of the upgrade record "Income". Without that record: 1, and an
  // error logged once per manager.
  float IncomeMultiplier() const;

  // Before the first frame: shows the panel and writes the balance back, which fills the label
  // (and replaces a stored balance that is no number with 0).
  void Start() override;
  // Subscribes to the start of play.
  void OnEnable() override;
  void OnDisable() override;

  // Balance += IncomeMultiplier * value * finMultiplier, held at the largest float. A value or
  // multiplier below 0 or not finite earns nothing, with a warning.
  void EarnMoney(float value, float finMultiplier);
  // InGameMoney += value, held at the largest float; nothing saved or shown. A value below 0 or
  // not finite adds nothing, with a warning.
  void EarnInGameMoney(float value);
  // Takes price from the balance and returns true; refuses (false, nothing changes) a price
  // above the balance, and, with a warning, one below 0 or not finite.
  bool SpendMoney(float price);

  // The compact form of an amount: two decimals in the culture's notation, ".00" dropped, and a
  // suffix per three digits: 1500 -> "1.50K", 2000 -> "2K", 12345678 -> "12.35M", up to "ae"
  // (10^27), past which the number grows. Below 1000, negatives included, no suffix. Amounts
  // that are no number give the texts above. Allocates at most the returned string.
  static std::string MoneyToText(float value,
                                 const engine::Culture& culture = engine::Culture::Current());
  // "$" and the amount in thousands ("K", above 999), millions ("M", above 999999), billions
  // ("B", above 10^9) or trillions ("T", above 10^12) in the format, never stripped: 1000 ->
  // "$1.0K"; up to 999, the amount cut to a whole number: -20.7 -> "$-20". format is "F"
  // followed by a digit count; another logs a warning and kDefaultMoneyFormat serves.
  static std::string ReturnMoneyText(float money, std::string_view format = kDefaultMoneyFormat,
                                     const engine::Culture& culture = engine::Culture::Current());

  // Slides the balance panel (MoneyText's parent) in, to local x kShownX.
  void ShowCurrency();
  // Slides the balance panel out, to local x kHiddenX; it stays active. Bound to play start.
  void CloseCurrency();

 private:
  // Stores the balance and shows it on MoneyText; the upgrade buttons are the caller's.
  void SetMoney(float value);
  // Takes the balance panel to x over kSlideSeconds, in place of a slide still running.
  void SlidePanel(float x);

  mutable engine::ReportedNames m_reportedRecords;
};

}  // namespace game
