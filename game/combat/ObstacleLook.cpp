/*
 * Turns a placed object's settings into a plain value and later stamps that value onto a freshly
 * built obstacle, so reading and building can happen apart.
 */
#include "game/combat/ObstacleLook.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/combat/Obstacles.h"
#include "game/core/PlacedObject.h"

namespace game {

namespace {

using Model = ObstacleModels::Model;

constexpr std::array<std::pair<std::string_view, Model>, 3> kModelNames{{
    {"wall", Model::Wall},
    {"spike", Model::Spike},
    {"saw", Model::Saw},
}};
constexpr NumberRange kWidth = NumberRange::PositiveUpTo(40.0f);
constexpr IntRange kHealth = IntRange::Between(1, 1000);

}  // namespace

ObstacleLook ObstacleLook::Read(PlacedObject& placed, float defaultWidth) {
  ObstacleLook look;
  look.model = placed.Enum("model", kModelNames, Model::Wall);
  // A spike or saw never looks up "width"; it carries defaultWidth, which Build still uses if the
  // model shown is the wall.
  look.width =
      look.model == Model::Wall ? placed.Number("width", defaultWidth, kWidth) : defaultWidth;
  look.destroyOnHit = placed.Boolean("destroyOnHit", true);
  look.health = placed.Integer("health", Obstacles::kDefaultHealth, kHealth);
  return look;
}

Obstacles& ObstacleLook::Build(engine::Scene& scene, engine::Transform* parent, Model shown) const {
  Obstacles& obstacle = ObstacleModels::Build(scene, parent, shown, width);
  // Set once the obstacle exists, replacing the defaults its component starts with.
  obstacle.DestroyOnHit = destroyOnHit;
  obstacle.ObstacleHealth = health;
  return obstacle;
}

}  // namespace game
