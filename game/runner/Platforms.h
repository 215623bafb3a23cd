#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

class PlayerController;

// A speed pad on the track, on the object whose trigger volume is tagged "Platform". While the
// runner stands in it she asks the pad to apply itself (her velocity step does the speeding,
// slowing and pushing); leaving it she returns to plain ground. Its stripes scroll all the time
// in the direction of its effect.
class Platforms : public engine::Behaviour {
 public:
  // Matched to the runner's PlatformStates by name.
  enum class PlatformTypes : std::int32_t { backward = 0, forward = 1, left = 2, right = 3 };

  PlatformTypes PlatformType = PlatformTypes::forward;
  // The pad's strength; also its stripes' scroll speed, in texture units per second. The runner
  // divides by it on a backward pad, so it must be above 0.
  float speedFactor = 1.0f;
  // The looks of backward and forward pads and of left and right pads; the renderer gets its own
  // copy, tiled to the pad's size.
  std::shared_ptr<engine::Material> BfMaterial;
  std::shared_ptr<engine::Material> LRMaterial;

  // The words the kinds are named by, in the runner's states as in level files.
  static std::span<const std::pair<std::string_view, PlatformTypes>> TypeNames();
  // The kind's word; empty for a kind outside the four.
  static std::string_view TypeName(PlatformTypes type);

  void Start() override;
  // Scrolls the stripes.
  void Update() override;

  // Puts the runner on this pad: her state of the same name and this pad's factor.
  void PlayerInteract(PlayerController& runner) const;
  // Gives the first renderer of the pad's hierarchy its own copy of the kind's material, tiled
  // so the stripes keep their size over the pad's world scale and mirrored so that they run the
  // pad's way.
  void SetPlatformMaterial();

 private:
  bool IsForwardOrBackward() const;
  // The renderer's own copy; null until set, and for a kind outside the four.
  engine::Material* m_material = nullptr;
};

}  // namespace game
