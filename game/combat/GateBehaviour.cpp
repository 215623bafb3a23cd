/*
 * Runs a gate from set-up to sinking. Start draws it and resolves its neighbours; after that
 * bullets act through Hit, frames through Update and the character through Interact. Value changes
 * go through SetGateValue, which keeps the text, _gateValue and the look in step, and lock changes
 * through SetLockedGateValue, which opens the gate at 0. The lock is tested before the stamina and
 * limited flags, so hits on a locked gate wear down the lock and leave the value alone. Once
 * m_closed is set, hits and payment stop.
 */
#include "game/combat/GateBehaviour.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/ObstacleMovement.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/DPManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/feedback/AudioManager.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

// Room for any number the gate texts write, so writing one allocates nothing.
using TextBuffer = std::array<char, 48>;

// Toward zero; past the int range it gives the range's ends (a gate shot far enough must not
// turn negative), and NaN gives 0.
int Truncated(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 is exact as a float while the largest int is not, hence >= here. Casting a float outside
  // the int range would be undefined behaviour.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Whole and rounded (halves away from zero), with commas between groups of three digits.
std::string_view Thousands(float value, TextBuffer& buffer) {
  // Below 2^53, so a double still holds every whole number up to it. It has 16 digits, which with
  // 5 commas and a sign make 22 characters, well inside the buffer.
  constexpr double kMost = 9.0e15;
  const double rounded = std::isnan(value) ? 0.0 : std::round(static_cast<double>(value));
  const auto whole = static_cast<std::int64_t>(std::clamp(rounded, -kMost, kMost));
  std::array<char, 24> digits{};
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), whole < 0 ? -whole : whole).ptr;
  const auto count = static_cast<int>(end - digits.data());
  std::size_t out = 0;
  if (whole < 0) buffer[out++] = '-';
  for (int i = 0; i < count; ++i) {
    // A comma goes in wherever a multiple of three digits is left: for 12345, count is 5 and at i
    // = 2 three remain, giving "12,345".
    if (i > 0 && (count - i) % 3 == 0) buffer[out++] = ',';
    buffer[out++] = digits[static_cast<std::size_t>(i)];
  }
  return {buffer.data(), out};
}

// The shortest text that reads back as the same float: 2.5 as "2.5", 3 as "3".
std::string_view Decimal(float value, TextBuffer& buffer, bool plusWhenPositive = false) {
  char* begin = buffer.data();
  if (plusWhenPositive && value > 0.0f) *begin++ = '+';
  const auto end = std::to_chars(begin, buffer.data() + buffer.size(), value).ptr;
  return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

std::string_view Whole(int value, TextBuffer& buffer) {
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const engine::Ref<engine::TextLabel>& label, std::string_view text) {
  if (label) label->SetText(text);
}

void Dress(const engine::Ref<engine::MeshRenderer>& renderer,
           const std::shared_ptr<engine::Material>& material) {
  if (renderer && material) renderer->SetSharedMaterial(material);
}

}  // namespace

std::string_view GateBehaviour::Title(GateTypes type) {
  switch (type) {
    case GateTypes::FireRate:
      return "FIRE RATE";
    case GateTypes::Damage:
      return "DAMAGE";
    case GateTypes::Range:
      return "RANGE";
    case GateTypes::Double:
      return "DOUBLE";
    case GateTypes::Triple:
      return "TRIPLE";
  }
  return "";
}

// A limited gate shows its decimals, as its step may be a fraction; other gates show the value cut
// to a whole number but keep the fraction, so 2.9 reads "2" and a hit of 0.2 turns it to "3".
void GateBehaviour::SetGateValue(float value) {
  TextBuffer buffer;
  Write(GateValueText, isLimitedGate ? Decimal(value, buffer) : Whole(Truncated(value), buffer));
  // Stored before the look is refreshed, because SignIndex reads _gateValue.
  _gateValue = value;
  SetGateMaterial();
}

void GateBehaviour::SetLockedGateValue(float value) {
  m_lockedGateValue = value;
  SetLockedSlider();
  // The exact comparison works because Hit and SetGate clamp the lock at 0. The flag keeps a
  // second 0 from opening the gate again.
  if (value == 0.0f && isLockedGate) UnlockGate();
}

void GateBehaviour::Start() {
  SetGate();
  FindNeighbours();
}

void GateBehaviour::SetGate() {
  Show(Gate, true);
  if (isLockedGate) {
    const float lock =
        std::clamp(_lockedGateValue * DPManager::ReadLockedGateMultiplier(), 0.0f, kMaxLock);
    // The bar's length before its first fill, which divides by it.
    m_lockedGateMaxValue = lock;
    SetLockedGateValue(lock);
    // A multiplier of 0 makes the lock 0, and the call above has then already opened the gate;
    // showing the lock canvas now would cover an open gate.
    if (isLockedGate) {
      SetGateMaterial();
      Show(LockedGateCanvas, true);
    }
    // The value, title and step stay undrawn until UnlockGate shows them.
    return;
  }
  if (isStaminaGate) {
    WriteStaminaTexts();
    Show(staminaGateCanvas, true);
  }
  if (IsPattern()) {
    Show(_gateType == GateTypes::Double ? _doubleIcon : _tripleIcon, true);
    if (GateValueText) GateValueText->gameObject().SetActive(false);
  }
  SetGateValue(_gateValue);
  Show(GateCanvas, true);
  if (isLimitedGate) ShowLimit();
  SetGateCanvas();
}

void GateBehaviour::SetGateMaterial() {
  if (isLockedGate) {
    Dress(GateObject, LockedGateMaterial);
    if (isLimitedGate) {
      Dress(LimitedObject, LockedLimitedGateMaterial);
      ColourLimitText();
    }
    return;
  }
  const std::size_t sign = SignIndex();
  if (isStaminaGate && staminaGateSliderBackground) {
    staminaGateSliderBackground->SetColour(GateColors[sign]);
  }
  // A shot pattern has no meaningful sign, so its own look replaces it on the panel and
  // background. The limited strip below has materials for the two signs only and keeps using sign.
  const std::size_t look = IsPattern() ? kPattern : sign;
  Dress(GateObject, GateMaterials[look]);
  if (isLimitedGate) {
    Dress(LimitedObject, LimitedMaterials[sign]);
    ColourLimitText();
  }
  if (GateBG) GateBG->SetColour(GateColors[look]);
}

void GateBehaviour::SetGateCanvas() {
  Write(GateTitleText, Title(_gateType));
}

// The bar shows the share of the lock still standing: a lock of 200 after 50 damage fills 150 /
// 200 = 0.75. A starting lock of 0 gives an empty bar instead of a division by zero.
void GateBehaviour::SetLockedSlider() {
  if (!LockedGateSlider) return;
  LockedGateSlider->SetFillAmount(
      m_lockedGateMaxValue > 0.0f ? m_lockedGateValue / m_lockedGateMaxValue : 0.0f);
}

void GateBehaviour::UnlockGate() {
  // Cleared first, since SetGateMaterial, reached through SetGateValue, would otherwise dress the
  // gate as locked.
  isLockedGate = false;
  SetGateValue(_gateValue);
  Show(LockedGateCanvas, false);
  Show(GateCanvas, true);
  SetGateCanvas();
  if (isLimitedGate) ShowLimit();
}

void GateBehaviour::ShowLimit() {
  Show(LimitHolder, true);
  if (LimitText) {
    LimitText->gameObject().SetActive(true);
    TextBuffer buffer;
    LimitText->SetText(Decimal(LimitValue, buffer, true));
  }
  if (GateValueText) GateValueText->SetFontSizeMax(kLimitedValueFontSize);
  ColourLimitText();
}

void GateBehaviour::ColourLimitText() {
  if (LimitText) LimitText->SetColour(LimitValue > 0.0f ? kRisingStepColour : kFallingStepColour);
}

void GateBehaviour::WriteStaminaTexts() {
  TextBuffer buffer;
  Write(staminaGateValueText, Thousands(_gateValue, buffer));
  Write(staminaGateNextValueText, Thousands(_gateValue + 1.0f, buffer));
}

// Fullness is tested before the drain, so strength that reaches the maximum counts even if this
// frame's loss would take it below. While the full bar is showing, m_process holds all of this
// still, so the same bar cannot be counted twice.
void GateBehaviour::Update() {
  if (!isStaminaGate || !m_process) return;
  if (m_staminaGateHitValue >= staminaGateMaxValue) {
    FillStaminaBar();
  } else if (staminaGateSlider) {
    staminaGateSlider->SetFillAmount(m_staminaGateHitValue / staminaGateMaxValue);
  }
  if (m_staminaGateHitValue > 0.0f) {
    m_staminaGateHitValue -= staminaDecreaseAmount * engine::Time::deltaTime();
  }
}

void GateBehaviour::FillStaminaBar() {
  m_process = false;
  if (!staminaGateSlider) {
    FinishStaminaBar();
    return;
  }
  engine::Image& bar = *staminaGateSlider;
  // Ends a tween still running on this bar, so that two do not write its fill at once.
  engine::Tweens::Complete(bar);
  engine::Tweens::To([&bar] { return bar.fillAmount(); },
                     [&bar](float fill) { bar.SetFillAmount(fill); }, 1.0f, kStaminaFillSeconds)
      .SetTarget(bar)
      .OnComplete([this] { FinishStaminaBar(); });
}

void GateBehaviour::FinishStaminaBar() {
  m_process = true;
  // Strength beyond the maximum, and hits taken while the bar was showing full, are dropped here,
  // not carried into the next bar.
  m_staminaGateHitValue = 0.0f;
  if (staminaGateSlider) staminaGateSlider->SetFillAmount(0.0f);
  SetGateValue(_gateValue + 1.0f);
  // The next bar takes half as much again: 100, then 150, then 225.
  staminaGateMaxValue += staminaGateMaxValue * 0.5f;
  WriteStaminaTexts();
}

// Strength is the stats' bullet damage plus the bullet's own. The hit that opens a lock spends any
// excess on it, so a lock of 3 hit for 5 opens and adds nothing to the value. A shot-pattern gate
// that is not locked has no value to raise and, unless it is a stamina gate, only shows the punch.
void GateBehaviour::Hit(float damage) {
  if (m_closed) return;
  if (auto* movement = gameObject().GetComponent<ObstacleMovement>();
      movement != nullptr && movement->hasHitMovement) {
    movement->Hit();
  }
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  const float strength = (stats != nullptr ? stats->BulletDamage() : 0.0f) + damage;
  if (isLockedGate) {
    SetLockedGateValue(std::clamp(m_lockedGateValue - strength, 0.0f, kMaxLock));
  } else if (isStaminaGate) {
    m_staminaGateHitValue += strength;
  } else if (!IsPattern()) {
    SetGateValue(_gateValue + (isLimitedGate ? LimitValue : strength));
  }
  // Finishing the last punch first lets the relative growth start from the resting scale;
  // overlapping punches in a fast volley could otherwise leave the gate at the wrong size.
  engine::Tweens::Complete(transform());
  engine::Tweens::Scale(transform(), glm::vec3(kPunchGrowth), kPunchSeconds)
      .SetRelative()
      .SetLoops(2, engine::LoopType::Yoyo);
}

void GateBehaviour::Interact() {
  // Both gates of a pair can be touched in one step: the first pays, the rest are closed.
  if (m_closed) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sounds::kGate);
  RunTally::Add(RunTally::Event::GatePassed);
  // A locked gate pays nothing, yet it still counts as passed and closes its neighbours.
  if (!isLockedGate) Pay();
  CloseGate();
  // Neighbours are closed directly, not through Interact, so they neither pay nor add to the
  // tally.
  for (const engine::Ref<GateBehaviour>& neighbour : NeighbourGates) {
    if (neighbour) neighbour->CloseGate();
  }
}

// Stat gates pass on the live value, negative ones included, so a gate still below 0 is handed
// over as a loss. Pattern gates set the player's shootType and ignore the value.
void GateBehaviour::Pay() {
  PlayerStatManager* stats = PlayerStatManager::Instance();
  const EX_GameManager* manager = EX_GameManager::Instance();
  PlayerController* player = manager != nullptr ? manager->player.Get() : nullptr;
  switch (_gateType) {
    case GateTypes::FireRate:
      if (stats) stats->SetGateValue(EX_IncrementalManager::kFireRate, _gateValue);
      break;
    case GateTypes::Damage:
      if (stats) stats->SetGateValue(EX_IncrementalManager::kDamage, _gateValue);
      break;
    case GateTypes::Range:
      if (stats) stats->SetGateValue(EX_IncrementalManager::kRange, _gateValue);
      break;
    case GateTypes::Double:
    case GateTypes::Triple:
      if (player) player->shootType = ShotPattern();
      break;
  }
}

PlayerController::ShootType GateBehaviour::ShotPattern() const {
  switch (_gateType) {
    case GateTypes::Double:
      return PlayerController::ShootType::Double;
    case GateTypes::Triple:
      return PlayerController::ShootType::Triple;
    case GateTypes::FireRate:
    case GateTypes::Damage:
    case GateTypes::Range:
      break;
  }
  // Stat types end here; IsPattern relies on Single meaning that the gate has no pattern.
  return PlayerController::ShootType::Single;
}

void GateBehaviour::CloseGate() {
  if (m_closed) return;
  // Set before anything else so that a repeated call, as when paired gates close each other,
  // starts no second sink.
  m_closed = true;
  engine::Tweens::MoveY(transform(), kSunkY, kSinkSeconds);
  if (auto* volume = gameObject().GetComponent<engine::Collider>()) volume->SetEnabled(false);
}

// Runs once from Start, so neighbours must exist by then. Under a parent only that parent is
// searched, which lets other groups reuse the same names; without one the whole scene is.
void GateBehaviour::FindNeighbours() {
  const engine::Transform* parent = transform().parent();
  for (const std::string& name : NeighbourNames) {
    engine::GameObject* object = nullptr;
    if (parent == nullptr) {
      object = gameObject().scene().Find(name);
    } else if (engine::Transform* found = parent->Find(name)) {
      object = &found->gameObject();
    }
    GateBehaviour* gate = object != nullptr ? object->GetComponent<GateBehaviour>() : nullptr;
    // A name can lead back to this gate itself, which is no neighbour and is reported like a
    // missing one.
    if (gate == nullptr || gate == this) {
      engine::Log::Warning("Gate \"" + gameObject().name() +
                           "\": neighbours: no other gate named \"" + name +
                           "\" beside it; it stays open when this one is passed");
      continue;
    }
    NeighbourGates.emplace_back(gate);
  }
}

}  // namespace game
