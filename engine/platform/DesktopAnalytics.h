#pragma once

#include <filesystem>

#include "engine/platform/AnalyticsBackend.h"
#include "engine/platform/JsonLinesFile.h"

namespace engine {

// Desktop analytics: each report becomes a line of <data folder>/analytics.jsonl, e.g.
// {"time":"2024-05-01T12:00:00.000Z","event":"level_completed","level":3}. Nothing leaves
// the machine. Write failures are logged once (see JsonLinesFile).
class DesktopAnalytics final : public AnalyticsBackend {
 public:
  explicit DesktopAnalytics(const std::filesystem::path& dataDirectory);

  void ReportLevel(LevelProgress progress, int level) override;

  const std::filesystem::path& path() const { return m_file.path(); }

 private:
  JsonLinesFile m_file;
};

}  // namespace engine
