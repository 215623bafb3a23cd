#pragma once

#include <cmath>

#include <glm/vec3.hpp>

#include "engine/core/Culture.h"
#include "engine/core/Scene.h"
#include "engine/ui/TextLabel.h"
#include "game/character/WholeOrDecimalText.h"
#include "game/collection/CatalogHair.h"
#include "game/collection/CollectableHair.h"
#include "game/collection/HairMachineModel.h"
#include "game/collection/PhaseController.h"
#include "game/collection/PhaseStationModel.h"
#include "game/collection/PhaseTrigger.h"
#include "tests/game/character/GorgonTest.h"

namespace game::testing {

// The gorgon with her five strands at rest on the road's start (paused, so she stays there),
// evolve thresholds 5, 10 and 20 with the gorgon's hair materials, and the game's own stations
// and hair machines placed by the test.
class StationSceneTest : public GorgonTest {
 protected:
  static constexpr float kRunSpeed = 8.0f;

  StationSceneTest() {
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    manager->evolveDamages = {5.0f, 10.0f, 20.0f};
    player->runSpeed = kRunSpeed;
    RunFrames(1);
  }
  ~StationSceneTest() override { engine::Culture::SetCurrent(engine::Culture::System()); }

  // A station whose stop line lies across the road at z, its belt on the right, started.
  PhaseController& AddStation(float z, int places = 5, float conveyorLength = 60.0f) {
    PhaseStationModel::Layout layout;
    layout.places = places;
    layout.conveyorLength = conveyorLength;
    PhaseController& station = PhaseStationModel::Build(scene(), stationLook, layout);
    station.transform().SetPosition({0.0f, 0.0f, z});
    RunFrames(1);
    return station;
  }
  // A machine on the road at the position with the starting value, started.
  CollectableHair& AddMachine(const glm::vec3& at, float value) {
    CollectableHair& machine = HairMachineModel::Build(scene(), machineLook);
    machine.transform().SetPosition(at);
    machine._maxHealth = value;
    RunFrames(1);
    return machine;
  }
  // A waiting piece of that damage in the station's place, its label showing it.
  void FillPlace(const PhaseController& station, int place, float damage) {
    engine::GameObject& piece =
        scene().Instantiate(*machineLook.catalogueLock, Place(station, place));
    piece.GetComponent<CatalogHair>()->damage = damage;
    Label(station, place).SetText(WholeOrDecimalText::Format(damage));
  }
  static engine::TextLabel& Label(const PhaseController& station, int place) {
    return *Place(station, place)->gameObject().GetComponentInChildren<engine::TextLabel>();
  }
  static engine::Transform* Place(const PhaseController& station, int index) {
    return station.hairPlace()->GetChild(index);
  }
  // The piece waiting in the place, or null.
  static CatalogHair* Waiting(const PhaseController& station, int index) {
    const engine::Transform* place = Place(station, index);
    return place->childCount() > 1 ? place->GetChild(1)->gameObject().GetComponent<CatalogHair>()
                                   : nullptr;
  }
  static PhaseTrigger& TriggerOf(const PhaseController& station) {
    return *station.gameObject().GetComponentInChildren<PhaseTrigger>();
  }

  // Frames until at least the seconds of game time have passed.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * 60.0f)) + 1); }
  // The runner creeps while a station holds her.
  bool Stopped() const { return player->currentSpeed < kRunSpeed; }

  PhaseStationModel::Look stationLook = PhaseStationModel::MakeLook();
  HairMachineModel::Look machineLook = HairMachineModel::MakeLook();
};

}  // namespace game::testing
