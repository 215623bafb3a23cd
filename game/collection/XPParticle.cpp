/*
 * Flies an orb from a world point to the dress icon on the canvas and pays its XP on landing.
 * Spawn takes an orb from the pool, places it, sets its XP and launches it; each tween's
 * completion then starts the next step, from Launch to Fly to Arrive. Arrive ends the flight and
 * gives the orb back to the pool, so a flight's XP and target are set afresh each time.
 */
#include "game/collection/XPParticle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"
#include "game/core/SceneContract.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/ParticleManager.h"

namespace game {

namespace {

using Shape = engine::SpriteFactory::Shape;

// Canvas units: a soft violet halo round a magenta orb with a bright heart, small beside the
// dress icon and clear over the pink road.
constexpr float kHaloSize = 56.0f;
constexpr float kOrbSize = 34.0f;
constexpr float kHeartSize = 14.0f;
constexpr glm::vec4 kHaloColour{0.62f, 0.3f, 1.0f, 0.45f};
constexpr glm::vec4 kOrbColour{0.88f, 0.3f, 1.0f, 1.0f};
constexpr glm::vec4 kHeartColour{1.0f, 0.9f, 1.0f, 1.0f};

// Raycasts are off so that an orb passing over a button does not catch its touches.
engine::UiImageStyle Dot(const glm::vec4& colour) {
  return {.shape = Shape::Circle, .colour = colour, .raycastTarget = false};
}

// Where a world point shows on the canvas, in the canvas object's world units (canvas units for
// a canvas at the origin). The screen's bottom left without a camera.
glm::vec3 CanvasPointOf(const glm::vec3& worldPoint, engine::Transform& canvasTransform) {
  const engine::Camera* camera = engine::Camera::main();
  const auto* canvas = canvasTransform.gameObject().GetComponentInParent<engine::Canvas>();
  if (camera == nullptr || canvas == nullptr) return canvasTransform.position();
  const glm::vec2 screen(camera->WorldToScreenPoint(worldPoint));
  return canvasTransform.TransformPoint({canvas->ScreenToCanvasPoint(screen), 0.0f});
}

}  // namespace

const std::shared_ptr<const engine::Prefab>& XPParticle::Template() {
  // Made on the first call and kept until the program ends, so the returned reference stays valid.
  static const auto orb = std::make_shared<const engine::Prefab>(
      "XPParticle", [](engine::Scene& scene) -> engine::GameObject& {
        const engine::UiBuilder ui(scene);
        const engine::UiPlace place{.anchor = {0.0f, 0.0f}, .size = glm::vec2(kHaloSize)};
        // The halo is the root: the orb and heart are its children, so moving its transform
        // carries all three.
        engine::Image& halo = ui.Image("XPParticle", place, Dot(kHaloColour));
        const engine::UiBuilder inside = ui.Under(halo.transform());
        inside.Image("Orb", {.size = glm::vec2(kOrbSize)}, Dot(kOrbColour));
        inside.Image("Heart", {.size = glm::vec2(kHeartSize)}, Dot(kHeartColour));
        halo.gameObject().AddComponent<XPParticle>();
        return halo.gameObject();
      });
  return orb;
}

XPParticle* XPParticle::Spawn(const engine::Prefab* orbTemplate, const glm::vec3& worldPoint,
                              float xp) {
  EX_GameManager* game = EX_GameManager::Instance();
  ObjectPool* pool = ObjectPool::Instance();
  // Null here means that no orb flies, so this call leads to no pay.
  if (game == nullptr || pool == nullptr) return nullptr;
  engine::Transform* canvas = game->canvas ? &game->canvas->transform() : nullptr;
  const glm::vec3 at = canvas != nullptr ? CanvasPointOf(worldPoint, *canvas) : glm::vec3(0.0f);
  engine::GameObject* orb =
      pool->GetPooledObject(orbTemplate, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), canvas);
  auto* particle = orb != nullptr ? orb->GetComponent<XPParticle>() : nullptr;
  if (particle == nullptr) return nullptr;
  // A reused orb may still hold its last flight's amount, so the new one is set before the flight
  // starts.
  particle->SetXp(xp);
  particle->Launch();
  return particle;
}

void XPParticle::Launch() {
  const EX_GameManager* game = EX_GameManager::Instance();
  // Looked up for each flight, so the orb heads for the icon current at launch, even if another
  // takes over before it lands.
  _targetUIElement = game != nullptr ? game->currentDressIcon : engine::Ref<engine::Image>{};
  // Jumping to its own local position makes this a hop on the spot.
  engine::Tweens::LocalJump(transform(), transform().localPosition(), kHopHeight, 1, kHopSeconds)
      .OnComplete([this] { Fly(); });
}

void XPParticle::Fly() {
  // Without an icon it stays where it is for the flight's time, so the pay comes as usual.
  const glm::vec3 end =
      _targetUIElement ? _targetUIElement->transform().position() : transform().position();
  // The end point is read once, so an icon that moves during the flight is not followed. InQuad
  // starts slowly and speeds up: at half the time the orb has covered 0.5 * 0.5 = 0.25 of the way.
  engine::Tweens::Move(transform(), end, kFlightSeconds)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([this] { Arrive(); });
}

void XPParticle::Arrive() {
  // Tested again because the icon may have gone during the flight; the pay below does not depend
  // on it.
  if (_targetUIElement) ShowArrivalBurst(_targetUIElement->transform());
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play(Sounds::kXP);
  if (EX_GameManager* game = EX_GameManager::Instance()) game->IncreaseDressFillBar(_xp);
  // Last, because an orb back in the pool can be handed out again, and by then its XP and target
  // must have been used.
  if (ObjectPool* pool = ObjectPool::Instance()) pool->ReturnPooledObject(gameObject());
}

void XPParticle::ShowArrivalBurst(engine::Transform& icon) {
  ParticleManager* particles = ParticleManager::Instance();
  if (particles == nullptr) return;
  engine::GameObject* burst =
      particles->InsParticleGo(particles->uiParticle.get(), icon.position(),
                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &icon, kArrivalBurstSeconds);
  if (burst == nullptr) return;
  // Place and scale are set once the burst is under the icon, so it sits on the icon's own origin
  // whatever place it was created at.
  burst->transform().SetLocalPosition(glm::vec3(0.0f));
  burst->transform().SetLocalScale(glm::vec3(kArrivalBurstScale));
}

}  // namespace game
