#include "game/collection/PhaseStationModel.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/collection/CollectableHairController.h"
#include "game/collection/PhaseController.h"
#include "game/collection/PhaseTrigger.h"
#include "game/runner/LookAtCamera.h"

namespace game {

namespace {

using engine::MeshFactory;
using Layout = PhaseStationModel::Layout;
using Look = PhaseStationModel::Look;

// The stop line and the trigger volume across the road, wide enough for any road.
constexpr glm::vec3 kStopLineSize{10.0f, 0.03f, 0.6f};
constexpr glm::vec3 kTriggerSize{10.0f, 3.0f, 0.6f};

// The belt: a frame on the road under a striped band, with low rails on both sides; a lock
// leaves it at the trigger point, a little before the gantry.
constexpr float kBeltWidth = 1.0f;
constexpr float kFrameWidth = 1.3f;
constexpr glm::vec2 kRailSize{0.12f, 0.14f};
constexpr float kStripeLength = 1.0f;
constexpr float kTriggerZ = PhaseStationModel::kGantryZ - 1.0f;

// The gantry: legs beyond the belts and a beam over the road, the rack's board standing on
// it; places sit in rows in front of the board.
constexpr float kLegX = 7.6f;
constexpr float kBeamY = 3.3f;
constexpr float kBeamThickness = 0.5f;
constexpr float kRowHeight = 1.6f;
constexpr float kBoardDepth = 0.15f;
constexpr float kBoardMargin = 0.3f;

// A place: its shelf reaches towards the camera under the waiting lock, a lip on its front
// edge, and the damage label above the lock.
constexpr glm::vec3 kShelfSize{1.05f, 0.12f, 1.4f};
constexpr glm::vec3 kLipSize{1.05f, 0.18f, 0.06f};
// The waiting lock's foot, on the shelf's top.
constexpr float kShelfTop = CollectableHairController::kWaitingOffset.y;
constexpr glm::vec3 kLabelPlace{0.0f, 1.2f, 1.0f};
constexpr float kLabelFontSize = 0.55f;
constexpr glm::vec2 kLabelSize{1.6f, 0.7f};

// A teal station between the pink road and the white machines, with gold trim; a warm stop
// line and a grey belt whose light stripes show it running.
constexpr glm::vec4 kFrameColour{0.1f, 0.62f, 0.68f, 1.0f};
constexpr glm::vec4 kTrimColour{1.0f, 0.8f, 0.3f, 1.0f};
constexpr glm::vec4 kBoardColour{0.12f, 0.2f, 0.3f, 1.0f};
constexpr glm::vec4 kStopLineColour{1.0f, 0.85f, 0.2f, 1.0f};
constexpr glm::vec4 kBeltFrameColour{0.3f, 0.33f, 0.4f, 1.0f};
constexpr glm::vec4 kBeltDark{0.2f, 0.21f, 0.25f, 1.0f};
constexpr glm::vec4 kBeltLight{0.7f, 0.72f, 0.78f, 1.0f};
constexpr glm::vec4 kLabelOutline{0.05f, 0.05f, 0.1f, 1.0f};

int Rows(int places) {
  return (places + PhaseStationModel::kPlacesPerRow - 1) / PhaseStationModel::kPlacesPerRow;
}

void AddTrigger(engine::GameObject& root, const Look& look) {
  engine::MeshRenderer::AddPart(root, "StopLine", look.stopLine,
                                {0.0f, kStopLineSize.y / 2.0f, 0.0f}, look.stopLineMaterial);
  engine::GameObject& trigger = root.CreateChild("PhaseTrigger");
  auto& volume = trigger.AddComponent<engine::BoxCollider>();
  volume.SetIsTrigger(true);
  volume.SetCenter({0.0f, kTriggerSize.y / 2.0f, 0.0f});
  volume.SetSize(kTriggerSize);
  trigger.AddComponent<PhaseTrigger>();
}

// The belt's band, its renderer the station's conveyor.
engine::MeshRenderer& AddBelt(engine::GameObject& root, const Look& look, const Layout& layout) {
  const float x = layout.side * PhaseStationModel::kBeltX;
  const float length = layout.conveyorLength;
  const float middle = kTriggerZ - length / 2.0f;
  engine::GameObject& belt = root.CreateChild("Conveyor");
  const float frameHeight = PhaseStationModel::kBeltTop - 0.01f;
  engine::MeshRenderer::AddPart(belt, "Frame", MeshFactory::Box({kFrameWidth, frameHeight, length}),
                                {x, frameHeight / 2.0f, middle}, look.beltFrameMaterial);
  const auto rail = MeshFactory::Box({kRailSize.x, kRailSize.y, length});
  for (const float edge : {-1.0f, 1.0f}) {
    engine::MeshRenderer::AddPart(belt, "Rail", rail,
                                  {x + edge * (kFrameWidth - kRailSize.x) / 2.0f,
                                   PhaseStationModel::kBeltTop + kRailSize.y / 2.0f, middle},
                                  look.trimMaterial);
  }
  engine::MeshRenderer& band =
      engine::MeshRenderer::AddPart(belt, "Band", MeshFactory::Plane(kBeltWidth, length, 1, 16),
                                    {x, PhaseStationModel::kBeltTop, middle}, look.beltMaterial);
  band.material()->tiling = {1.0f, length / kStripeLength};
  return band;
}

void AddGantry(engine::GameObject& root, const Look& look, int places) {
  const float z = PhaseStationModel::kGantryZ;
  for (const float x : {-kLegX, kLegX}) {
    engine::MeshRenderer::AddPart(root, "Leg", look.leg, {x, kBeamY / 2.0f, z}, look.frameMaterial);
  }
  engine::MeshRenderer::AddPart(root, "Beam", look.beam, {0.0f, kBeamY, z}, look.frameMaterial);
  const int rows = Rows(places);
  const int across = std::min(places, PhaseStationModel::kPlacesPerRow);
  const glm::vec3 board(
      static_cast<float>(across) * PhaseStationModel::kPlaceSpacing + kBoardMargin * 2.0f,
      static_cast<float>(rows) * kRowHeight + kBoardMargin, kBoardDepth);
  engine::MeshRenderer::AddPart(
      root, "Board", MeshFactory::Box(board),
      {0.0f, kBeamY + kBeamThickness / 2.0f + board.y / 2.0f, z + kBoardDepth}, look.boardMaterial);
}

engine::TextLabel& AddLabel(engine::GameObject& pedestal) {
  engine::GameObject& holder = pedestal.CreateChild("DamageText", kLabelPlace);
  holder.AddComponent<LookAtCamera>();
  auto& label = holder.AddComponent<engine::TextLabel>();
  label.SetFontSize(kLabelFontSize);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetOutline(kLabelOutline, kLabelFontSize * 0.1f);
  label.SetWordWrap(false);
  label.rectTransform()->SetSizeDelta(kLabelSize);
  return label;
}

// Place index of count: rows fill from the beam up, left to right as the runner sees them.
glm::vec3 PlacePosition(int index, int count) {
  const int row = index / PhaseStationModel::kPlacesPerRow;
  const int inRow =
      std::min(count - row * PhaseStationModel::kPlacesPerRow, PhaseStationModel::kPlacesPerRow);
  const int column = index % PhaseStationModel::kPlacesPerRow;
  const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) *
                  PhaseStationModel::kPlaceSpacing;
  // The lowest shelf rests on the beam.
  const float y = kBeamY + kBeamThickness / 2.0f + kShelfSize.y - kShelfTop +
                  static_cast<float>(row) * kRowHeight;
  return {x, y, 0.0f};
}

void AddPlaces(engine::Transform& rack, const Look& look, int count) {
  const glm::quat facingRunner = glm::angleAxis(engine::Mathf::PI, glm::vec3(0.0f, 1.0f, 0.0f));
  for (int i = 0; i < count; ++i) {
    engine::GameObject& place = rack.gameObject().CreateChild("Place", PlacePosition(i, count));
    // Local +z towards the runner: the waiting lock sits in front of the board.
    place.transform().SetLocalRotation(facingRunner);
    // Its pedestal, a lock hopping in and the waiting piece that takes the lock's place.
    place.transform().ReserveChildren(3);
    // The one fixed child of an empty place.
    engine::GameObject& pedestal = place.CreateChild("Pedestal");
    engine::MeshRenderer::AddPart(pedestal, "Shelf", look.shelf,
                                  {0.0f, kShelfTop - kShelfSize.y / 2.0f, kShelfSize.z / 2.0f},
                                  look.frameMaterial);
    engine::MeshRenderer::AddPart(pedestal, "Lip", look.shelfLip,
                                  {0.0f, kShelfTop, kShelfSize.z - kLipSize.z / 2.0f},
                                  look.trimMaterial);
    AddLabel(pedestal);
  }
}

}  // namespace

PhaseStationModel::Look PhaseStationModel::MakeLook() {
  Look look;
  look.stopLine = MeshFactory::Box(kStopLineSize);
  look.leg = MeshFactory::Box({kBeamThickness, kBeamY, kBeamThickness});
  look.beam = MeshFactory::Box({kLegX * 2.0f + kBeamThickness, kBeamThickness, kBeamThickness});
  look.shelf = MeshFactory::Box(kShelfSize);
  look.shelfLip = MeshFactory::Box(kLipSize);
  look.frameMaterial = engine::Material::Glowing("Station Frame", kFrameColour, 0.15f);
  look.trimMaterial = engine::Material::Glowing("Station Trim", kTrimColour, 0.3f);
  look.boardMaterial = engine::Material::Glowing("Station Board", kBoardColour, 0.1f);
  look.stopLineMaterial = engine::Material::Glowing("Stop Line", kStopLineColour, 0.6f);
  look.beltFrameMaterial = engine::Material::Glowing("Belt Frame", kBeltFrameColour, 0.05f);
  look.beltMaterial = engine::Material::Glowing("Belt", glm::vec4(1.0f), 0.05f);
  look.beltMaterial->texture =
      engine::TextureFactory::SharedStripes(64, 2, kBeltDark, kBeltLight, true);
  return look;
}

PhaseController& PhaseStationModel::Build(engine::Scene& scene, const Look& look,
                                          const Layout& layout) {
  engine::GameObject& root = scene.CreateGameObject("PhaseStation");
  AddTrigger(root, look);
  engine::MeshRenderer& belt = AddBelt(root, look, layout);
  AddGantry(root, look, layout.places);
  engine::GameObject& rack = root.CreateChild("HairPlace", {0.0f, 0.0f, kGantryZ});
  AddPlaces(rack.transform(), look, layout.places);
  engine::GameObject& end =
      root.CreateChild("ConveyorEnd", {layout.side * kBeltX, kBeltTop, kTriggerZ});
  auto& station = root.AddComponent<PhaseController>();
  station._conveyorRenderer = belt;
  station._conveyorSpeed = layout.conveyorSpeed;
  station._trigger = end.transform();
  station._hairPlace = rack.transform();
  return station;
}

}  // namespace game
