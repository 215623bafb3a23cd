#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/combat/IDamageable.h"
#include "game/runner/IInteractable.h"
#include "game/runner/PlayerController.h"

namespace engine {
class GameObject;
class Image;
class Material;
class MeshRenderer;
class TextLabel;
}  // namespace engine

namespace game {

// What a gate hands the character: a stat bonus, or the shot pattern of her strands.
enum class GateTypes : std::int32_t { FireRate = 0, Damage = 1, Range = 2, Double = 3, Triple = 4 };

// A panel across the track. Bullets raise (or, on a limited gate, step) its value; the character
// running through it collects the value into her stats or takes its shot pattern, and the gate
// sinks together with its neighbours, so only one gate of a pair can be taken. A locked gate is
// shot open first and gives nothing while locked; a stamina gate gathers hits in a draining bar,
// and each full bar raises its value by one. Its look is GateModel's; its settings the level's.
class GateBehaviour : public engine::Behaviour, public IDamageable, public IInteractable {
 public:
  // The sink when passed: world y and seconds.
  static constexpr float kSunkY = -5.0f;
  static constexpr float kSinkSeconds = 0.35f;
  // The punch of a hit: growth on every axis, and seconds each way.
  static constexpr float kPunchGrowth = 0.075f;
  static constexpr float kPunchSeconds = 0.075f;
  // The most a lock can hold: 2^31, as the stats' bound.
  static constexpr float kMaxLock = 2147483648.0f;
  // Seconds a full stamina bar takes to show itself full.
  static constexpr float kStaminaFillSeconds = 0.3f;
  // A limited gate's value shares the panel with its step, so its value text is smaller.
  static constexpr float kLimitedValueFontSize = 0.75f;
  static constexpr float kDefaultStaminaDecrease = 5.0f;
  // The step label's colours: white for a rising step, a light red for a falling one.
  static constexpr glm::vec4 kRisingStepColour{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 kFallingStepColour{1.0f, 78.0f / 255.0f, 78.0f / 255.0f, 1.0f};

  // Indices into GateMaterials and GateColors: below 0, 0 or more, a shot-pattern gate.
  static constexpr std::size_t kNegative = 0;
  static constexpr std::size_t kPositive = 1;
  static constexpr std::size_t kPattern = 2;

  // The gate's body, shown at start.
  engine::Ref<engine::GameObject> Gate;
  // The panel whose material shows the sign or the type, and the limited gate's sign strip.
  engine::Ref<engine::MeshRenderer> GateObject;
  engine::Ref<engine::MeshRenderer> LimitedObject;
  engine::Ref<engine::GameObject> _doubleIcon;
  engine::Ref<engine::GameObject> _tripleIcon;
  // Gates that close when this one is passed; NeighbourNames fills it at start with the gates
  // of those names beside this one (under the same parent).
  std::vector<engine::Ref<GateBehaviour>> NeighbourGates;
  std::vector<std::string> NeighbourNames;

  bool isLimitedGate = false;
  // What each hit adds to a limited gate, whatever its strength.
  float LimitValue = 0.0f;
  engine::Ref<engine::GameObject> LimitHolder;
  engine::Ref<engine::TextLabel> LimitText;

  bool isLockedGate = false;
  // As placed: the damage that opens the gate before the lock multiplier; above 0.
  float _lockedGateValue = 0.0f;
  engine::Ref<engine::GameObject> LockedGateCanvas;
  engine::Ref<engine::Image> LockedGateSlider;
  std::shared_ptr<engine::Material> LockedGateMaterial;
  std::shared_ptr<engine::Material> LockedLimitedGateMaterial;

  bool isStaminaGate = false;
  // Per second the bar loses of its gathered strength.
  float staminaDecreaseAmount = kDefaultStaminaDecrease;
  // The strength a full bar takes; above 0, and it grows by half at every full bar.
  float staminaGateMaxValue = 0.0f;
  engine::Ref<engine::GameObject> staminaGateCanvas;
  engine::Ref<engine::Image> staminaGateSlider;
  engine::Ref<engine::Image> staminaGateSliderBackground;
  engine::Ref<engine::TextLabel> staminaGateValueText;
  engine::Ref<engine::TextLabel> staminaGateNextValueText;

  GateTypes _gateType = GateTypes::Damage;
  // As placed, then the live value behind GateValue().
  float _gateValue = 0.0f;
  engine::Ref<engine::GameObject> GateCanvas;
  engine::Ref<engine::Image> GateBG;
  engine::Ref<engine::TextLabel> GateTitleText;
  engine::Ref<engine::TextLabel> GateValueText;
  std::array<std::shared_ptr<engine::Material>, 3> GateMaterials;
  std::array<std::shared_ptr<engine::Material>, 2> LimitedMaterials;
  std::array<glm::vec4, 3> GateColors{};

  float GateValue() const { return _gateValue; }
  // Writes the value text, stores the value and refreshes the look.
  void SetGateValue(float value);
  float LockedGateValue() const { return m_lockedGateValue; }
  // Stores the lock, refreshes its bar, and opens the gate when it is exactly 0.
  void SetLockedGateValue(float value);
  bool closed() const { return m_closed; }
  // The shot pattern passing the gate gives; Single for a gate of a stat, which leaves it.
  PlayerController::ShootType ShotPattern() const;

  // The title of a type: "FIRE RATE", "DAMAGE", "RANGE", "DOUBLE" or "TRIPLE".
  static std::string_view Title(GateTypes type);

  void Start() override;
  void Update() override;

  // A bullet hit the gate (inside the physics step); a closed gate takes no more hits.
  void Hit(float damage) override;
  // The character ran through it (inside the physics step): it pays once, then is closed.
  void Interact() override;
  // Sinks the gate and switches its volume off; later contacts change nothing.
  void CloseGate();

 private:
  void SetGate();
  void SetGateMaterial();
  void SetGateCanvas();
  void SetLockedSlider();
  void UnlockGate();
  void ShowLimit();
  void ColourLimitText();
  void WriteStaminaTexts();
  void FillStaminaBar();
  void FinishStaminaBar();
  void Pay();
  void FindNeighbours();
  std::size_t SignIndex() const { return _gateValue >= 0.0f ? kPositive : kNegative; }
  bool IsPattern() const { return ShotPattern() != PlayerController::ShootType::Single; }

  float m_lockedGateValue = 0.0f;
  // The lock at start, the bar's full length.
  float m_lockedGateMaxValue = 0.0f;
  float m_staminaGateHitValue = 0.0f;
  // Clear while a full stamina bar shows itself full.
  bool m_process = true;
  bool m_closed = false;
};

}  // namespace game
