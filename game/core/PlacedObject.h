#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace game {

// One entry of a level file's "objects", as its kind's factory is given it: the kind, the
// pose the level puts it at, and its own settings.
struct PlacedObject {
  std::string kind;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec3 scale{1.0f};
  nlohmann::json settings = nlohmann::json::object();
  // Where the entry comes from, for error lines.
  std::filesystem::path file;
  int index = 0;

  // Logs "<file>: objects[<index>].<field>: <problem>", e.g. for the field "settings.speed"
  // and the problem "expected a number".
  void ReportError(std::string_view field, std::string_view problem) const;
};

}  // namespace game
