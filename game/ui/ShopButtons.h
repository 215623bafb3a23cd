#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class EX_IncrementalManager;

// The upgrade shop's buttons on the start screen: one card per upgrade that has a button, in
// list order, side by side across the panel. Each card shows the upgrade's title, level and
// price with a coin, and is wired to the shop: the card buys, its overlay refuses, its "FREE"
// button gives the rewarded upgrade. "Hair" also shows its damage now and next, "Dress" one
// pip per purchase towards its next evolution and the next dress's picture filling up.
class ShopButtons {
 public:
  // The "Dress" card's picture of the next dress: dimmed, with the same picture filling from
  // the left over it. Both null without a "Dress" card.
  struct DressEvolveBar {
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> fill;
  };

  // Space between two cards, in the panel's units.
  static constexpr float kGap = 20.0f;
  // Cards are at most this much wider than high, so few upgrades still make square-ish cards.
  static constexpr float kMaxAspect = 1.2f;

  // Builds the cards under panel and sets each record's controls; the shop's records must be
  // loaded into its list already. Call before the shop's first frame. The pictures of the
  // dress bar are empty, to be set with the dress's sprites.
  static DressEvolveBar Build(engine::RectTransform& panel, EX_IncrementalManager& shop);
  // A card's title: the ID in capitals, a word per capital ("FireRate" -> "FIRE RATE").
  static std::string Title(std::string_view id);
};

}  // namespace game
