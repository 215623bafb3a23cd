#include "engine/platform/DesktopAnalytics.h"

#include <cstdio>
#include <string_view>

namespace engine {

DesktopAnalytics::DesktopAnalytics(const std::filesystem::path& dataDirectory)
    : m_file(dataDirectory / "analytics.jsonl") {
}

void DesktopAnalytics::ReportLevel(LevelProgress progress, int level) {
  // Event names are plain words, so the members are written without escaping.
  const std::string_view event = ToString(progress);
  char members[64];
  const int length = std::snprintf(members, sizeof members, R"("event":"%.*s","level":%d)",
                                   static_cast<int>(event.size()), event.data(), level);
  m_file.AppendMembers(std::string_view(members, static_cast<std::size_t>(length)));
}

}  // namespace engine
