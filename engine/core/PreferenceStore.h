#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/PreferenceWriteThread.h"

namespace engine {

class PreferenceWriter;

// The player's preferences: typed entries (int, float, string) in memory, saved to one JSON file.
// The file is {"version":1,"entries":{"level":{"int":3},"volume":{"float":0.5},"name":{"string":
// "x"}}}. A float that is not finite is saved as the hex of its bits ({"float":"0x7fc00000"}), so
// every float, NaN payloads included, comes back bit for bit. Strings and keys are UTF-8; a byte
// sequence that is not UTF-8 is saved as U+FFFD rather than failing the whole save.
// One thread (the frame thread) uses a store; only the disk writes run on a background thread.
class PreferenceStore {
 public:
  // A store kept only in memory: Commit and Flush write nothing.
  PreferenceStore();
  // Binds the store to the file and loads it now. A missing file gives an empty store. A file
  // that cannot be read or parsed (JsonFile's rules: a regular file nested at most 64 deep), or is
  // all zero bytes, is renamed to "<file>.broken-<unix seconds>" (never over an earlier one) with
  // a warning, and the store starts empty. When a folder, FIFO or the like cannot be moved aside,
  // an error is logged and the store keeps to memory, since a save would replace it. An entry of
  // unknown type is skipped with a warning; the rest of the file is kept. The thread says where
  // saves go to disk: the game's frames never wait on it.
  explicit PreferenceStore(std::filesystem::path file,
                           PreferenceWriteThread thread = PreferenceWriteThread::Background);
  // Commits unsaved changes and blocks until they are on disk.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Setting a key that holds another type replaces it with this type.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // The key's value, or the fallback when the key is absent or holds another type; but GetFloat
  // reads an int as the number it is (exact up to 2^24 in size, rounded to the nearest float
  // beyond), since tools write a whole number as an int.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  // True when the key holds a value of any type.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // True when entries changed since the last Commit; storing the value a key already holds (the
  // same bits for floats) is no change.
  bool dirty() const { return m_dirty; }
  // Hands a snapshot of every entry to the background writer if something changed or the last
  // write failed (so this retries it). Returns at once; never waits on the disk. Allocates
  // nothing once its buffers have held a text as long, unless a key or string is not UTF-8.
  void Commit();
  // The end-of-frame hook: Commit when dirty, and logs a failed write. Nothing else costs more
  // than a flag check, and it allocates nothing when nothing changed.
  void CommitIfDirty();
  // Blocks until every committed snapshot is on disk or its failure is logged (quit, tests).
  // Returns true when the disk holds the latest committed snapshot; a memory-only store, which
  // has nothing to save, says true, and one that saves nothing because its file is in the way
  // says false.
  bool Flush();

  // The bound file; empty for a memory-only store.
  const std::filesystem::path& file() const { return m_file; }

 private:
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  template <typename T, typename Argument>
  void Set(std::string_view key, Argument value);
  template <typename T>
  const T* Find(std::string_view key) const;
  void Load();
  // `problem` names the file and what is wrong with it.
  void KeepAside(std::string_view problem);
  // The file text of every entry, written over `text`, whose buffer is kept.
  void Serialise(std::string& text) const;
  // Why the text is not a preference file (naming the file), or empty when the entries were
  // filled from it.
  std::string Parse(const std::string& text);

  std::filesystem::path m_file;
  Entries m_entries;
  std::unique_ptr<PreferenceWriter> m_writer;  // null for a memory-only store
  std::string m_snapshot;  // goes round with the writer's buffers, so a commit reuses one
  bool m_dirty = false;
};

}  // namespace engine
