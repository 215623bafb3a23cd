#pragma once

#include <array>
#include <cstddef>

namespace game {

// Counts what happens over a run of the program, across levels and reloads, for the run
// report: the subsystems add to it as things happen, the report reads it at the end.
// Main thread only; adding allocates nothing.
class RunTally {
 public:
  enum class Event : std::size_t {
    ShotFired,        // a bullet left a strand
    BulletHit,        // a bullet hit something damageable
    GatePassed,       // the runner passed a gate
    ObstacleHit,      // an obstacle knocked the runner back
    WallBroken,       // a finish wall broke
    HairCollected,    // a hair piece took its place in a station's catalogue
    HairHandedOut,    // a station gave a waiting piece to a strand
    MessyHairCombed,  // a messy hair was combed to the end
    Count,            // how many kinds there are, not an event
  };

  static void Add(Event event, int amount = 1) { s_counts[Index(event)] += amount; }
  static int Get(Event event) { return s_counts[Index(event)]; }
  // Back to zero: a new run.
  static void Reset() { s_counts = {}; }

 private:
  static constexpr std::size_t Index(Event event) { return static_cast<std::size_t>(event); }

  static inline std::array<int, static_cast<std::size_t>(Event::Count)> s_counts{};
};

}  // namespace game
