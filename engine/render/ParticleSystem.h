#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteInstance;

// Bursts of short-lived camera-facing sprites: sparks, stars, puffs. Particles are simulated in
// world space (they stay where they were emitted when the object moves) in a pool of fixed
// capacity made at construction, so emitting allocates nothing; emissions beyond the capacity
// are dropped. The object's scale (its x) scales sizes, speeds and the emitter's radius, so a
// burst parented to a canvas element at scale 50 is 50 times larger in canvas units.
// ParticleSystem::AdvanceAll moves every system once a frame. On the canvas (onCanvas),
// positions are in the canvas space of the object's transform and the canvas draws them on top
// of its own elements.
class ParticleSystem final : public Behaviour {
 public:
  enum class Shape : std::uint8_t {
    Sphere,  // from a ball of shapeRadius outwards in every direction (a disc on the canvas)
    Cone,    // from a disc of shapeRadius, along the object's forward within coneAngle
  };

  // One live particle.
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec4 colour;
    float size;
    float age;       // seconds
    float lifetime;  // seconds
  };

  explicit ParticleSystem(int capacity = 64);
  ~ParticleSystem() override;

  // Particles a burst (Play) emits.
  int burstCount = 20;
  // Each particle starts with a colour drawn uniformly between the two.
  glm::vec4 startColourA{1.0f};
  glm::vec4 startColourB{1.0f};
  // Ranges drawn uniformly per particle: world units (canvas units on the canvas), units per
  // second and seconds.
  float startSizeMin = 0.15f;
  float startSizeMax = 0.3f;
  float startSpeedMin = 2.0f;
  float startSpeedMax = 4.0f;
  float lifetimeMin = 0.5f;
  float lifetimeMax = 0.9f;
  // Multiplies the pull of 9.81 units per second squared downwards (0: none).
  float gravityModifier = 0.0f;
  Shape shape = Shape::Sphere;
  float shapeRadius = 0.1f;
  float coneAngle = 25.0f;  // degrees from the axis
  // Particles a second emitted while playing, for duration seconds (or on while looping).
  float rateOverTime = 0.0f;
  float duration = 1.0f;
  bool looping = false;
  // Plays at the first advance after the object became active or the system enabled, unless
  // played before; pooled bursts rely on it. A system that is disabled or deactivated stops and
  // loses its particles.
  bool playOnEnable = true;
  // Size at the end of a particle's life as a share of its start size; alpha fades to 0 when
  // fadeOut is set.
  float endSizeFactor = 0.3f;
  bool fadeOut = true;
  // Drawn with the canvas instead of the world.
  bool onCanvas = false;
  // Null: a soft round dot.
  std::shared_ptr<Texture> texture;

  // Sets both start colours, so every particle starts in this colour.
  void SetStartColour(const glm::vec4& colour);

  // Starts the system with a burst of burstCount; does nothing while it is already playing or
  // while the system is not enabled and active in the hierarchy.
  void Play();
  // Emits count particles now, playing or not (not while disabled or inactive).
  void Emit(int count);
  // Ends emission; live particles finish their lives.
  void Stop();
  // Removes every live particle at once.
  void Clear();
  // True from Play until Stop, or until the emission time has passed and every particle died.
  bool isPlaying() const { return m_playing; }

  int capacity() const { return static_cast<int>(m_particles.size()); }
  int particleCount() const { return m_count; }
  std::span<const Particle> particles() const { return {m_particles.data(), m_count}; }

  // Ages, moves and emits for one step of seconds (the frame's scaled time): called once a frame
  // by AdvanceAll for every system enabled and active in the hierarchy.
  void Advance(float seconds);
  // Advances every such system; the application calls it once a frame after LateUpdate with
  // Time::deltaTime(), before rendering.
  static void AdvanceAll(float seconds);
  // Appends one sprite a live particle, with its size and colour at its age.
  void AppendSprites(std::vector<SpriteInstance>& out) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnAttached() override;

 private:
  friend class RenderRegistry<ParticleSystem>;

  void EmitOne(const glm::vec3& origin, const glm::mat3& axes, float scale);
  float NextRandom();

  std::vector<Particle> m_particles;
  std::size_t m_count = 0;
  float m_playTime = 0.0f;
  float m_emissionDebt = 0.0f;
  std::uint32_t m_randomState;
  bool m_playing = false;
  bool m_playPending = false;
  std::size_t m_registrySlot = RenderRegistry<ParticleSystem>::kNoSlot;
};

}  // namespace engine
