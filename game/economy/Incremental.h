#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace game {

// One upgrade: its key, how often it was bought and what the next purchase costs, with the
// shop's controls for it. Everything but level and currentCost is scene data; those two are
// loaded from the preferences at start-up.
struct Incremental {
  // Unique within the list; part of the preference keys.
  std::string ID;
  // Times bought; 0 when never bought.
  int level = 0;
  // Price of the first purchase, and the price when none is saved.
  float baseCost = 0.0f;
  // Price of the next purchase.
  float currentCost = 0.0f;
  // Coefficient of the triangular term of the price.
  float expoRatio = 0.0f;
  // Linear price step per level.
  float increment = 0.0f;
  // The buy button; its parent is the visual that pulses on purchase.
  engine::Ref<engine::GameObject> EnabledBtn;
  // Shown over the buy button while the price exceeds the balance.
  engine::Ref<engine::GameObject> DisableBtn;
  // The rewarded-upgrade button.
  engine::Ref<engine::GameObject> RwBtn;
  engine::Ref<engine::TextLabel> LevelText;
  engine::Ref<engine::TextLabel> CostText;
  // The stat bonus per level.
  float IncreaseAmount = 0.0f;
  // Whether a purchase runs the evolution step every evolveRate purchases.
  bool hasEvolve = false;
  int evolveRate = 1;
  // Used by no operation.
  engine::Ref<engine::Image> fillBar;
  // "Dress" only: parent of the progress pips, one child per purchase step.
  engine::Ref<engine::Transform> evolveProgress;
  // "Hair" only: the strand damage now and after the next evolution.
  engine::Ref<engine::TextLabel> currentDamageText;
  engine::Ref<engine::TextLabel> nextDamageText;
};

}  // namespace game
