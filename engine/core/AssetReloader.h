#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FileWatcher.h"

namespace engine {

class Scene;

// Reads the assets again while the program runs: every second of real time it looks at the
// ".json" files of the Resources folder, and when some were written it reads them again
// (Resources::ReloadFile) and restarts the scene with them. A file that does not load leaves
// the old content in use and no restart; its first error line stays in error() until a good
// version of it arrives. Kept across loads.
class AssetReloader : public Behaviour {
 public:
  // Seconds of unscaled time between two looks at the files.
  static constexpr float kLookSeconds = 1.0f;

  // The scene's reloader, made (kept across loads) on the first call; call it from the
  // scene's builder, which runs again at every reload.
  static AssetReloader& EnsureIn(Scene& scene);

  // The first error line of a file that failed to load, with how many more there were; empty
  // while every changed file loaded.
  const std::string& error() const { return m_error; }
  // Goes up by one whenever error() changes, so a display can tell without comparing texts.
  int errorVersion() const { return m_errorVersion; }

  void Awake() override;
  void Update() override;

 private:
  // Whether every changed file loaded; errors are kept per file.
  bool ReloadChanged(const std::vector<std::string>& files);
  void SetError(std::string error);

  std::optional<FileWatcher> m_watcher;
  float m_sinceLook = 0.0f;
  std::map<std::string, std::string> m_fileErrors;
  std::string m_error;
  int m_errorVersion = 0;
};

}  // namespace engine
