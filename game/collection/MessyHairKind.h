#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

class PlacedObject;

// The placed kind "MessyHair": a tangled mound of snake hair on the road (about 2.6 units wide
// with its tufts; bullets and the runner meet it that wide) with a comb above it. Bullets comb it
// down, each full share of their damage flying to the dress bar as experience; combed out it bursts
// into stars and sinks, and the runner touching it makes it sink as well. The "Hair" upgrade
// adds 5 health per step. Settings:
//   "health"   the damage a full combing takes, before upgrades; above 0 and at most 100000;
//              default 20.
//   "xp"       the dress experience a full combing gives, from 0 to 100000; default 10.
//   "divide"   the shares that experience comes in (each a burst of orbs), a whole number
//              from 1 to 100; default 10.
class MessyHairKind {
 public:
  // The messy hair's template, or null when a setting was reported.
  static std::shared_ptr<const engine::Prefab> Make(PlacedObject& placed);
};

}  // namespace game
