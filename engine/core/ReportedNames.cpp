/*
 * Keeps each new name in a linearly searched list.
 */
#include "engine/core/ReportedNames.h"

#include <algorithm>

namespace engine {

bool ReportedNames::FirstReport(std::string_view name) {
  // Matching is exact, case included.
  if (std::find(m_names.begin(), m_names.end(), name) != m_names.end()) return false;
  m_names.emplace_back(name);
  return true;
}

}  // namespace engine
