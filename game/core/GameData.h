#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/DataFileReader.h"
#include "game/core/GameDataDocument.h"

namespace game {

// The game data file, assets/game.json: tuning and records a designer changes without a
// rebuild, one top-level section a type. A section's type says where it is and reads it:
//   class RunnerTuning {
//    public:
//     static constexpr GameData::Section kSection = GameData::ObjectSection("runner");
//     static std::optional<RunnerTuning> FromData(DataFileReader& reader,
//                                                 const nlohmann::json& section);
//   };
// FromData reads the section's fields with places that start with its name ("runner.runSpeed",
// "upgrades[2].baseCost") and reads on past a fault, so every fault of the section is reported
// at once. A reported fault does not drop the section by itself: the type keeps what still
// works (it leaves out a bad curve key or record, or plays a bad field with its built-in value)
// and gives nullopt only when what is left cannot work (an empty curve, a missing upgrade).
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
  // null after its faults were logged, when it cannot work (a later call reads the file
  // again). Load time only.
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

  // For a type whose every field has a built-in value: T's section, or T's built-in values
  // after a warning when the section cannot be had (its loader has logged why). Load time only.
  template <class T>
  static T LoadOrBuiltIn() {
    if (const std::shared_ptr<const T> data = Load<T>()) return *data;
    engine::Log::Warning(std::string(kAssetName) + " data: \"" + std::string(T::kSection.name) +
                         "\": using the built-in values");
    return T{};
  }

  // T's section of the source's file after logging every fault found in it, or null when the
  // file or the section is unreadable or T finds that what is left cannot work. The sections
  // share one parse of the file (GameDataDocument).
  template <class T>
  static std::shared_ptr<T> Read(const engine::AssetSource& source) {
    const std::shared_ptr<const nlohmann::json> document = GameDataDocument::Read(source);
    if (document == nullptr) return nullptr;
    DataFileReader reader(source);
    const nlohmann::json* section = Find(reader, *document, T::kSection);
    if (section == nullptr) return nullptr;
    std::optional<T> data = T::FromData(reader, *section);
    return data ? std::make_shared<T>(std::move(*data)) : nullptr;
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
