#include "game/economy/EX_CurrencyManager.h"

namespace game {

void EX_CurrencyManager::CloseCurrency() {
}

}  // namespace game
