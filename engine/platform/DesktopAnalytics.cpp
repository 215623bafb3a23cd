#include "engine/platform/DesktopAnalytics.h"

namespace engine {

DesktopAnalytics::DesktopAnalytics(const std::filesystem::path& dataDirectory)
    : m_file(dataDirectory / "analytics.jsonl") {
}

void DesktopAnalytics::ReportLevel(LevelProgress progress, int level) {
  m_file.Append({{"event", ToString(progress)}, {"level", level}});
}

}  // namespace engine
