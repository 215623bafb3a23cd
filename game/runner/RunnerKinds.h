#pragma once

namespace game {

// The kinds of objects the runner's part of the game places in levels:
//   "FinishLine": where the finish road begins; crossing it hides the dress bar and moves the
//     camera to its finish pose. A chequered strip across the road with a trigger tagged
//     "Finish". Setting "width": world units across the road, above 0 and at most 1000
//     (default 10).
//   "Pad": a speed pad flat on the road, striped in its kind's colour (green forward, red
//     backward, blue left, yellow right) with the stripes scrolling its way, and a trigger over
//     it tagged "Platform". Settings: "type", one of "forward", "backward", "left", "right"
//     (default "forward"); "speedFactor", its strength, above 0 and at most 10 (default 1): a
//     forward pad multiplies the runner's speed by 1.5 times it, a backward pad by 0.7 over
//     it, a side pad pushes her sideways at 12 times it; "length" along the road and "width" across it, world
//     units above 0 and at most 1000 (defaults 6 and 4).
class RunnerKinds {
 public:
  // Makes them known to the level loader. Main thread, before levels load.
  static void Register();
};

}  // namespace game
