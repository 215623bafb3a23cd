#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/PreferenceStore.h"

namespace engine {

// The preferences as the game sees them: static calls on the store the application opened.
// Until Open (and after Close) the calls work on a store kept only in memory, made on first use:
// game code runs in tests without a file, and Open drops whatever that store held.
// Frame thread only, like the store.
class PlayerPrefs {
 public:
  // Same meaning as on PreferenceStore: a read with another type gives the fallback, except that
  // GetFloat reads an int as its number.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Hands the current values to the background writer now; returns without waiting on the disk.
  static void Save();

  // Engine, at start-up: saves and drops the current store (waiting for its disk writes, so the
  // same file may be reopened), then loads the file into a new store.
  static void Open(const std::filesystem::path& file);
  // Engine, at the end of every frame: saves the frame's changes; a flag check when none.
  static void CommitIfDirty();
  // Engine, at quit: saves what changed, waits until it is on disk, drops the store.
  static void Close();
  // The current store; null before the first Open or call, and after Close.
  static PreferenceStore* store();

 private:
  static PreferenceStore& Current();
};

}  // namespace engine
