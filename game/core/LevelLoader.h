#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "game/core/EX_Level.h"

namespace game {

class PlacedObject;

// Reads level files into EX_Level assets. A level file is JSON:
//   {
//     "version": 1,
//     "track": {"length": 300, "width": 10},
//     "objects": [
//       {"kind": "Marker", "position": [0, 0, 150], "rotation": [0, 90, 0],
//        "scale": [1, 1, 1], "settings": {"name": "Middle"}}
//     ]
//   }
// "version" and "track" (length above 0 and at most 100,000 world units, width above 0 and at
// most 1,000) are required; "objects" may be left out. Each object needs a registered "kind"
// (LevelObjectKinds); its pose fields default to the origin, no turn and scale 1, its "settings" to
// {}. Fields this version does not know are ignored, so later versions can add some to the track
// and the objects. A bad document, version or track loads nothing; a bad object is reported with
// the file, its index and the field, and left out, and the rest of the level loads.
class LevelLoader {
 public:
  // The file version this game reads.
  static constexpr int kVersion = 1;

  // Makes EX_Level loadable through Resources (Load<EX_Level>("Levels/Level_3")). Only the
  // first call registers, so levels loaded earlier stay cached.
  static void EnsureRegistered();

  // The level in the source's file, or null after logging what is wrong. The content's
  // template is named after the file ("Level_3"). Allocates: load time only.
  static std::shared_ptr<EX_Level> Load(const engine::AssetSource& source);
  // The same for a document already read; faults are named after the source's path.
  static std::shared_ptr<EX_Level> FromDocument(const engine::AssetSource& source,
                                                const nlohmann::json& document);

  // Reads the entry at index of a level's "objects" as a load does, with a reader of the
  // entry's own so that its faults leave out this entry only: when its kind makes a template,
  // made sees the entry and the template, and the result is true; otherwise false, after
  // reporting why the entry is left out.
  using MadeEntry =
      std::function<void(PlacedObject& entry, std::shared_ptr<const engine::Prefab> made)>;
  static bool ReadEntry(const engine::AssetSource& source, const nlohmann::json& value,
                        std::size_t index, const MadeEntry& made);
};

}  // namespace game
