#pragma once

namespace engine {
class UiBuilder;
}

namespace game {

class EX_GameManager;

// The dress bar of the in-play screen, wired into the game manager: the current dress's badge
// at its left end, where experience flies to, a rounded track filling towards the next dress's
// badge at its right end, and the thresholds of the two under the track's ends. Under the
// progress at the top of a portrait screen, in the top left corner of a landscape one. The
// fill's parent is the whole bar, so hiding that parent hides the bar.
class DressBar {
 public:
  // Builds the bar under the builder's parent, empty, and sets the game manager's fill,
  // pictures and labels of it; the pictures get their sprites from the manager.
  static void Build(const engine::UiBuilder& ui, EX_GameManager& game);
};

}  // namespace game
