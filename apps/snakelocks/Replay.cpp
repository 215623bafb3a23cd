/*
 * Turns recording and replaying into changes of the flags and hooks around one run. Prepare edits
 * the flags before the application takes its options from them, Begin needs the preference store
 * open, AddTo serves each scene build, and Finish saves what was gathered. They share m_recording,
 * which a recording fills piece by piece and a replay takes whole from its file. A set
 * m_recordFile marks the one mode, m_replaying the other; with neither, the later calls do
 * nothing.
 */
#include "apps/snakelocks/Replay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "apps/snakelocks/RecordingFile.h"
#include "engine/app/Application.h"
#include "engine/app/InputRecorder.h"
#include "engine/core/FileDigest.h"
#include "engine/core/JsonFile.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/PreferenceStore.h"
#include "engine/render/Screen.h"

namespace snakelocks {

namespace {

// The preference file as the store found it: a file that does not parse made the store start
// empty, as no file does.
nlohmann::json PreferencesFound() {
  const engine::PreferenceStore* store = engine::PlayerPrefs::store();
  std::string problem;
  const std::optional<std::string> text = engine::JsonFile::ReadText(store->file(), problem);
  // Null stands for "no usable file" here, and UseRecordedPreferences turns it back into a removed
  // file.
  if (!text) return nullptr;
  return engine::JsonFile::TryParse(*text, store->file(), problem).value_or(nullptr);
}

std::string GameDataDigest(const Flags& flags) {
  return engine::FileDigest::OfFolder(flags.assetsDir, ".json");
}

// Opened for appending, so a file that is there keeps its content until the run ends.
bool CanWrite(const std::filesystem::path& file) {
  return static_cast<bool>(std::ofstream(file, std::ios::app));
}

}  // namespace

Replay::Replay() = default;
Replay::~Replay() = default;

bool Replay::Prepare(Flags& flags) {
  // A replay goes first: with both flags given, m_recordFile stays empty and nothing is recorded.
  if (!flags.replay.empty()) return PrepareReplay(flags);
  if (flags.record.empty()) return true;
  // Tried before the run, so that a bad path costs no played game.
  if (!CanWrite(flags.record)) {
    std::fprintf(stderr, "snakelocks: --record: %s cannot be written; nothing was played\n",
                 flags.record.c_str());
    return false;
  }
  PrepareRecord(flags);
  return true;
}

void Replay::PrepareRecord(Flags& flags) {
  m_recordFile = flags.record;
  // Written as a negated test so that NaN gets the nominal length too; `<= 0` would let it
  // through.
  if (!(flags.fixedDt > 0.0f)) flags.fixedDt = kNominalFrameSeconds;
  // The seed goes back into the flags, so the run and the recording use the same one.
  if (!flags.seed) flags.seed = std::random_device()();
  m_recording.seed = *flags.seed;
  m_recording.frameSeconds = flags.fixedDt;
  m_recording.level = flags.level;
  m_recording.gameData = GameDataDigest(flags);
  // A longer run grows the room now and then, rather than claiming it all at the start.
  const int limit = FrameLimit(flags);
  // With no limit this reserves 36000 frames, with a limit of 600 it reserves 600, with 100000
  // again 36000.
  m_recording.frames.reserve(
      static_cast<std::size_t>(limit > 0 ? std::min(limit, kReservedFrames) : kReservedFrames));
}

bool Replay::PrepareReplay(Flags& flags) {
  std::string problem;
  std::optional<Recording> recording = RecordingFile::Read(flags.replay, problem);
  if (!recording) {
    std::fprintf(stderr, "snakelocks: --replay refused: %s; nothing was played\n", problem.c_str());
    return false;
  }
  // Both refusals come before the first change, so a refused replay leaves the flags and members
  // as they were.
  if (recording->gameData != GameDataDigest(flags)) {
    std::fprintf(stderr,
                 "snakelocks: --replay refused: %s: data: recorded with other game data (a level "
                 "file or game.json of %s differs); nothing was played\n",
                 flags.replay.c_str(), flags.assetsDir.c_str());
    return false;
  }
  m_recording = std::move(*recording);
  m_replaying = true;
  flags.seed = m_recording.seed;
  flags.fixedDt = m_recording.frameSeconds;
  flags.level = m_recording.level;
  flags.frames = static_cast<int>(m_recording.frames.size());
  if (flags.dataDir.empty()) {
    m_freshData.emplace("snakelocks-replay");
    flags.dataDir = m_freshData->path().string();
  }
  return true;
}

void Replay::Begin(engine::Application& app) {
  if (!m_recordFile.empty()) m_recording.preferences = PreferencesFound();
  if (!m_replaying) return;
  UseRecordedPreferences();
  const glm::ivec2 screen = m_recording.frames.front().screen;
  engine::Screen::SetSize(screen.x, screen.y);
  // The application gets a pointer to this member, so the Replay must outlive the application's
  // use of it.
  m_input.emplace(m_recording.frames);
  app.SetInputSource(&*m_input);
}

// The store has just opened the data folder's file and changed nothing, so the file can be
// replaced and read again.
void Replay::UseRecordedPreferences() const {
  const std::filesystem::path file = engine::PlayerPrefs::store()->file();
  if (m_recording.preferences.is_null()) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  } else {
    // The unnamed stream closes at the end of this statement, so the whole text is in the file
    // before Open reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << m_recording.preferences.dump();
  }
  engine::PlayerPrefs::Open(file);
}

void Replay::AddTo(engine::Scene& scene) {
  // Every rebuilt scene hands its recorder the same vector, so a run over several levels stays one
  // list of frames.
  if (!m_recordFile.empty()) engine::InputRecorder::AddTo(scene, m_recording.frames);
}

bool Replay::Finish() const {
  if (m_recordFile.empty()) return true;
  if (m_recording.frames.empty()) {
    std::fprintf(stderr,
                 "snakelocks: --record: the run ended before its first frame; %s was not "
                 "written\n",
                 m_recordFile.c_str());
    return false;
  }
  std::string problem;
  if (RecordingFile::Write(m_recording, m_recordFile, problem)) return true;
  std::fprintf(stderr, "snakelocks: --record: %s\n", problem.c_str());
  return false;
}

}  // namespace snakelocks
