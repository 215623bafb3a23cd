/*
 * Turns level JSON into an EX_Level whose prefab builds the track and objects when it is
 * instantiated. Load parses the file and hands it to FromDocument, where a fault reported to that
 * method's own reader stops the whole load. Each entry of the objects list gets a separate reader
 * in ReadEntry, so its faults cost only that entry. What passes is kept in a LevelContent shared
 * with the prefab's builder, so building a level reads no file. EnsureRegistered must run before
 * Resources can load levels through this code.
 */
#include "game/core/LevelLoader.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Scene.h"
#include "game/core/DataFileReader.h"
#include "game/core/LevelObjectKinds.h"
#include "game/core/PlacedObject.h"
#include "game/core/TrackBuilder.h"
#include "game/core/TrackColours.h"
#include "game/core/ValueRange.h"

namespace game {
namespace {

using nlohmann::json;

constexpr std::string_view kDocumentShape = "an object with a version, a track and objects";

// Beyond these a track is a slip of the designer's keyboard rather than a level: a run that
// never reaches its end, ground too wide to see, positions where floats lose their precision.
// World units.
constexpr float kMaxTrackLength = 100000.0f;
constexpr float kMaxTrackWidth = 1000.0f;
// The flag after each bound tells whether the bound itself is excluded: a length of 0 is refused,
// while exactly 100000 is accepted.
constexpr NumberRange kTrackLengths{0.0f, true, kMaxTrackLength, false};
constexpr NumberRange kTrackWidths{0.0f, true, kMaxTrackWidth, false};

struct TrackLayout {
  float length;
  float width;
  TrackColours colours;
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

std::optional<TrackLayout> ReadTrack(const engine::AssetSource& source, DataFileReader& reader,
                                     const json& document) {
  const json* track = reader.Object(document, "", "track", "an object with a length and a width");
  if (track == nullptr) return std::nullopt;
  const std::optional<float> length = reader.Number(*track, "track", "length", kTrackLengths);
  const std::optional<float> width = reader.Number(*track, "track", "width", kTrackWidths);
  // Colours are read from the source, not through this reader, so a bad colour does not mark the
  // reader as failed and cannot stop the level by itself.
  TrackColours colours = TrackColours::Read(source, *track);
  // Tested only after every field was read, so a bad length does not hide a bad width.
  if (!length || !width) return std::nullopt;
  return TrackLayout{*length, *width, colours};
}

// The entry's template and pose, or nullopt after reporting why it is left out.
std::optional<Placement> ReadPlacement(const engine::AssetSource& source, const json& value,
                                       std::size_t index) {
  std::optional<Placement> placement;
  // ReadEntry calls the lambda before it returns, at most once, so capturing the local by
  // reference is sound. The pose is copied out because the PlacedObject lives only inside
  // ReadEntry.
  LevelLoader::ReadEntry(
      source, value, index,
      [&placement](PlacedObject& placed, std::shared_ptr<const engine::Prefab> prefab) {
        placement =
            Placement{std::move(prefab), placed.position(), placed.rotation(), placed.scale()};
      });
  return placement;
}

std::vector<Placement> ReadPlacements(const engine::AssetSource& source, const json& objects) {
  std::vector<Placement> placements;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // The index passed on is the one in the file, not in the result: if the second of three
    // entries is bad, it is reported as index 1 and two placements remain.
    std::optional<Placement> placement = ReadPlacement(source, objects[i], i);
    if (placement) placements.push_back(std::move(*placement));
  }
  return placements;
}

engine::GameObject& BuildContent(engine::Scene& scene, const LevelContent& content) {
  engine::GameObject& root = scene.CreateGameObject("Level");
  TrackBuilder::Build(scene, root.transform(), content.track.length, content.track.width,
                      content.track.colours);
  for (const Placement& placement : content.placements) {
    // Parented to the root first, so the pose set below is relative to the level's root.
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

bool LevelLoader::ReadEntry(const engine::AssetSource& source, const nlohmann::json& value,
                            std::size_t index, const MadeEntry& made) {
  DataFileReader reader(source);
  const std::string place = DataFileReader::Element("objects", index);
  const json* entry = reader.ObjectValue(value, place);
  if (entry == nullptr) return false;
  PlacedObject placed(reader, *entry, place);
  if (placed.failed()) return false;
  const LevelObjectKinds::Factory* factory = LevelObjectKinds::Find(placed.kind());
  if (factory == nullptr) {
    reader.Report(DataFileReader::Member(place, "kind"), "unknown kind \"" + placed.kind() + "\"");
    return false;
  }
  std::shared_ptr<const engine::Prefab> prefab = (*factory)(placed);
  // Nothing is reported here, so a factory that returns null must have reported the reason itself.
  if (prefab == nullptr) return false;
  made(placed, std::move(prefab));
  return true;
}

std::shared_ptr<EX_Level> LevelLoader::Load(const engine::AssetSource& source) {
  std::optional<json> document = engine::JsonFile::Read(source.path);
  if (!document) return nullptr;
  return FromDocument(source, *document);
}

std::shared_ptr<EX_Level> LevelLoader::FromDocument(const engine::AssetSource& source,
                                                    const nlohmann::json& document) {
  DataFileReader reader(source);
  if (reader.ObjectValue(document, "", kDocumentShape) == nullptr) return nullptr;
  // Another version stops here, before its track and objects are read by this version's rules.
  if (!reader.Version(document, kVersion)) return nullptr;
  // The objects are read even when the track is bad, so one pass reports every fault.
  const std::optional<TrackLayout> track = ReadTrack(source, reader, document);
  std::vector<Placement> placements =
      ReadPlacements(source, reader.ArrayOrEmpty(document, "", "objects"));
  // This return also guards the dereference of track below: ReadTrack gives nullopt only after a
  // fault reported to this reader. Entry faults went to other readers and do not count here.
  if (reader.failed()) return nullptr;
  auto content = std::make_shared<const LevelContent>(LevelContent{*track, std::move(placements)});
  auto level = std::make_shared<EX_Level>();
  // The lambda holds its own share of the content, which therefore lives as long as the prefab and
  // serves repeated instantiations unchanged.
  level->LevelPrefab = std::make_shared<const engine::Prefab>(
      source.path.stem().string(), [content](engine::Scene& scene) -> engine::GameObject& {
        return BuildContent(scene, *content);
      });
  return level;
}

}  // namespace game
