/*
 * Pairs each tuning type's section with a function that reads it, in one constant table that
 * callers can walk without knowing the types.
 */
#include "game/scene/GameDataSections.h"

#include "game/cheats/CheatCode.h"
#include "game/combat/BulletTuning.h"
#include "game/combat/PlayerStatTuning.h"
#include "game/core/DressTuning.h"
#include "game/economy/UpgradeCatalogue.h"
#include "game/runner/RunnerTuning.h"

namespace game {
namespace {

// Gives each typed read the one signature that Entry's function pointer takes.
template <class T>
void ReadSection(const engine::AssetSource& source) {
  GameData::Read<T>(source);
}

template <class T>
constexpr GameDataSections::Entry EntryOf() {
  return {T::kSection, ReadSection<T>};
}

// A section missing here is not in All(), so a new tuning type needs its entry.
constexpr GameDataSections::Entry kSections[] = {
    EntryOf<UpgradeCatalogue>(), EntryOf<PlayerStatTuning>(), EntryOf<RunnerTuning>(),
    EntryOf<BulletTuning>(),     EntryOf<DressTuning>(),      EntryOf<CheatCode>(),
};

}  // namespace

std::span<const GameDataSections::Entry> GameDataSections::All() {
  return kSections;
}

}  // namespace game
