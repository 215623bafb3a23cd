#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/PreferenceWriteThread.h"

namespace engine {

// Puts preference snapshots on disk from a background thread, so a frame never waits on fsync.
// Each write is atomic: a temporary file of its own in the same folder ("<file>.tmp-<pid>-<n>"),
// fsync, rename over the target, fsync of the folder; a crash at any moment leaves the previous
// or the new file, and of saves racing from several writers (or copies of the game) the last
// rename wins whole. A failed write removes its temporary file; those left by copies that were
// killed are removed when the next writer on the file starts.
// Submit, Flush and LogFailures belong to one thread (the frame thread). The background thread
// never logs, because Log is not thread-safe: it records a failure and the frame thread logs it.
class PreferenceWriter {
 public:
  // Starts the background thread, which first removes temporary files of the target whose
  // process has ended; nothing touches the file itself before the first Submit. With the caller
  // as thread, the removal is done here and each Submit writes before it returns.
  explicit PreferenceWriter(std::filesystem::path file,
                            PreferenceWriteThread thread = PreferenceWriteThread::Background);
  // Writes what is still pending (Flush), then stops the thread.
  ~PreferenceWriter();
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  // Hands over the whole file text; replaces a snapshot still waiting, which is then never
  // written. Only takes the mutex, swaps buffers and wakes the thread (or, with the caller as
  // thread, writes): `snapshot` comes back holding a buffer to write the next text into, so
  // commits reuse the same few buffers and allocate nothing.
  void Submit(std::string& snapshot);
  // Blocks until every submitted snapshot is written or has failed, then logs failures.
  // Returns true when the latest write went through (or none was asked for).
  bool Flush();

  // True while the latest finished write failed (no later write has succeeded yet).
  bool lastWriteFailed() const { return m_lastWriteFailed.load(std::memory_order_acquire); }
  // True when a failure is recorded and not yet logged; a cheap check for every frame.
  bool hasFailureToLog() const { return m_hasFailureToLog.load(std::memory_order_acquire); }
  // Logs the recorded failure as one error line. Repeated failures in a row log once.
  void LogFailures();

 private:
  void Run();
  // Puts the text on disk atomically; returns why it failed, or empty. On one thread at a time.
  std::string WriteAtomically(std::string_view text);
  // The caller as thread: writes before returning.
  void WriteNow(const std::string& snapshot);
  // Called with m_mutex held; an empty failure means success.
  void RecordResult(const std::string& failure);

  const std::filesystem::path m_file;
  // Made once, so that a save builds no paths.
  const std::filesystem::path m_folder;
  const std::string m_temporaryBase;  // "<file>.tmp-"
  std::string m_temporary;            // the current save's temporary file, in the writing thread
  std::mutex m_mutex;
  std::condition_variable m_wake;  // snapshot pending or stopping
  std::condition_variable m_idle;  // nothing pending and nothing being written
  std::string m_pending;           // the snapshot waiting to be written, when m_hasPending
  bool m_hasPending = false;
  std::string m_writingSnapshot;  // the background thread's
  bool m_writing = true;          // from the start: the leftovers are cleaned first
  bool m_stopping = false;
  std::string m_failureToLog;      // guarded by m_mutex
  bool m_inFailureStreak = false;  // guarded by m_mutex: a full disk logs once, not every save
  std::atomic<bool> m_lastWriteFailed = false;
  std::atomic<bool> m_hasFailureToLog = false;
  std::thread m_thread;  // started once every other member exists; none with the caller as thread
};

}  // namespace engine
