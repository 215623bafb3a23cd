/*
 * Appends level reports to a list in arrival order, repeats included.
 */
#include "engine/platform/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::ReportLevel(LevelProgress progress, int level) {
  m_reports.push_back({progress, level});
}

}  // namespace engine
