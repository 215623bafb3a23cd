#pragma once

namespace engine {

// Turns an interrupt (Ctrl-C) or a termination request (SIGTERM) into Application::Quit, so the
// frame under way ends and the program shuts down as on any quit: preferences written, the
// report and a recording saved. A second signal of the same kind ends the program at once, for a
// run that no longer reaches the end of a frame.
class QuitSignals {
 public:
  static void Install();
};

}  // namespace engine
