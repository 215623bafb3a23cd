#pragma once

#include "engine/core/Resources.h"

namespace game {

// Checks a level file before it is played: it loads the file as the game does, so every fault
// the game would log is logged in the same words ("<file>: objects[3].settings.speed: expected a
// positive number"), then looks across the objects the level places for what no single object
// can tell, and warns about it, since the level plays, only oddly:
//   a gate's neighbour name that names no other gate (that gate stays open),
//   a name that several gates share while a neighbour names it (only the first one sinks),
//   a hair machine with no phase station at or beyond its z (its piece cannot be collected),
//   an object whose z lies off the track, before 0 or past its length (it is never reached).
// Registers the placed kinds first. Allocates: a tool's, never a frame's.
class LevelValidator {
 public:
  static void Check(const engine::AssetSource& source);
};

}  // namespace game
