#include "game/economy/EX_CurrencyManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_IncrementalManager.h"

namespace game {

namespace {

constexpr float kMaxAmount = std::numeric_limits<float>::max();

// The suffix of each step of three digits, and the step's power of ten as the nearest float.
constexpr std::array<std::string_view, 10> kSuffixes = {"",   "K",  "M",  "B",  "T",
                                                        "aa", "ab", "ac", "ad", "ae"};
constexpr std::array<float, 10> kPowers = {1e0f,  1e3f,  1e6f,  1e9f,  1e12f,
                                           1e15f, 1e18f, 1e21f, 1e24f, 1e27f};

// The steps of ReturnMoneyText, largest first: above its threshold, the amount in its unit.
struct MoneyUnit {
  float threshold;
  float unit;
  std::string_view suffix;
};
constexpr std::array<MoneyUnit, 4> kMoneyUnits = {{
    {1e12f, 1e12f, "T"},
    {1e9f, 1e9f, "B"},
    {999999.0f, 1e6f, "M"},
    {999.0f, 1e3f, "K"},
}};

std::string_view NonFiniteText(float value) {
  if (std::isnan(value)) return EX_CurrencyManager::kNotANumberText;
  return value > 0.0f ? EX_CurrencyManager::kInfiniteText
                      : EX_CurrencyManager::kNegativeInfiniteText;
}

// Whole amounts read as such: "2.00" becomes "2", while "2.50" and "2.05" stay.
void DropZeroDecimals(std::string& text, std::string_view decimalSeparator) {
  const std::size_t tail = decimalSeparator.size() + 2;
  if (text.size() < tail) return;
  const std::string_view end = std::string_view(text).substr(text.size() - tail);
  if (end.starts_with(decimalSeparator) && end.ends_with("00")) text.resize(text.size() - tail);
}

bool IsFixedPointFormat(std::string_view format) {
  if (format.size() < 2 || format.size() > 3 || (format[0] != 'F' && format[0] != 'f')) {
    return false;
  }
  return std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An amount of money given to the manager is at least 0 and finite: a negative one would take
// money where it gives, and infinity or NaN would leave a balance no price compares with.
bool IsAmount(std::string_view operation, float value) {
  if (std::isfinite(value) && value >= 0.0f) return true;
  engine::Log::Warning("EX_CurrencyManager: " + std::string(operation) + " of " +
                       engine::NumberText::Shortest(value) +
                       " ignored; expected a finite amount of 0 or more");
  return false;
}

// A sum of money held within the finite floats, so that a balance at the top stays there.
float SaturatingSum(float a, float b) {
  return std::clamp(a + b, -kMaxAmount, kMaxAmount);
}

}  // namespace

float EX_CurrencyManager::SavedMoney() {
  const float saved = engine::PlayerPrefs::GetFloat(PrefKeys::kCurrency, 0.0f);
  return std::isfinite(saved) ? saved : 0.0f;
}

float EX_CurrencyManager::Money() const {
  const float saved = engine::PlayerPrefs::GetFloat(PrefKeys::kCurrency, 0.0f);
  if (!std::isfinite(saved)) {
    engine::Log::Warning("EX_CurrencyManager: preference \"" + std::string(PrefKeys::kCurrency) +
                         "\" is " + engine::NumberText::Shortest(saved) +
                         ", not an amount of money; using 0");
  }
  return SavedMoney();
}

void EX_CurrencyManager::SetMoney(float value) {
  engine::PlayerPrefs::SetFloat(PrefKeys::kCurrency, value);
  if (MoneyText) MoneyText->SetText(MoneyToText(value));
}

float EX_CurrencyManager::IncomeMultiplier() const {
  EX_IncrementalManager* shop = EX_IncrementalManager::Instance();
  const Incremental* income =
      shop != nullptr ? shop->FindIncremental(EX_IncrementalManager::kIncome) : nullptr;
  if (income != nullptr) return income->IncreaseAmount * static_cast<float>(income->level) + 1.0f;
  if (m_reportedRecords.FirstReport(EX_IncrementalManager::kIncome)) {
    engine::Log::Error("EX_CurrencyManager: no upgrade record \"" +
                       std::string(EX_IncrementalManager::kIncome) +
                       "\"; the income multiplier is 1");
  }
  return 1.0f;
}

void EX_CurrencyManager::Start() {
  ShowCurrency();
  SetMoney(Money());
}

void EX_CurrencyManager::OnEnable() {
  EventManager::OnPlayStarted.Add<&EX_CurrencyManager::CloseCurrency>(*this);
}

void EX_CurrencyManager::OnDisable() {
  EventManager::OnPlayStarted.Remove<&EX_CurrencyManager::CloseCurrency>(*this);
}

void EX_CurrencyManager::EarnMoney(float value, float finMultiplier) {
  if (!IsAmount("EarnMoney", value) || !IsAmount("EarnMoney's multiplier", finMultiplier)) return;
  SetMoney(SaturatingSum(Money(), (IncomeMultiplier() * value) * finMultiplier));
  // Some upgrades may have come within reach.
  if (EX_IncrementalManager* shop = EX_IncrementalManager::Instance()) {
    shop->SetIncrementalButtons();
  }
}

void EX_CurrencyManager::EarnInGameMoney(float value) {
  if (IsAmount("EarnInGameMoney", value)) InGameMoney = SaturatingSum(InGameMoney, value);
}

bool EX_CurrencyManager::SpendMoney(float price) {
  if (!IsAmount("SpendMoney", price)) return false;
  const float balance = Money();
  if (price > balance) return false;
  SetMoney(balance - price);
  return true;
}

std::string EX_CurrencyManager::MoneyToText(float value, const engine::Culture& culture) {
  if (!std::isfinite(value)) return std::string(NonFiniteText(value));
  // The step is chosen before rounding, so 999999 shows as "1000K".
  std::size_t step = 0;
  while (step + 1 < kPowers.size() && value >= kPowers[step + 1]) ++step;
  std::string text = engine::Culture::Format(value / kPowers[step], "F2", culture);
  DropZeroDecimals(text, culture.decimalSeparator);
  text += kSuffixes[step];
  return text;
}

std::string EX_CurrencyManager::ReturnMoneyText(float money, std::string_view format,
                                                const engine::Culture& culture) {
  if (!std::isfinite(money)) return "$" + std::string(NonFiniteText(money));
  if (!IsFixedPointFormat(format)) {
    engine::Log::Warning("EX_CurrencyManager: ReturnMoneyText format \"" + std::string(format) +
                         "\" is not \"F\" followed by a digit count; using \"" +
                         std::string(kDefaultMoneyFormat) + "\"");
    format = kDefaultMoneyFormat;
  }
  for (const MoneyUnit& unit : kMoneyUnits) {
    if (money > unit.threshold) {
      return "$" + engine::Culture::Format(money / unit.unit, format, culture) +
             std::string(unit.suffix);
    }
  }
  // Cut as a double: below -2^31 an int would overflow.
  return "$" + engine::Culture::Format(std::trunc(static_cast<double>(money)), "F0", culture);
}

void EX_CurrencyManager::ShowCurrency() {
  SlidePanel(kShownX);
}

void EX_CurrencyManager::CloseCurrency() {
  SlidePanel(kHiddenX);
}

void EX_CurrencyManager::SlidePanel(float x) {
  if (!MoneyText) return;
  engine::Transform* panel = MoneyText->transform().parent();
  if (panel == nullptr) return;
  // A slide still running would pull against this one, and end at its own place.
  engine::Tweens::Kill(*panel);
  engine::Tweens::LocalMoveX(*panel, x, kSlideSeconds).SetEase(engine::Ease::InBack);
}

}  // namespace game
