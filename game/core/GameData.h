#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/Resources.h"
#include "game/core/DataFileReader.h"

namespace game {

// The game data file, assets/game.json: tuning and records a designer changes without a
// rebuild, one top-level section a type. A section's type says where it is and reads it:
//   class RunnerTuning {
//    public:
//     static constexpr GameData::Section kSection = GameData::ObjectSection("runner");
//     static RunnerTuning FromData(DataFileReader& reader, const nlohmann::json& section);
//   };
// FromData reads the section's fields with places that start with its name ("runner.runSpeed",
// "upgrades[2].baseCost"); what it returns is dropped when the reader has failed, so it reads
// on past a fault and every fault of the section is reported at once.
class GameData {
 public:
  // The file's asset name below the Resources folder.
  static constexpr std::string_view kAssetName = "game";

  // Where a type's section is: the top-level field and whether it is an object or a list.
  struct Section {
    std::string_view name;
    bool isList;
  };
  static constexpr Section ObjectSection(std::string_view name) { return {name, false}; }
  static constexpr Section ListSection(std::string_view name) { return {name, true}; }

  // T's section of the file in the Resources folder, read on the first call and shared after;
  // null after its faults were logged (a later call reads the file again). Load time only.
  template <class T>
  static std::shared_ptr<const T> Load() {
    // Registering again would drop T's section from the Resources cache.
    static const bool registered = [] {
      engine::Resources::RegisterLoader<T>("json", Read<T>);
      return true;
    }();
    (void)registered;
    return engine::Resources::Load<T>(kAssetName);
  }

  // T's section of the source's file, or null after logging every fault found in it.
  template <class T>
  static std::shared_ptr<T> Read(const engine::AssetSource& source) {
    const std::optional<nlohmann::json> document = engine::JsonFile::Read(source.path);
    if (!document) return nullptr;
    DataFileReader reader(source);
    const nlohmann::json* section = Find(reader, *document, T::kSection);
    if (section == nullptr) return nullptr;
    auto data = std::make_shared<T>(T::FromData(reader, *section));
    return reader.failed() ? nullptr : data;
  }

 private:
  // The section, or nullptr after reporting it missing or of the other kind.
  static const nlohmann::json* Find(DataFileReader& reader, const nlohmann::json& document,
                                    Section section) {
    return section.isList ? reader.Array(document, "", section.name)
                          : reader.Object(document, "", section.name);
  }
};

}  // namespace game
