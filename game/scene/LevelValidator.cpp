/*
 * Runs the real loader over a parsed level for the sake of its log, then reads the same document a
 * second time into a flat list and compares the entries with each other. The second reading is
 * muted, and the mute ends before the comparisons start, so their warnings do get logged. The list
 * stays unchanged while it is checked, which lets the checks tell objects apart by address.
 */
#include "game/scene/LevelValidator.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/core/DataFileReader.h"
#include "game/core/LevelLoader.h"
#include "game/core/PlacedObject.h"
#include "game/scene/PlacedKinds.h"

namespace game {
namespace {

using nlohmann::json;

// The kinds the checks across objects look at, as the subsystems register them.
constexpr std::string_view kGateKind = "Gate";
constexpr std::string_view kHairMachineKind = "HairMachine";
constexpr std::string_view kPhaseStationKind = "PhaseStation";

// An object the level places: one whose entry the loader keeps.
struct Placed {
  // Position in the file's array, not in the list: if entry 1 of 3 is rejected, the list holds
  // indices 0 and 2, and warnings still point at the right entry.
  std::size_t index;
  std::string kind;
  std::string name;  // the object's name in the scene
  glm::vec3 position;
  std::vector<std::string> neighbours;  // gates only

  std::string Place() const { return DataFileReader::Element("objects", index); }
  // For index 3 and "neighbours" this gives objects[3].settings.neighbours.
  std::string SettingPlace(std::string_view field) const {
    return DataFileReader::Member(DataFileReader::Member(Place(), "settings"), field);
  }
};

// The result stays empty unless the loader calls back, so a rejected entry simply drops out of the
// list.
std::optional<Placed> ReadPlaced(const engine::AssetSource& source, const json& value,
                                 std::size_t index) {
  std::optional<Placed> read;
  LevelLoader::ReadEntry(
      source, value, index,
      [&read, index](PlacedObject& placed, std::shared_ptr<const engine::Prefab> prefab) {
        std::vector<std::string> neighbours;
        // Other kinds keep an empty list, so a search through all neighbour lists needs no test of
        // the kind.
        if (placed.kind() == kGateKind) neighbours = placed.Names("neighbours");
        read =
            Placed{index, placed.kind(), prefab->name(), placed.position(), std::move(neighbours)};
      });
  return read;
}

// The level's objects read again as the loader reads them, in file order. Quietly: the loader
// has already reported every fault of them.
std::vector<Placed> ReadAllPlaced(const engine::AssetSource& source, const json& document) {
  // Mutes the log only until this function returns; the checks that follow must be heard.
  const engine::LogCapture quiet;
  std::vector<Placed> objects;
  const auto entries = document.find("objects");
  if (entries == document.end() || !entries->is_array()) return objects;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    if (std::optional<Placed> placed = ReadPlaced(source, (*entries)[i], i)) {
      objects.push_back(std::move(*placed));
    }
  }
  return objects;
}

// Gives nothing when the track or its length cannot be read, and the check against the track is
// then skipped.
std::optional<float> TrackLength(const engine::AssetSource& source, const json& document) {
  const engine::LogCapture quiet;
  DataFileReader reader(source);
  const json* track = reader.Object(document, "", "track");
  return track != nullptr ? reader.Number(*track, "track", "length") : std::nullopt;
}

// The first object of the name, as a gate looks its neighbours up under the level.
const Placed* Named(const std::vector<Placed>& objects, std::string_view name) {
  const auto found = std::find_if(objects.begin(), objects.end(),
                                  [&](const Placed& object) { return object.name == name; });
  return found != objects.end() ? &*found : nullptr;
}

// A gate that names itself counts here too.
bool NamedByANeighbour(const std::vector<Placed>& objects, const std::string& name) {
  return std::any_of(objects.begin(), objects.end(), [&](const Placed& object) {
    return std::find(object.neighbours.begin(), object.neighbours.end(), name) !=
           object.neighbours.end();
  });
}

// The first object of the name decides: it must be a gate, and not this very gate, which the
// address comparison rules out.
void CheckNeighbours(const DataFileReader& reader, const std::vector<Placed>& objects,
                     const Placed& gate) {
  for (const std::string& name : gate.neighbours) {
    const Placed* neighbour = Named(objects, name);
    if (neighbour != nullptr && neighbour->kind == kGateKind && neighbour != &gate) continue;
    reader.Warn(gate.SettingPlace("neighbours"),
                "no other gate named \"" + name + "\"; it stays open when this one is passed");
  }
}

// Warns at the later holders of a name. If objects 2 and 5 are both gates called "Left" and some
// gate lists "Left", object 2 passes and object 5 is reported with a pointer to object 2. The
// lookup cannot fail, as the gate itself is in the list.
void CheckNameShared(const DataFileReader& reader, const std::vector<Placed>& objects,
                     const Placed& gate) {
  const Placed* first = Named(objects, gate.name);
  if (first == &gate || !NamedByANeighbour(objects, gate.name)) return;
  reader.Warn(gate.SettingPlace("name"), "\"" + gate.name + "\" is also the name of " +
                                             first->Place() + ", the only one its neighbours sink");
}

void CheckStationAhead(const DataFileReader& reader, const std::vector<Placed>& objects,
                       const Placed& machine) {
  const bool ahead = std::any_of(objects.begin(), objects.end(), [&](const Placed& object) {
    // An equal z counts as ahead: a machine at 40 is served by a station at 40, not by one at
    // 39.5.
    return object.kind == kPhaseStationKind && object.position.z >= machine.position.z;
  });
  if (!ahead) reader.Warn(machine.Place(), "no phase station ahead; its piece cannot be collected");
}

void CheckOnTrack(const DataFileReader& reader, float length, const Placed& object) {
  const float z = object.position.z;
  // Both ends belong to the track: with a length of 200, z 0 and z 200 pass and 200.5 is reported.
  if (z >= 0.0f && z <= length) return;
  reader.Warn(DataFileReader::Member(object.Place(), "position"),
              "z " + engine::NumberText::Shortest(z) + " lies off the track (0 to " +
                  engine::NumberText::Shortest(length) + "); it is never reached");
}

void CheckAcrossObjects(const engine::AssetSource& source, const json& document) {
  const std::vector<Placed> objects = ReadAllPlaced(source, document);
  const std::optional<float> length = TrackLength(source, document);
  const DataFileReader reader(source);
  for (const Placed& object : objects) {
    if (object.kind == kGateKind) {
      CheckNameShared(reader, objects, object);
      CheckNeighbours(reader, objects, object);
    }
    if (object.kind == kHairMachineKind) CheckStationAhead(reader, objects, object);
    if (length) CheckOnTrack(reader, *length, object);
  }
}

}  // namespace

void LevelValidator::Check(const engine::AssetSource& source) {
  // Must come before both readings, since the loader knows only registered kinds.
  PlacedKinds::RegisterAll();
  const std::optional<json> document = engine::JsonFile::Read(source.path);
  if (!document) return;
  // The level itself is not kept: what counts is what loading it logs.
  LevelLoader::FromDocument(source, *document);
  // Comes after the loader's own pass, because the muted reading relies on each entry's faults
  // being in the log already.
  CheckAcrossObjects(source, *document);
}

}  // namespace game
