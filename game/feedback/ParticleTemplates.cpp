/*
 * Builds the particle burst templates and stores them in the particle manager. Each look is a list
 * of plain layer settings; MakeBurst wraps the list in a prefab whose builder runs for each new
 * instance, making one object per layer and copying the settings into its particle system. Nothing
 * is played here: the object pool makes instances from the templates, and the manager starts them.
 * The first layer sits on the root, the others on children, so the order of a list decides which
 * system is the root's.
 */
#include "game/feedback/ParticleTemplates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/feedback/ParticleManager.h"

namespace game {

namespace {

// The settings of one particle system of a burst. Sizes and speeds are world units (canvas
// units for a burst on the canvas), times seconds.
struct BurstLayer {
  // The layers below name their fields in this order, as designated initialisers must, so moving a
  // field here means moving it in the layers too. A field a layer leaves out keeps the default
  // given here.
  int count = 0;
  glm::vec4 colourA{1.0f};
  glm::vec4 colourB{1.0f};
  // Size, speed and lifetime are ranges; the layers below keep the minimum at or below the
  // maximum.
  float sizeMin = 0.0f;
  float sizeMax = 0.0f;
  float speedMin = 0.0f;
  float speedMax = 0.0f;
  float lifetimeMin = 0.0f;
  float lifetimeMax = 0.0f;
  // Positive values pull particles down, negative ones let them rise, as in the dress swirl.
  float gravity = 0.0f;
  float radius = 0.1f;
  // Size at the end of a particle's life as a factor of its starting size: below 1 it shrinks,
  // above 1 it swells. With the default, a particle starting at 0.3 ends at 0.09.
  float endSize = 0.3f;
  // Extra particles a second over emitDuration, after the opening burst.
  float rate = 0.0f;
  // At 0 the rate adds nothing and the layer is its opening burst alone.
  float emitDuration = 0.0f;
  bool onCanvas = false;
};

// The only place where settings reach a particle system: a field added to BurstLayer has no effect
// until it is copied here.
void Apply(const BurstLayer& layer, engine::ParticleSystem& system) {
  system.burstCount = layer.count;
  system.startColourA = layer.colourA;
  system.startColourB = layer.colourB;
  system.startSizeMin = layer.sizeMin;
  system.startSizeMax = layer.sizeMax;
  system.startSpeedMin = layer.speedMin;
  system.startSpeedMax = layer.speedMax;
  system.lifetimeMin = layer.lifetimeMin;
  system.lifetimeMax = layer.lifetimeMax;
  system.gravityModifier = layer.gravity;
  system.shapeRadius = layer.radius;
  system.endSizeFactor = layer.endSize;
  system.rateOverTime = layer.rate;
  system.duration = layer.emitDuration;
  system.onCanvas = layer.onCanvas;
}

// Counts the particles of one play as if none died before the last is emitted. The cast drops a
// fraction, which the extra 1 makes up for. The dress swirl gets 30 + 40 * 0.8 + 1 = 63, a layer
// without a rate just its count plus 1.
int CapacityOf(const BurstLayer& layer) {
  return layer.count + static_cast<int>(layer.rate * layer.emitDuration) + 1;
}

// A template whose root carries the first layer and a child object each further layer.
std::shared_ptr<const engine::Prefab> MakeBurst(std::string name, std::vector<BurstLayer> layers) {
  // The builder holds its own copies of the name and the layers, since it runs long after
  // MakeBurst has returned, once per instance.
  return std::make_shared<const engine::Prefab>(
      name, [name, layers = std::move(layers)](engine::Scene& scene) -> engine::GameObject& {
        // The root carries the template's exact name, by which the pool finds the list of a
        // returned instance.
        engine::GameObject& root = scene.CreateGameObject(name);
        for (std::size_t i = 0; i < layers.size(); ++i) {
          // Further layers hang under the root, so they move with it and PlayAll finds them when
          // it gathers the systems of the burst's children.
          engine::GameObject& holder =
              i == 0 ? root : scene.CreateGameObject(name + " layer", &root.transform());
          // The capacity goes in at construction, before Apply has set any counts, so it is worked
          // out from the layer and not read from the system.
          Apply(layers[i], holder.AddComponent<engine::ParticleSystem>(CapacityOf(layers[i])));
        }
        return root;
      });
}

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr glm::vec4 kPaleGold{1.0f, 0.95f, 0.6f, 1.0f};

std::vector<BurstLayer> BulletHit() {
  const BurstLayer sparks{.count = 14,
                          .colourA = kPaleGold,
                          .colourB = {1.0f, 0.55f, 0.15f, 1},
                          .sizeMin = 0.07f,
                          .sizeMax = 0.15f,
                          .speedMin = 3.0f,
                          .speedMax = 6.5f,
                          .lifetimeMin = 0.2f,
                          .lifetimeMax = 0.4f,
                          .gravity = 0.6f,
                          .radius = 0.05f,
                          .endSize = 0.2f};
  // A quick swelling flash under the sparks, so a hit reads even in a crowd of bullets.
  const BurstLayer flash{.count = 1,
                         .colourA = {1.0f, 1.0f, 0.9f, 0.9f},
                         .colourB = kWhite,
                         .sizeMin = 0.45f,
                         .sizeMax = 0.55f,
                         .lifetimeMin = 0.08f,
                         .lifetimeMax = 0.12f,
                         .radius = 0.0f,
                         .endSize = 1.8f};
  // The sparks go on the root and the flash on a child. The flash has no speed and no radius, so
  // it swells on the spot, and it is gone after at most 0.12 seconds while sparks last up to 0.4.
  return {sparks, flash};
}

std::vector<BurstLayer> ObstacleHit() {
  const BurstLayer puff{.count = 18,
                        .colourA = {1.0f, 0.3f, 0.25f, 1},
                        .colourB = {1.0f, 0.85f, 0.8f, 1},
                        .sizeMin = 0.25f,
                        .sizeMax = 0.5f,
                        .speedMin = 2.0f,
                        .speedMax = 5.0f,
                        .lifetimeMin = 0.35f,
                        .lifetimeMax = 0.7f,
                        .gravity = 0.3f,
                        .radius = 0.3f,
                        .endSize = 0.5f};
  // Heavier than the puff: five times its gravity, 1.5 against 0.3, so the pieces drop while the
  // puff still hangs. They live up to 0.8 seconds, so a shorter burst lifetime cuts them off.
  const BurstLayer debris{.count = 10,
                          .colourA = {0.4f, 0.35f, 0.45f, 1},
                          .colourB = {0.65f, 0.6f, 0.7f, 1},
                          .sizeMin = 0.1f,
                          .sizeMax = 0.2f,
                          .speedMin = 4.0f,
                          .speedMax = 7.0f,
                          .lifetimeMin = 0.5f,
                          .lifetimeMax = 0.8f,
                          .gravity = 1.5f,
                          .radius = 0.2f,
                          .endSize = 0.6f};
  return {puff, debris};
}

std::vector<BurstLayer> MoneyCollect() {
  const BurstLayer coins{.count = 16,
                         .colourA = kGold,
                         .colourB = kPaleGold,
                         .sizeMin = 0.15f,
                         .sizeMax = 0.3f,
                         .speedMin = 3.0f,
                         .speedMax = 5.5f,
                         .lifetimeMin = 0.5f,
                         .lifetimeMax = 0.9f,
                         .gravity = 1.0f,
                         .radius = 0.2f,
                         .endSize = 0.6f};
  // The negative gravity lifts the glints while the coins fall.
  const BurstLayer glints{.count = 10,
                          .colourA = {0.35f, 1.0f, 0.5f, 1},
                          .colourB = kWhite,
                          .sizeMin = 0.06f,
                          .sizeMax = 0.12f,
                          .speedMin = 1.0f,
                          .speedMax = 2.5f,
                          .lifetimeMin = 0.3f,
                          .lifetimeMax = 0.6f,
                          .gravity = -0.2f,
                          .radius = 0.3f};
  return {coins, glints};
}

// One layer only: the caller tints the root system with the hair's colour.
std::vector<BurstLayer> HairEvolve() {
  // PlayAll tints every system it finds, so a second layer would take the hair's colour too. The
  // colours here show only on an instance that has not been tinted yet.
  return {{.count = 24,
           .colourA = kWhite,
           .colourB = {1.0f, 0.6f, 0.95f, 1},
           .sizeMin = 0.1f,
           .sizeMax = 0.25f,
           .speedMin = 1.0f,
           .speedMax = 2.5f,
           .lifetimeMin = 0.5f,
           .lifetimeMax = 1.0f,
           .gravity = -0.2f,
           .radius = 0.3f}};
}

std::vector<BurstLayer> DressEvolve() {
  // Sparkles that keep coming for a moment and rise around her, over a few soft glows.
  const BurstLayer swirl{.count = 30,
                         .colourA = {0.95f, 0.35f, 0.9f, 1},
                         .colourB = {1.0f, 0.85f, 0.4f, 1},
                         .sizeMin = 0.15f,
                         .sizeMax = 0.35f,
                         .speedMin = 0.5f,
                         .speedMax = 1.5f,
                         .lifetimeMin = 0.8f,
                         .lifetimeMax = 1.4f,
                         .gravity = -0.35f,
                         .radius = 0.9f,
                         .rate = 40.0f,
                         .emitDuration = 0.8f};
  const BurstLayer glow{.count = 6,
                        .colourA = {1.0f, 0.7f, 1.0f, 0.6f},
                        .colourB = {1.0f, 1.0f, 1.0f, 0.6f},
                        .sizeMin = 0.8f,
                        .sizeMax = 1.2f,
                        .speedMin = 0.2f,
                        .speedMax = 0.6f,
                        .lifetimeMin = 0.6f,
                        .lifetimeMax = 1.0f,
                        .gravity = -0.1f,
                        .radius = 0.6f,
                        .endSize = 1.4f};
  return {swirl, glow};
}

std::vector<BurstLayer> DressButtonPress() {
  return {{.count = 30,
           .colourA = {0.3f, 0.9f, 1.0f, 1},
           .colourB = {1.0f, 0.4f, 0.8f, 1},
           .sizeMin = 0.12f,
           .sizeMax = 0.25f,
           .speedMin = 3.0f,
           .speedMax = 6.0f,
           .lifetimeMin = 0.6f,
           .lifetimeMax = 1.0f,
           .gravity = 0.8f,
           .radius = 0.3f,
           .endSize = 0.5f}};
}

std::vector<BurstLayer> StarExplosion() {
  return {{.count = 24,
           .colourA = kGold,
           .colourB = {1.0f, 1.0f, 0.8f, 1},
           .sizeMin = 0.15f,
           .sizeMax = 0.3f,
           .speedMin = 4.0f,
           .speedMax = 8.0f,
           .lifetimeMin = 0.4f,
           .lifetimeMax = 0.8f,
           .gravity = 0.5f}};
}

// Canvas units: stars about a tenth of a dress icon.
// Shown at an experience orb's arrival on its screen element, at a local scale of 50: sized in
// fiftieths of canvas units, so the stars are 18 to 36 units across on the canvas.
constexpr float kUiStarsScale = 50.0f;

// Dividing by the scale cancels the scale the burst is shown at: sizes become 0.36 to 0.72, speeds
// 3 to 6 and the radius 0.2, which a scale of 50 turns back into 18 to 36, 150 to 300 and 10
// canvas units. If the burst is shown at another scale, kUiStarsScale must change with it.
std::vector<BurstLayer> UiStars() {
  return {{.count = 12,
           .colourA = kPaleGold,
           .colourB = kWhite,
           .sizeMin = 18.0f / kUiStarsScale,
           .sizeMax = 36.0f / kUiStarsScale,
           .speedMin = 150.0f / kUiStarsScale,
           .speedMax = 300.0f / kUiStarsScale,
           .lifetimeMin = 0.3f,
           .lifetimeMax = 0.6f,
           .radius = 10.0f / kUiStarsScale,
           .onCanvas = true}};
}

}  // namespace

// Each call makes new templates. The pool keys its idle lists by a template's address, so its rows
// must hold the pointers set here, and lists made for earlier templates do not serve new ones.
void ParticleTemplates::Fill(ParticleManager& particles) {
  // The names must differ from one another: the pool matches a returned instance to the first row
  // whose template has its name, so a shared name would park bursts in the wrong list.
  particles.BulletHitParticle = MakeBurst("BulletHitParticle", BulletHit());
  particles.ObstacleHitParticle = MakeBurst("ObstacleHitParticle", ObstacleHit());
  particles.FinMoneyCollectParticle = MakeBurst("FinMoneyCollectParticle", MoneyCollect());
  particles.hairEvolveParticle = MakeBurst("hairEvolveParticle", HairEvolve());
  particles.dressEvolveParticle = MakeBurst("dressEvolveParticle", DressEvolve());
  particles.dressButtonPressParticle = MakeBurst("dressButtonPressParticle", DressButtonPress());
  particles.starExplosionParticle = MakeBurst("starExplosionParticle", StarExplosion());
  particles.uiParticle = MakeBurst("uiParticle", UiStars());
}

}  // namespace game
