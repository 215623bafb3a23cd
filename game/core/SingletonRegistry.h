#pragma once

#include <vector>

namespace game {

// Remembers which singleton types saw the application quit, so that a new run in the same
// process (the next application of a test program) can reach its managers again.
class SingletonRegistry {
 public:
  // Sets a type's shutting-down flag and remembers it; called from the singletons' quit hook.
  static void MarkShuttingDown(bool& flag);
  // Clears every flag set by an earlier quit. The game scene's builder calls it, because a
  // build of the game scene means a run is going on; quitting is the only thing that sets the
  // flags, so clearing them again at a reload changes nothing.
  static void BeginRun();

 private:
  static inline std::vector<bool*> s_raisedFlags;
};

}  // namespace game
