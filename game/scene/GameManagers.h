#pragma once

#include "game/cheats/CheatManager.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/DPManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/ParticleManager.h"
#include "game/runner/EX_CameraManager.h"
#include "game/scene/ManagerSet.h"
#include "game/ui/EX_UIManager.h"
#include "game/ui/StageUIManager.h"

namespace game {

// Every manager of the game. The cheat panel, the shop, the balance and the camera close up in
// this order when play starts; the level manager comes last, because it creates the level's
// content when it wakes, and that content may ask for any of the others.
using GameManagers =
    ManagerSet<DPManager, EX_TimeManager, EX_GameManager, PlayerStatManager, AudioManager,
               ParticleManager, ObjectPool, CheatManager, EX_IncrementalManager, EX_CurrencyManager,
               EX_CameraManager, EX_UIManager, StageUIManager, EX_LevelManager>;

}  // namespace game
