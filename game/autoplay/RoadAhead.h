#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Scene;
}  // namespace engine

namespace game {

class CollectalbeMessyHair;
class Firepower;
class GateBehaviour;

// What the bot reads of the road ahead of the runner: the gate pair it should run through, the
// hair machines and messy hair it should shoot and run into, the obstacles it should run around
// and the money of broken finish walls it should pick up. It gathers them once, when play
// starts; each frame's question then only looks them over.
class RoadAhead {
 public:
  // How far ahead, world units, the bot picks its gate and watches for obstacles.
  static constexpr float kGateSight = 40.0f;
  // Hair machines and messy hair are lined up from this far ahead, so the strands have time to
  // shoot them.
  static constexpr float kTargetSight = 30.0f;
  static constexpr float kObstacleSight = 14.0f;
  // The room the runner needs on either side of her centre line, and what the bot leaves
  // beside an obstacle on top of that.
  static constexpr float kRunnerHalfWidth = 0.6f;
  static constexpr float kClearance = 0.4f;
  // Gates whose distances ahead differ by no more than this stand side by side.
  static constexpr float kPairDepth = 1.5f;
  // The longest the bot looks ahead in time at where a moving obstacle is going.
  static constexpr float kMostLeadSeconds = 1.5f;

  // Takes note of every gate, hair machine, messy hair, obstacle and finish-road money of the
  // scene. Allocates: once per run.
  void Gather(const engine::Scene& scene);
  bool gathered() const { return m_gathered; }

  // Notes where each obstacle ahead of the runner at runner, running on at forwardSpeed units a
  // second, will sweep across the road until she reaches it, from how it moved since the last
  // frame, dt seconds ago. Once a frame, before Lane. Allocates nothing.
  void Watch(const glm::vec3& runner, float forwardSpeed, float dt);
  // The x the runner at runner should run at, heading for preferredX, with the road's half
  // width halfWidth and the strands' fire; nullopt when nothing ahead asks for a lane.
  // Allocates nothing.
  std::optional<float> Lane(const glm::vec3& runner, float preferredX, float halfWidth,
                            const Firepower& fire) const;

  // How much the bot wants a gate that hits bullets of the given strength will land on before
  // the runner gets there: the value for a stat it will have been shot up to, a lot for a shot
  // pattern, nothing for a lock those bullets cannot open. Gates of a pair are compared by it.
  static float Worth(const GateBehaviour& gate, float hits, float strength);

 private:
  // A lane to head for, and how far ahead its reason lies.
  struct Aim {
    float x;
    float ahead;
  };
  // The best gate of the nearest pair ahead, or nullopt.
  std::optional<Aim> GateLane(const glm::vec3& runner, const Firepower& fire) const;
  // The nearest hair machine or messy hair ahead still worth shooting, or nullopt.
  std::optional<Aim> TargetLane(const glm::vec3& runner) const;
  // The x of the nearest money ahead that a broken wall let go of, or nullopt.
  std::optional<float> MoneyLane(const glm::vec3& runner) const;
  // wanted when the runner fits past every obstacle ahead there, else the free x nearest to
  // it; nullopt when nothing is in the way.
  std::optional<float> AroundObstacles(const glm::vec3& runner, float wanted,
                                       float halfWidth) const;
  bool Blocked(float x) const;

  // An obstacle's volume, where it was last frame, and the part of the road it takes.
  struct Watched {
    engine::Ref<engine::Collider> volume;
    glm::vec3 lastCentre{0.0f};
    bool seen = false;
    // In the way this frame: ahead within sight, over x from minX to maxX.
    bool ahead = false;
    float minX = 0.0f;
    float maxX = 0.0f;
  };

  std::vector<engine::Ref<GateBehaviour>> m_gates;
  // A machine's volume is switched off once the runner has taken its piece.
  std::vector<engine::Ref<engine::Collider>> m_machines;
  std::vector<engine::Ref<CollectalbeMessyHair>> m_messyHair;
  std::vector<Watched> m_obstacles;
  std::vector<engine::Ref<engine::Collider>> m_money;
  bool m_gathered = false;
};

}  // namespace game
