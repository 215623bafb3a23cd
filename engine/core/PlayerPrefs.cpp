/*
 * Forwards static preference calls to one global store, made in memory on the first call if no
 * file was opened. Opening a file replaces the store and closing drops it, so a pointer obtained
 * earlier dangles after either.
 */
#include "engine/core/PlayerPrefs.h"

#include <memory>

namespace engine {
namespace {

std::unique_ptr<PreferenceStore> g_store;

}  // namespace

PreferenceStore& PlayerPrefs::Current() {
  if (!g_store) g_store = std::make_unique<PreferenceStore>();
  return *g_store;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Current().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Current().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Current().SetString(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int fallback) {
  return Current().GetInt(key, fallback);
}
float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
  return Current().GetFloat(key, fallback);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return Current().GetString(key, fallback);
}
bool PlayerPrefs::HasKey(std::string_view key) {
  return Current().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
  Current().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  Current().DeleteAll();
}
void PlayerPrefs::Save() {
  // Commit takes a snapshot only if something changed or the last write failed; for a store
  // without a file it just clears the dirty flag.
  Current().Commit();
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
  g_store.reset();  // first, so its last write lands before the file is read again
  g_store = std::make_unique<PreferenceStore>(file);
}

void PlayerPrefs::CommitIfDirty() {
  // Tests g_store directly, since Current would create a store merely to find it unchanged.
  if (g_store) g_store->CommitIfDirty();
}

void PlayerPrefs::Close() {
  g_store.reset();
}

PreferenceStore* PlayerPrefs::store() {
  return g_store.get();
}

}  // namespace engine
