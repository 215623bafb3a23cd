#include "game/core/PlacedObject.h"

#include "engine/core/Resources.h"

namespace game {

void PlacedObject::ReportError(std::string_view field, std::string_view problem) const {
  const engine::AssetSource source{file, {}};
  source.ReportError("objects[" + std::to_string(index) + "]." + std::string(field) + ": " +
                     std::string(problem));
}

}  // namespace game
