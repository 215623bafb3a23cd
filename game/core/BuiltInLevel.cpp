#include "game/core/BuiltInLevel.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/core/LevelLoader.h"
#include "game/core/LevelObjectKinds.h"

namespace game {

namespace {

// A level file as a designer would write it: the finish line and the finish road near the
// track's end.
nlohmann::json Document() {
  return {
      {"version", LevelLoader::kVersion},
      {"track", {{"length", BuiltInLevel::kLength}, {"width", BuiltInLevel::kWidth}}},
      {"objects",
       {
           {{"kind", "FinishLine"}, {"position", {0, 0, BuiltInLevel::kLength - 50.0f}}},
           {{"kind", "LevelEnd"}, {"position", {0, 0, BuiltInLevel::kLength - 40.0f}}},
       }},
  };
}

}  // namespace

std::shared_ptr<const EX_Level> BuiltInLevel::Get() {
  nlohmann::json document = Document();
  // A program that places no such kinds (a tool, a test of the loading alone) gets the track.
  nlohmann::json known = nlohmann::json::array();
  for (const nlohmann::json& object : document["objects"]) {
    if (LevelObjectKinds::Find(object["kind"].get<std::string>()) != nullptr)
      known.push_back(object);
  }
  document["objects"] = std::move(known);
  return LevelLoader::FromDocument(engine::AssetSource{"Level_BuiltIn", "Level_BuiltIn"}, document);
}

}  // namespace game
