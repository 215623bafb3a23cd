#pragma once

namespace game {

// The kinds of objects the runner's part of the game places in levels:
//   "FinishLine": where the finish road begins; crossing it hides the dress bar and moves the
//     camera to its finish pose. A chequered strip across the road with a trigger tagged
//     "Finish". Setting "width": world units across the road, above 0 (default 10).
class RunnerKinds {
 public:
  // Makes them known to the level loader. Main thread, before levels load.
  static void Register();
};

}  // namespace game
