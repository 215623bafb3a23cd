#pragma once

#include <filesystem>
#include <optional>

#include "apps/snakelocks/FreshDataFolder.h"
#include "apps/snakelocks/ProgramFlags.h"
#include "apps/snakelocks/Recording.h"
#include "engine/app/InputReplay.h"

namespace engine {
class Application;
class Scene;
}  // namespace engine

namespace snakelocks {

// --record FILE and --replay FILE. A recorded run has frames of one fixed length and a known
// seed; it notes the preference file it started from and every frame's input as Input saw it,
// whichever source gave it (the window's devices, the bot), and writes the file when it ends.
// A replay takes the seed, the frame length, the level and the starting preferences from the
// file, in a fresh data folder unless --data-dir names one (whose preferences are replaced),
// plays the recorded frames in place of the window's devices and the bot, and stops after the
// last one, so its report is the recorded run's, byte for byte. With neither flag it does nothing.
class Replay {
 public:
  // Frames of room made at the start of a recording, at most: ten minutes.
  static constexpr int kReservedFrames = 36000;

  Replay();
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  // Before the application is made: fills in the flags from --replay's file, or what --record
  // leaves open (a seed from the clock, frames of kNominalFrameSeconds). False, after a line on
  // stderr naming the file and what is wrong, when the file is refused or --record's cannot be
  // written.
  bool Prepare(Flags& flags);
  // Once the application and its window exist, before the scene is built: a recording notes the
  // preferences; a replay puts the recorded ones in place, the screen's size and the input.
  void Begin(engine::Application& app);
  // From the scene's builder: a recording's recorder.
  void AddTo(engine::Scene& scene);
  // After the last frame: writes --record's file. False after a line on stderr when it cannot.
  bool Finish() const;

 private:
  void PrepareRecord(Flags& flags);
  bool PrepareReplay(Flags& flags);
  void UseRecordedPreferences() const;

  std::filesystem::path m_recordFile;
  Recording m_recording;
  bool m_replaying = false;
  std::optional<engine::InputReplay> m_input;
  std::optional<FreshDataFolder> m_freshData;
};

}  // namespace snakelocks
