#pragma once

#include "game/core/Singleton.h"

namespace game {

// The player's money: the saved balance and its panel.
class EX_CurrencyManager : public Singleton<EX_CurrencyManager> {
 public:
  // Subscribes to the start of play.
  void OnEnable() override;
  void OnDisable() override;

  // Slides the balance panel away when play starts.
  void CloseCurrency();
};

}  // namespace game
