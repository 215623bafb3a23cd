/*
 * Holds the address of each raised flag once, until a new run lowers them all and empties the
 * list.
 */
#include "game/core/SingletonRegistry.h"

namespace game {

void SingletonRegistry::MarkShuttingDown(bool& flag) {
  if (flag) return;
  flag = true;
  s_raisedFlags.push_back(&flag);
}

void SingletonRegistry::BeginRun() {
  for (bool* flag : s_raisedFlags) *flag = false;
  s_raisedFlags.clear();
}

}  // namespace game
