#pragma once

namespace game {

// Something below the runner that shoots (a hair strand, the gorgon's volley): a
// hair-collection station stops it while pieces are handed out, and lets it go on after.
class IPhaseShooter {
 public:
  virtual ~IPhaseShooter() = default;
  // The runner has entered a station: no more shots until ResumeAfterPhase.
  virtual void StopForPhase() = 0;
  // The station is done: shooting goes on.
  virtual void ResumeAfterPhase() = 0;
};

}  // namespace game
