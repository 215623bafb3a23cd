#include "game/core/LevelLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/LevelObjectKinds.h"
#include "game/core/LevelTrack.h"
#include "game/core/TrackLook.h"

namespace game {
namespace {

using nlohmann::json;

struct TrackLayout {
  float length;
  float width;
};

// A placed object ready to be made: its kind's template and the pose the level gives it.
struct Placement {
  std::shared_ptr<const engine::Prefab> prefab;
  glm::vec3 position;
  glm::vec3 rotation;
  glm::vec3 scale;
};

struct LevelContent {
  TrackLayout track;
  std::vector<Placement> placements;
};

bool IsFiniteNumber(const json& value) {
  return value.is_number() && std::isfinite(value.get<double>());
}

std::optional<float> ReadPositiveNumber(const json& object, const char* field,
                                        const engine::AssetSource& source) {
  const auto value = object.find(field);
  if (value == object.end() || !IsFiniteNumber(*value) || value->get<float>() <= 0.0f) {
    source.ReportError(std::string("track.") + field + ": expected a positive number");
    return std::nullopt;
  }
  return value->get<float>();
}

std::optional<TrackLayout> ReadTrack(const json& document, const engine::AssetSource& source) {
  const auto track = document.find("track");
  if (track == document.end() || !track->is_object()) {
    source.ReportError("track: expected an object with a length and a width");
    return std::nullopt;
  }
  const std::optional<float> length = ReadPositiveNumber(*track, "length", source);
  const std::optional<float> width = ReadPositiveNumber(*track, "width", source);
  if (!length || !width) return std::nullopt;
  return TrackLayout{*length, *width};
}

bool ReadVersion(const json& document, const engine::AssetSource& source) {
  const auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer()) {
    source.ReportError("version: expected an integer");
    return false;
  }
  if (version->get<long long>() != LevelLoader::kVersion) {
    source.ReportError("version: " + version->dump() + " is not a version this game reads (" +
                       std::to_string(LevelLoader::kVersion) + ")");
    return false;
  }
  return true;
}

// Writes the field into out when present; false after reporting a malformed one.
bool ReadVector(const json& object, const char* field, const PlacedObject& placed, glm::vec3& out) {
  const auto value = object.find(field);
  if (value == object.end()) return true;
  if (!value->is_array() || value->size() != 3 ||
      !std::all_of(value->begin(), value->end(), IsFiniteNumber)) {
    placed.ReportError(field, "expected an array of 3 numbers");
    return false;
  }
  out = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
  return true;
}

bool ReadKindAndSettings(const json& object, PlacedObject& placed) {
  const auto kind = object.find("kind");
  if (kind == object.end() || !kind->is_string()) {
    placed.ReportError("kind", "expected a string");
    return false;
  }
  placed.kind = kind->get<std::string>();
  const auto settings = object.find("settings");
  if (settings == object.end()) return true;
  if (!settings->is_object()) {
    placed.ReportError("settings", "expected an object");
    return false;
  }
  placed.settings = *settings;
  return true;
}

// The entry's template and pose, or nullopt after reporting why it is left out.
std::optional<Placement> ReadPlacement(const json& object, int index,
                                       const engine::AssetSource& source) {
  PlacedObject placed;
  placed.file = source.path;
  placed.index = index;
  if (!object.is_object()) {
    source.ReportError("objects[" + std::to_string(index) + "]: expected an object");
    return std::nullopt;
  }
  // Every field is checked, so one pass reports all that is wrong with the entry.
  bool valid = ReadKindAndSettings(object, placed);
  valid = ReadVector(object, "position", placed, placed.position) && valid;
  valid = ReadVector(object, "rotation", placed, placed.rotation) && valid;
  valid = ReadVector(object, "scale", placed, placed.scale) && valid;
  if (!valid) return std::nullopt;
  const LevelObjectKinds::Factory* factory = LevelObjectKinds::Find(placed.kind);
  if (factory == nullptr) {
    placed.ReportError("kind", "unknown kind \"" + placed.kind + "\"");
    return std::nullopt;
  }
  std::shared_ptr<const engine::Prefab> prefab = (*factory)(placed);
  if (prefab == nullptr) return std::nullopt;
  return Placement{std::move(prefab), placed.position, placed.rotation, placed.scale};
}

std::optional<std::vector<Placement>> ReadPlacements(const json& document,
                                                     const engine::AssetSource& source) {
  std::vector<Placement> placements;
  const auto objects = document.find("objects");
  if (objects == document.end()) return placements;
  if (!objects->is_array()) {
    source.ReportError("objects: expected an array");
    return std::nullopt;
  }
  for (std::size_t i = 0; i < objects->size(); ++i) {
    std::optional<Placement> placement = ReadPlacement((*objects)[i], static_cast<int>(i), source);
    if (placement) placements.push_back(std::move(*placement));
  }
  return placements;
}

void BuildTrack(engine::Scene& scene, engine::Transform& levelRoot, const TrackLayout& layout) {
  engine::GameObject& track = scene.CreateGameObject("Track", &levelRoot);
  auto& description = track.AddComponent<LevelTrack>();
  description.length = layout.length;
  description.width = layout.width;
  // A solid slab under the road, so bodies rest on it.
  auto& ground = track.AddComponent<engine::BoxCollider>();
  ground.SetCenter({0.0f, -0.5f, layout.length / 2.0f});
  ground.SetSize({layout.width, 1.0f, layout.length});
  TrackLook::Dress(track, layout.length, layout.width);
}

engine::GameObject& BuildContent(engine::Scene& scene, const LevelContent& content) {
  engine::GameObject& root = scene.CreateGameObject("Level");
  BuildTrack(scene, root.transform(), content.track);
  for (const Placement& placement : content.placements) {
    engine::Transform& placed = scene.Instantiate(*placement.prefab, &root.transform()).transform();
    placed.SetLocalPosition(placement.position);
    placed.SetLocalEulerAngles(placement.rotation);
    placed.SetLocalScale(placement.scale);
  }
  return root;
}

}  // namespace

void LevelLoader::EnsureRegistered() {
  static const bool registered = [] {
    engine::Resources::RegisterLoader<EX_Level>("json", Load);
    return true;
  }();
  (void)registered;
}

std::shared_ptr<EX_Level> LevelLoader::Load(const engine::AssetSource& source) {
  std::optional<json> document = engine::JsonFile::Read(source.path);
  if (!document) return nullptr;
  if (!document->is_object()) {
    source.ReportError("expected an object with a version, a track and objects");
    return nullptr;
  }
  if (!ReadVersion(*document, source)) return nullptr;
  std::optional<TrackLayout> track = ReadTrack(*document, source);
  std::optional<std::vector<Placement>> placements = ReadPlacements(*document, source);
  if (!track || !placements) return nullptr;
  auto content = std::make_shared<const LevelContent>(LevelContent{*track, std::move(*placements)});
  auto level = std::make_shared<EX_Level>();
  level->LevelPrefab = std::make_shared<const engine::Prefab>(
      source.path.stem().string(), [content](engine::Scene& scene) -> engine::GameObject& {
        return BuildContent(scene, *content);
      });
  return level;
}

}  // namespace game
