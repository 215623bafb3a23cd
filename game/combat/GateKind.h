#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

class PlacedObject;

// The placed kind "Gate": a glass panel across half the road (4.5 units: place a pair at x -2.5
// and 2.5) with a board of its title and value. Bullets raise its value by their strength;
// running through it adds the value to the stat (times the gate multiplier, at most the gate
// cap) or switches the strands to two or three shots, and it sinks with its neighbours. Blue
// shows a value of 0 or more, red one below 0, violet a shot-pattern gate. Settings:
//   "name"         the gate's object name, for its neighbours to name; default "Gate".
//   "type"         "fireRate", "damage", "range", "double" or "triple"; default "damage".
//   "value"        the value at start, from -100000 to 100000; shown truncated toward zero (a
//                  limited gate's with its decimals); default 10.
//   "neighbours"   names of the other gates beside it that sink when it is passed: an array of
//                  texts (["GateLeft", "GateRight"]) or one text separated by commas
//                  ("GateLeft, GateRight"); default none. A name with no gate under the same
//                  level is warned about when it starts.
//   "limited"      true or false: each hit changes the value by "limitValue" whatever its
//                  strength; default false.
//   "limitValue"   limited only: the step per hit, from -100000 to 100000; default 1.
//   "locked"       true or false: hits wear a lock down first, and a gate passed while locked
//                  gives nothing; default false.
//   "lockValue"    locked only: the strength that opens it, times the preference
//                  "LockedGateMultiplier", above 0 and at most 100000; default 50.
//   "stamina"      true or false: hits fill a draining bar, and each full bar raises the value
//                  by 1 and the bar's capacity by half; default false.
//   "staminaCapacity" stamina only: the strength of the first full bar, above 0 and at most
//                  100000; default 10.
//   "staminaDrain" stamina only: strength the bar loses per second, from 0 to 100000;
//                  default 5.
class GateKind {
 public:
  // The gate's template, or null when a setting was reported.
  static std::shared_ptr<const engine::Prefab> Make(PlacedObject& placed);
};

}  // namespace game
