#pragma once

#include <string_view>

// The names that the game scene, its behaviours, the level files and the saved preferences
// agree on. Code uses these constants, never the words themselves, so a name is spelt once.
namespace game {

// Tags of scene objects and trigger volumes that behaviours react to.
namespace Tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kMainCamera = "MainCamera";
// The finish line: the camera takes its finish pose.
inline constexpr std::string_view kFinish = "Finish";
// The end of the finish road.
inline constexpr std::string_view kEnd = "End";
// Money on the finish road.
inline constexpr std::string_view kFinMoney = "FinMoney";
// A speed pad.
inline constexpr std::string_view kPlatform = "Platform";
// Obstacles: bullets fly through them.
inline constexpr std::string_view kObstacle = "Obstacle";
}  // namespace Tags

// Parameters of the gorgon's animator, and the events its clips call.
namespace AnimatorParameters {
inline constexpr std::string_view kRunning = "Running";
inline constexpr std::string_view kLose = "Lose";
inline constexpr std::string_view kWin = "Win";
inline constexpr std::string_view kEvolve = "Evolve";
}  // namespace AnimatorParameters
namespace AnimationEvents {
inline constexpr std::string_view kChangeDress = "ChangeDress";
inline constexpr std::string_view kStopEvolve = "StopEvolve";
}  // namespace AnimationEvents

// The sound player's sounds.
namespace Sounds {
inline constexpr std::string_view kShoot = "Shoot";
inline constexpr std::string_view kBulletHit = "BulletHit";
inline constexpr std::string_view kGate = "Gate";
inline constexpr std::string_view kHit = "Hit";
inline constexpr std::string_view kMoney = "Money";
inline constexpr std::string_view kXP = "XP";
inline constexpr std::string_view kEvolve = "Evolve";
inline constexpr std::string_view kButtonClick = "ButtonClick";
}  // namespace Sounds

// Tween ids. The per-object ones are prefixes followed by the object's instance id.
namespace TweenIds {
// Every pending strand shot and volley timer, killed together at a phase station.
inline constexpr std::string_view kShotTimer = "haitAtack";
// Floating texts and the shop's timers.
inline constexpr std::string_view kIncremental = "incremental";
// The scale pops of the level and money floating texts.
inline constexpr std::string_view kIncScale = "incScale";
inline constexpr std::string_view kDamageText = "damageText";
inline constexpr std::string_view kEvolveHair = "evolveHair";
inline constexpr std::string_view kHairEvolve = "hairEvolve";
inline constexpr std::string_view kBlendShapeTube = "blendshapetube";
}  // namespace TweenIds

// Keys of the preference store.
namespace PrefKeys {
// The 0-based level number and the level order.
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kLevels = "levels";
// Design parameters. Two differ from their fields ("BaseRate", "GateMultiplier").
inline constexpr std::string_view kBaseDamage = "BaseDamage";
inline constexpr std::string_view kBaseFireRate = "BaseRate";
inline constexpr std::string_view kBaseRange = "BaseRange";
inline constexpr std::string_view kLockedGateMultiplier = "LockedGateMultiplier";
inline constexpr std::string_view kGateEarnMultiplier = "GateMultiplier";
inline constexpr std::string_view kGateMaxEarn = "GateMaxEarn";
inline constexpr std::string_view kFinishWallDistance = "FinishWallDistance";
inline constexpr std::string_view kLevelEndWallHealths = "LevelEndWallHealths";
inline constexpr std::string_view kShowAds = "ShowAds";
inline constexpr std::string_view kWeaponLevel = "WeaponLevel";
// The furthest world z reached on a finish road, and 1 + the roads run to their end.
inline constexpr std::string_view kHighScoreZ = "HighScoreZ";
inline constexpr std::string_view kEndCounter = "EndCounter";
// The saved balance.
inline constexpr std::string_view kCurrency = "Currency";
// An upgrade's level and next price are "Inc" + ID + "Level" and "Inc" + ID + "Cost".
inline constexpr std::string_view kUpgradePrefix = "Inc";
inline constexpr std::string_view kUpgradeLevelSuffix = "Level";
inline constexpr std::string_view kUpgradeCostSuffix = "Cost";
inline constexpr std::string_view kShowRw = "ShowRw";
inline constexpr std::string_view kHapticOn = "HapticOn";
inline constexpr std::string_view kSoundOn = "SoundOn";
inline constexpr std::string_view kCheatPanelOn = "CheatPanelOn";
inline constexpr std::string_view kCheatSpeedBtn = "CheatSpeedBtn";
}  // namespace PrefKeys

}  // namespace game
