#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The names a component has already reported as faulty (a sound that does not exist, a
// parameter an animator lacks), so a fault met every frame is logged once, not every frame.
// Looking up a name already reported allocates nothing.
class ReportedNames {
 public:
  // True the first time name is given, false from then on.
  bool FirstReport(std::string_view name);

 private:
  std::vector<std::string> m_names;
};

}  // namespace engine
