/*
 * Polls the Resources folder for changed files, reloads each one and asks for a scene restart only
 * when the whole batch loaded. Update passes the watcher's list to ReloadChanged, which keeps one
 * error per failing file and publishes one of them through SetError.
 */
#include "engine/core/AssetReloader.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// The first error line, and how many followed it, as one line for a banner.
std::string FirstError(const LogCapture& capture) {
  std::string first;
  // Starts at -1 so the first error brings it to 0 and gives the text; three errors end at 2,
  // hence "(and 2 more)".
  int more = -1;
  for (const LogLine& line : capture.lines()) {
    if (line.level != LogLevel::Error) continue;
    if (++more == 0) first = line.text;
  }
  if (more > 0) first += " (and " + std::to_string(more) + " more)";
  return first;
}

}  // namespace

AssetReloader& AssetReloader::EnsureIn(Scene& scene) {
  if (AssetReloader* existing = scene.FindObjectOfType<AssetReloader>()) return *existing;
  GameObject& object = scene.CreateGameObject("AssetReloader");
  scene.DontDestroyOnLoad(object);
  return object.AddComponent<AssetReloader>();
}

void AssetReloader::Awake() {
  m_watcher.emplace(Resources::root(), "json");
}

void AssetReloader::Update() {
  m_sinceLook += Time::unscaledDeltaTime();
  if (m_sinceLook < kLookSeconds) return;
  m_sinceLook = 0.0f;
  const std::vector<std::string>& changed = m_watcher->Look();
  if (changed.empty()) return;
  // The result covers this batch alone: a file still failing from an earlier look does not hold
  // back the restart.
  if (ReloadChanged(changed)) {
    Log::Info("assets: " + changed.front() + (changed.size() > 1 ? " and others" : "") +
              " changed; the scene restarts with them");
    gameObject().scene().RequestReload();
  }
}

bool AssetReloader::ReloadChanged(const std::vector<std::string>& files) {
  bool loadedAll = true;
  for (const std::string& file : files) {
    // Made anew for each file, so one file's errors are not put down to another.
    LogCapture capture(LogCapture::Echo::Yes);
    if (Resources::ReloadFile(file)) {
      m_fileErrors.erase(file);
      continue;
    }
    Log::Warning("assets: " + file + " did not load; the old one stays in use");
    std::string error = FirstError(capture);
    m_fileErrors[file] = error.empty() ? file + " did not load" : std::move(error);
    loadedAll = false;
  }
  // The map is sorted by name: with a.json and b.json both failing, a's error shows, and b's
  // follows once a loads.
  SetError(m_fileErrors.empty() ? std::string() : m_fileErrors.begin()->second);
  return loadedAll;
}

void AssetReloader::SetError(std::string error) {
  if (error == m_error) return;
  m_error = std::move(error);
  ++m_errorVersion;
}

}  // namespace engine
