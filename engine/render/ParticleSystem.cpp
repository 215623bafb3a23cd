/*
 * Simulates particles in a pool sized at construction, with the live ones packed into its first
 * m_count entries. Each step, Advance starts a pending play, ages and moves the live particles,
 * then emits new ones by rate; AppendSprites turns the result into sprites for drawing. Particles
 * are kept in world space, so moving the object later does not drag along those already emitted.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/RenderFrame.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

float RandomBetween(float a, float b, float unit) {
  return a + (b - a) * unit;
}

}  // namespace

// Effects draw from a generator of their own: how many particles a window run shows must not
// shift the game's shared random sequence, which headless runs reproduce by seed.
ParticleSystem::ParticleSystem(int capacity)
    : m_particles(static_cast<std::size_t>(std::max(capacity, 1))),
      m_randomState(static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u + 1u) {
}

void ParticleSystem::OnAttached() {
  RenderRegistry<ParticleSystem>::Add(*this);
}

ParticleSystem::~ParticleSystem() {
  RenderRegistry<ParticleSystem>::Remove(*this);
}

// Steps a linear congruential generator that wraps at 32 bits. The top 24 bits fit a float
// exactly, so the result is at least 0 and stays below 1.
float ParticleSystem::NextRandom() {
  m_randomState = m_randomState * 1664525u + 1013904223u;
  return static_cast<float>(m_randomState >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::SetStartColour(const glm::vec4& colour) {
  startColourA = colour;
  startColourB = colour;
}

// Whether to play is decided at the next advance, so that settings made right after
// AddComponent (which enables at once outside a scene build) count.
void ParticleSystem::OnEnable() {
  m_playPending = true;
}

void ParticleSystem::OnDisable() {
  m_playPending = false;
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  // A call while playing is ignored, so it neither restarts the clock nor repeats the burst.
  if (m_playing || !isActiveAndEnabled()) return;
  m_playing = true;
  m_playTime = 0.0f;
  m_emissionDebt = 0.0f;
  Emit(burstCount);
}

// Ends emission only; live particles carry on in Advance until their lifetime runs out.
void ParticleSystem::Stop() {
  m_playing = false;
}

void ParticleSystem::Clear() {
  m_count = 0;
}

// Works whether or not the system is playing. Particles beyond the pool's capacity are dropped,
// not queued.
void ParticleSystem::Emit(int count) {
  if (!isActiveAndEnabled()) return;
  const Transform& pose = transform();
  const glm::vec3 origin = pose.position();
  const glm::mat3 axes = glm::mat3_cast(pose.rotation());
  // The x scale stands for all axes, made positive so that mirroring does not give negative sizes.
  const float scale = std::abs(pose.lossyScale().x);
  for (int i = 0; i < count && m_count < m_particles.size(); ++i) EmitOne(origin, axes, scale);
}

// The caller must make sure the pool has room, since m_count is not checked here.
void ParticleSystem::EmitOne(const glm::vec3& origin, const glm::mat3& axes, float scale) {
  glm::vec3 offset;
  glm::vec3 direction;
  if (shape == Shape::Sphere) {
    // On the flat canvas a ball becomes a disc in the canvas plane.
    const float z = onCanvas ? 0.0f : NextRandom() * 2.0f - 1.0f;
    const float around = NextRandom() * 2.0f * Mathf::PI;
    // With z drawn evenly from -1 to 1, this ring radius spreads directions evenly over the
    // sphere; with z at 0 it is 1, a flat circle.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    direction = {ring * std::cos(around), ring * std::sin(around), z};
    offset = direction * (shapeRadius * NextRandom());
  } else {
    // Particles leave the disc tilted outwards in proportion to how far out they start.
    const float reach = std::sqrt(NextRandom());
    const float around = NextRandom() * 2.0f * Mathf::PI;
    const float tilt = reach * coneAngle * Mathf::Deg2Rad;
    const glm::vec2 circle(std::cos(around), std::sin(around));
    // The disc lies in the local xy plane and emits along +z. Because reach is a square root,
    // starts spread evenly over the area: a draw of 0.25 begins half way out and, with a coneAngle
    // of 30, tilts 15 degrees.
    offset = glm::vec3(circle * (reach * shapeRadius), 0.0f);
    direction = {circle * std::sin(tilt), std::cos(tilt)};
  }
  Particle& particle = m_particles[m_count++];
  particle.position = origin + axes * offset * scale;
  particle.velocity =
      axes * direction * (RandomBetween(startSpeedMin, startSpeedMax, NextRandom()) * scale);
  particle.colour = glm::mix(startColourA, startColourB, NextRandom());
  particle.size = RandomBetween(startSizeMin, startSizeMax, NextRandom()) * scale;
  particle.age = 0.0f;
  // The lower limit keeps AppendSprites from dividing by zero.
  particle.lifetime = std::max(RandomBetween(lifetimeMin, lifetimeMax, NextRandom()), 1e-3f);
}

void ParticleSystem::Advance(float seconds) {
  seconds = std::max(seconds, 0.0f);
  // Runs before the loop, so a burst fired here is already aged by this step, unlike particles
  // emitted by rate further down.
  if (m_playPending) {
    m_playPending = false;
    if (playOnEnable) Play();
  }
  const float scale = std::abs(transform().lossyScale().x);
  const glm::vec3 pull(0.0f, -kGravity * gravityModifier * scale * seconds, 0.0f);
  for (std::size_t i = 0; i < m_count;) {
    Particle& particle = m_particles[i];
    particle.age += seconds;
    if (particle.age >= particle.lifetime) {
      // The last live particle fills the gap and i stays put, so the moved one is still advanced
      // this step. Order in the pool is not kept.
      particle = m_particles[--m_count];
      continue;
    }
    particle.velocity += pull;
    particle.position += particle.velocity * seconds;
    ++i;
  }
  // Leftover particles have been moved by now, even for a stopped system.
  if (!m_playing) return;
  m_playTime += seconds;
  const bool emitting = looping || m_playTime < duration;
  if (emitting && rateOverTime > 0.0f) {
    // Carries fractions of a particle between steps: a rate of 10 over 0.25 seconds gives 2.5, so
    // 2 are emitted and 0.5 waits. The whole part is deducted even if the pool is full.
    m_emissionDebt += rateOverTime * seconds;
    const int due = static_cast<int>(m_emissionDebt);
    m_emissionDebt -= static_cast<float>(due);
    Emit(due);
  }
  // A system past its duration counts as playing until its last particle dies, and Play() does
  // nothing before then.
  if (!emitting && m_count == 0) m_playing = false;
}

void ParticleSystem::AdvanceAll(float seconds) {
  for (ParticleSystem* system : RenderRegistry<ParticleSystem>::items()) {
    if (system->isActiveAndEnabled()) system->Advance(seconds);
  }
}

void ParticleSystem::AppendSprites(std::vector<SpriteInstance>& out) const {
  for (std::size_t i = 0; i < m_count; ++i) {
    const Particle& particle = m_particles[i];
    // Runs from 0 at birth towards 1, as Advance removes a particle once its age reaches its
    // lifetime. With an endSizeFactor of 0, a particle at half its life is drawn at half size.
    const float life = particle.age / particle.lifetime;
    glm::vec4 colour = particle.colour;
    if (fadeOut) colour.a *= 1.0f - life;
    out.push_back({particle.position, particle.size * glm::mix(1.0f, endSizeFactor, life), colour});
  }
}

}  // namespace engine
