// The preference file as the program opens it at start-up. Whatever the store makes of an
// input, it must save a file that the next start reads back without a word: a save that the
// next start keeps aside would lose the player's progress. The stores write on this thread: the
// same reading, saving and cleaning as the game's, without starting and joining a writer thread
// twice an input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "fuzz/ScratchFolder.h"

namespace {

// Set to a value it does not hold, so that closing the store saves.
constexpr const char* kChangedKey = "fuzz.changed";

constexpr engine::PreferenceWriteThread kThread = engine::PreferenceWriteThread::Caller;

void OpenChangeAndClose(const std::filesystem::path& file) {
  engine::PreferenceStore store(file, kThread);
  store.SetInt(kChangedKey, store.GetInt(kChangedKey) == 0 ? 1 : 0);
}

// Closing an unchanged store writes nothing.
void OpenAndClose(const std::filesystem::path& file) {
  const engine::PreferenceStore store(file, kThread);
}

void FailOnAnyLine(const engine::LogCapture& log) {
  if (log.lines().empty()) return;
  for (const engine::LogLine& line : log.lines()) std::fprintf(stderr, "%s\n", line.text.c_str());
  std::fprintf(stderr, "the store's own save did not read back cleanly\n");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const snakelocks::fuzz::ScratchFolder folder;
  static engine::LogCapture log;
  const std::filesystem::path file = folder.Write("prefs.json", data, size);
  OpenChangeAndClose(file);
  log.Clear();
  OpenAndClose(file);
  FailOnAnyLine(log);
  log.Clear();
  // A broken input is kept aside beside the file.
  folder.Clear();
  return 0;
}
