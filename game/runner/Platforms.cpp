#include "game/runner/Platforms.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

using PlatformTypes = Platforms::PlatformTypes;

// In the order of the kinds' values.
constexpr std::array<std::pair<std::string_view, PlatformTypes>, 4> kTypeNames = {{
    {"backward", PlatformTypes::backward},
    {"forward", PlatformTypes::forward},
    {"left", PlatformTypes::left},
    {"right", PlatformTypes::right},
}};

bool IsKnown(PlatformTypes type) {
  return static_cast<std::uint32_t>(type) < kTypeNames.size();
}

}  // namespace

std::span<const std::pair<std::string_view, PlatformTypes>> Platforms::TypeNames() {
  return kTypeNames;
}

std::string_view Platforms::TypeName(PlatformTypes type) {
  return IsKnown(type) ? kTypeNames[static_cast<std::size_t>(type)].first : std::string_view();
}

void Platforms::Start() {
  SetPlatformMaterial();
}

bool Platforms::IsForwardOrBackward() const {
  return PlatformType == PlatformTypes::backward || PlatformType == PlatformTypes::forward;
}

void Platforms::SetPlatformMaterial() {
  if (!IsKnown(PlatformType)) return;
  auto* renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>();
  if (renderer == nullptr) return;
  const glm::vec3 scale = transform().lossyScale();
  // Mirroring one kind of each pair turns its stripes the other way round.
  const float mirror =
      PlatformType == PlatformTypes::forward || PlatformType == PlatformTypes::right ? -1.0f : 1.0f;
  renderer->SetSharedMaterial(IsForwardOrBackward() ? BfMaterial : LRMaterial);
  m_material = renderer->material().get();
  m_material->tiling =
      IsForwardOrBackward() ? glm::vec2(1.0f, mirror * scale.z) : glm::vec2(mirror * scale.x, 1.0f);
  m_material->offset = glm::vec2(0.0f);
}

void Platforms::Update() {
  if (m_material == nullptr) return;
  // A long frame (a hitch, a pause) moves the stripes by one second's worth at most.
  const float step = speedFactor * engine::Mathf::Clamp01(engine::Time::deltaTime());
  const glm::vec2 offset = m_material->offset;
  m_material->offset =
      IsForwardOrBackward() ? glm::vec2(0.0f, offset.y - step) : glm::vec2(offset.x - step, 0.0f);
}

void Platforms::PlayerInteract(PlayerController& runner) const {
  if (!IsKnown(PlatformType)) {
    engine::Log::Error("Platforms: \"" + gameObject().name() + "\" has platform type " +
                       std::to_string(static_cast<std::int32_t>(PlatformType)) +
                       ", none of backward, forward, left, right; the runner is left as she was");
    return;
  }
  // The runner's state of the same name is one above the kind, past her plain ground.
  runner.platformState =
      static_cast<PlayerController::PlatformStates>(static_cast<std::int32_t>(PlatformType) + 1);
  runner.currentPlatformFactor = speedFactor;
}

}  // namespace game
