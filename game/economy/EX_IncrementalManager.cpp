#include "game/economy/EX_IncrementalManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EventManager.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticEffects.h"
#include "game/feedback/ParticleManager.h"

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

// A rate below 1 is no rate: the upgrade then evolves with every purchase rather than dividing
// by zero.
int EvolveRate(const Incremental& inc) {
  return std::max(inc.evolveRate, 1);
}

// The upgrade's evolution level: the evolutions its purchases have reached.
int EvolutionLevel(const Incremental& inc) {
  return inc.level / EvolveRate(inc);
}

// The experience the "Dress" purchases up to level have poured into the bar: each evolution's
// purchases carry it from one threshold to the next, in equal shares.
float DressXp(const Incremental& dress, const std::vector<float>& xps) {
  if (xps.empty()) return 0.0f;
  const int n = static_cast<int>(xps.size());
  const int evolution = EvolutionLevel(dress);
  if (evolution >= n) return xps.back();
  const float share =
      static_cast<float>(dress.level % EvolveRate(dress)) / static_cast<float>(EvolveRate(dress));
  const float from = evolution == 0 ? 0.0f : xps[evolution - 1];
  return from + share * (xps[evolution] - from);
}

// The experience the next "Dress" purchase adds: nothing once every threshold is reached.
float DressShare(const Incremental& dress, const std::vector<float>& xps) {
  const int n = static_cast<int>(xps.size());
  const int evolution = EvolutionLevel(dress);
  if (evolution >= n) return 0.0f;
  const float from = evolution == 0 ? 0.0f : xps[evolution - 1];
  return (xps[evolution] - from) / static_cast<float>(EvolveRate(dress));
}

// The strand damage of the "Hair" upgrade's evolution level, now and after the next one.
void SetDamageTexts(const Incremental& hair) {
  const float damage = static_cast<float>(EvolutionLevel(hair)) * 0.5f + 1.0f;
  if (hair.currentDamageText) {
    hair.currentDamageText->SetText(engine::Culture::Format(damage, "F1"));
  }
  if (hair.nextDamageText) {
    hair.nextDamageText->SetText(engine::Culture::Format(damage + 0.5f, "F1"));
  }
}

// The "Dress" pips: the first (level mod evolveRate) lit, the rest unlit. A pip row shorter
// than the rate lights what it has.
void SetPips(const Incremental& dress, int level) {
  if (!dress.evolveProgress) return;
  const int lit = level % EvolveRate(dress);
  int index = 0;
  for (engine::Transform* pip : dress.evolveProgress->children()) {
    if (auto* image = pip->gameObject().GetComponent<engine::Image>()) {
      image->SetColour(index < lit ? EX_IncrementalManager::kPipLit
                                   : EX_IncrementalManager::kPipUnlit);
    }
    ++index;
  }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The buy button's visual grows a little and returns; a punch still running ends first, so
// quick purchases never pile up scale.
void PunchPrice(const Incremental& inc) {
  if (!inc.EnabledBtn) return;
  engine::Transform* visual = inc.EnabledBtn->transform().parent();
  if (visual == nullptr) return;
  engine::Tweens::Complete(*visual);
  engine::Tweens::Scale(*visual, glm::vec3(EX_IncrementalManager::kPunchScale),
                        EX_IncrementalManager::kPunchSeconds)
      .SetRelative()
      .SetLoops(2, engine::LoopType::Yoyo);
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

bool EX_IncrementalManager::HasButton(std::string_view id) {
  return id != kDamage && id != kRange;
}

void EX_IncrementalManager::Start() {
  LoadIncrementals();
  ShowIncrementalButtons();
}

void EX_IncrementalManager::LoadIncrementals() {
  for (Incremental& inc : IncrementalList) {
    LoadIncremental(inc);
    if (inc.ID == kHair) LoadHair(inc);
    if (inc.ID == kDress) LoadDress(inc);
  }
  SetIncrementalButtons();
}

void EX_IncrementalManager::LoadHair(const Incremental& hair) {
  SetDamageTexts(hair);
  const int evolution = EvolutionLevel(hair);
  for (IUpgradableHair* strand : Strands()) strand->LoadHair(evolution);
  for (IUpgradableMessyHair* messy : MessyHairs()) messy->LoadMaxHealth(evolution);
}

void EX_IncrementalManager::LoadDress(const Incremental& dress) {
  if (EX_GameManager* game = EX_GameManager::Instance()) {
    game->LoadDressFillBar(DressXp(dress, game->dressEvolveXps));
    if (game->dressWearer) game->dressWearer->LoadDress(EvolutionLevel(dress));
  }
  SetPips(dress, dress.level);
}

void EX_IncrementalManager::BuyDress(const Incremental& dress) {
  if (EX_GameManager* game = EX_GameManager::Instance()) {
    game->IncreaseDressFillBar(DressShare(dress, game->dressEvolveXps));
  }
  ParticleManager* particles = ParticleManager::Instance();
  if (particles != nullptr && particles->dressButtonPressParticle && player) {
    particles->InsParticleGo(particles->dressButtonPressParticle.get(), player->position(),
                             glm::quat(glm::radians(glm::vec3(-90.0f, 0.0f, 0.0f))), player.Get(),
                             kPressBurstSeconds);
  }
  // The pips show the purchase about to be counted.
  SetPips(dress, SaturatingAdd(dress.level, 1));
}

std::vector<IUpgradableHair*> EX_IncrementalManager::Strands() const {
  if (!player) return {};
  return player->gameObject().GetComponentsInChildren<IUpgradableHair>();
}

std::vector<IUpgradableMessyHair*> EX_IncrementalManager::MessyHairs() const {
  return gameObject().scene().FindObjectsOfType<IUpgradableMessyHair>();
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

void EX_IncrementalManager::SetIncrementalButtons() {
  // Read quietly: the currency manager's own start, which may come after the shop's, reports a
  // broken balance.
  const float balance = EX_CurrencyManager::SavedMoney();
  const bool showRewarded = engine::PlayerPrefs::GetInt(PrefKeys::kShowRw, 0) == 1;
  for (const Incremental& inc : IncrementalList) {
    if (!HasButton(inc.ID)) continue;
    // Widened first: a level at the top still shows one more.
    if (inc.LevelText) {
      inc.LevelText->SetText("Lv " + std::to_string(static_cast<std::int64_t>(inc.level) + 1));
    }
    const bool affordable = balance >= inc.currentCost;
    if (inc.CostText) {
      inc.CostText->SetText(EX_CurrencyManager::MoneyToText(inc.currentCost));
      inc.CostText->SetColour(affordable ? EnabledCostTextColor : DisabledCostTextColor);
    }
    SetActive(inc.RwBtn, !affordable && showRewarded);
    SetActive(inc.DisableBtn, !affordable);
  }
}

Incremental* EX_IncrementalManager::FindOrReport(std::string_view id) {
  Incremental* inc = FindIncremental(id);
  if (inc == nullptr && m_reportedIds.FirstReport(id)) {
    engine::Log::Error("EX_IncrementalManager: no upgrade record \"" + std::string(id) +
                       "\"; its button buys nothing");
  }
  return inc;
}

void EX_IncrementalManager::BuyIncremental(std::string_view id) {
  Incremental* inc = FindOrReport(id);
  if (inc == nullptr) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sounds::kButtonClick);
  // The overlay normally keeps this from being pressed; a button pressed in the same frame the
  // balance fell, or bound elsewhere, must still not buy on credit.
  EX_CurrencyManager* currency = EX_CurrencyManager::Instance();
  if (currency == nullptr || !currency->SpendMoney(inc->currentCost)) {
    DisabledHaptic();
    SetIncrementalButtons();
    return;
  }
  PunchPrice(*inc);
  engine::Haptics::Play(HapticEffects::kUpgradeBought);
  if (inc->ID == kDress) BuyDress(*inc);
  inc->level = SaturatingAdd(inc->level, 1);
  if (inc->ID == kHair) {
    SetDamageTexts(*inc);
    for (IUpgradableMessyHair* messy : MessyHairs()) messy->IncreaseMaxHealth();
  }
  FinishPurchase(*inc);
}

void EX_IncrementalManager::BuyIncrementalRW(std::string_view id) {
  Incremental* inc = FindOrReport(id);
  if (inc == nullptr) return;
  PunchPrice(*inc);
  engine::Haptics::Play(HapticEffects::kUpgradeBought);
  inc->level = SaturatingAdd(inc->level, 1);
  FinishPurchase(*inc);
}

void EX_IncrementalManager::FinishPurchase(Incremental& inc) {
  engine::PlayerPrefs::SetInt(LevelKey(inc.ID), inc.level);
  inc.currentCost = FindNextCost(inc);
  engine::PlayerPrefs::SetFloat(CostKey(inc.ID), inc.currentCost);
  if (inc.hasEvolve) CheckEvolve(inc);
  SetIncrementalButtons();
}

void EX_IncrementalManager::CheckEvolve(const Incremental& inc) {
  if (inc.level % EvolveRate(inc) != 0) return;
  if (inc.ID == kHair) {
    for (IUpgradableHair* strand : Strands()) strand->Evolve();
    return;
  }
  if (inc.ID != kDress) return;
  Incremental* damage = FindOrReport(kDamage);
  if (damage == nullptr) return;
  damage->level = SaturatingAdd(damage->level, 1);
  engine::PlayerPrefs::SetInt(LevelKey(damage->ID), damage->level);
}

void EX_IncrementalManager::DisabledHaptic() {
  HapticEffects::Play(HapticEffects::kRefused);
}

void EX_IncrementalManager::ShowIncrementalButtons() {
  if (!IncrementalButtons) return;
  engine::Transform& panel = *IncrementalButtons;
  m_shownY = panel.localPosition().y;
  glm::vec3 below = panel.localPosition();
  below.y -= kSlideDistance;
  panel.SetLocalPosition(below);
  engine::Tweens::Kill(panel);
  engine::Tweens::LocalMoveY(panel, m_shownY, kSlideSeconds).SetEase(engine::Ease::OutBack);
}

void EX_IncrementalManager::CloseIncrementalButtons() {
  if (!IncrementalButtons) return;
  engine::Transform& panel = *IncrementalButtons;
  engine::Tweens::Kill(panel);
  engine::Tweens::LocalMoveY(panel, m_shownY - kSlideDistance, kSlideSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([object = engine::Ref<engine::GameObject>(panel.gameObject())] {
        if (object) object->SetActive(false);
      });
}

}  // namespace game
