/*
 * Assembles a gate's object tree from boxes, spheres, images and labels. Build makes the root with
 * its trigger volume and behaviour, and each helper then adds one group of children and stores
 * references to them in the behaviour's fields, so the behaviour has to exist before the helpers
 * run. The boards, the limit strip and the icons start inactive, and showing the right ones is
 * left to the behaviour. Positions are local to the gate: y rises from the road, x runs across it
 * and negative z points at the runner.
 */
#include "game/combat/GateModel.h"

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/GateBehaviour.h"
#include "game/runner/LookAtCamera.h"

namespace game {

namespace {

using engine::MeshFactory;
using MaterialPtr = std::shared_ptr<engine::Material>;

// Blue says "take me", red "keep away", violet a new shot pattern; the glass is see-through so
// the road behind the gate stays readable.
constexpr glm::vec4 kBlue{0.12f, 0.5f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.18f, 0.2f, 1.0f};
constexpr glm::vec4 kViolet{0.62f, 0.25f, 0.95f, 1.0f};
constexpr glm::vec4 kGrey{0.45f, 0.47f, 0.52f, 1.0f};
constexpr glm::vec4 kFrame{0.93f, 0.94f, 0.97f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kOutline{0.05f, 0.05f, 0.12f, 1.0f};
constexpr glm::vec4 kLockFill{1.0f, 0.62f, 0.1f, 1.0f};
constexpr glm::vec4 kBarTrack{0.1f, 0.1f, 0.14f, 0.85f};
constexpr float kGlassAlpha = 0.4f;
constexpr float kBoardAlpha = 0.85f;

// The frame: posts at the panel's sides and a bar over it.
constexpr float kPostThickness = 0.22f;
constexpr float kPanelDepth = 0.04f;
constexpr float kTriggerDepth = 0.5f;
// The boards stand just before the panel, on the runner's side, at this height.
constexpr float kBoardY = 1.75f;
constexpr float kBoardZ = -0.12f;
constexpr glm::vec2 kBoardSize{4.1f, 2.0f};
// The lower strip of the variants: a limited gate's step and the stamina bar.
constexpr float kStripY = 0.35f;
constexpr glm::vec2 kBarSize{3.4f, 0.38f};

// Text sizes in world units, readable from the chase camera at the default window size.
constexpr float kTitleSize = 0.6f;
constexpr float kValueSize = 1.0f;
constexpr float kSmallSize = 0.34f;

constexpr float kIconRadius = 0.24f;
constexpr float kIconSpacing = 0.7f;

// Works on a copy of the colour, so the constants keep their alpha of 1. The glow is 35% of the
// tint: kBlue's (0.12, 0.5, 1) gives about (0.042, 0.175, 0.35). Each call makes a new material,
// so altering one gate's glass leaves the other gates alone.
MaterialPtr Glass(const char* name, glm::vec4 colour) {
  colour.a = kGlassAlpha;
  auto material = std::make_shared<engine::Material>(name, colour);
  material->transparent = true;
  material->emission = colour * 0.35f;
  return material;
}

glm::vec4 Board(glm::vec4 colour) {
  colour.a = kBoardAlpha;
  return colour;
}

// A board turned to the camera, hidden until the gate shows it.
engine::GameObject& AddBoard(engine::GameObject& gate, const char* name, float y) {
  engine::GameObject& board = gate.CreateChild(name, {0.0f, y, kBoardZ});
  board.AddComponent<LookAtCamera>();
  board.SetActive(false);
  return board;
}

// Boards face the camera, so their far side is local +z: what lies behind sits a little further.
engine::Image& AddImage(engine::GameObject& board, const char* name, glm::vec2 size,
                        const glm::vec4& colour, float depth) {
  auto& image = board.CreateChild(name, {0.0f, 0.0f, depth}).AddComponent<engine::Image>();
  image.SetColour(colour);
  image.rectTransform()->SetSizeDelta(size);
  return image;
}

// Stacks two images of the same size: the fill at depth 0.01 lies in front of the track at 0.02,
// so the dark track shows wherever the fill does not reach. The bar starts empty, and only the
// fill is returned because it is the part whose amount changes.
engine::Image& AddBar(engine::GameObject& board, glm::vec2 size, const glm::vec4& fill) {
  AddImage(board, "BarTrack", size, kBarTrack, 0.02f);
  engine::Image& bar = AddImage(board, "BarFill", size, fill, 0.01f);
  bar.SetType(engine::Image::Type::Filled);
  bar.SetFillAmount(0.0f);
  return bar;
}

engine::TextLabel& AddText(engine::GameObject& board, const char* name, const glm::vec3& at,
                           glm::vec2 size, float fontSize) {
  auto& label = board.CreateChild(name, at).AddComponent<engine::TextLabel>();
  label.SetFontSize(fontSize);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetColour(kWhite);
  // The outline grows with the text to keep its proportion: 0.048 for a title of size 0.6, 0.08
  // for a value of size 1.
  label.SetOutline(kOutline, fontSize * 0.08f);
  label.SetWordWrap(false);
  label.rectTransform()->SetSizeDelta(size);
  return label;
}

// Lays out one sphere per bullet in a row centred on the board. The icon stands at the same height
// as the title board's value text, so the two would overlap if shown together.
engine::GameObject& AddIcon(engine::GameObject& board, const char* name, int bullets) {
  engine::GameObject& icon = board.CreateChild(name, {0.0f, -0.35f, 0.0f});
  const MaterialPtr look = engine::Material::Glowing("Gate Icon", kWhite, 0.6f);
  // Half the row's length to the left of the centre: two bullets stand at x -0.35 and 0.35, three
  // at -0.7, 0 and 0.7.
  const float first = -kIconSpacing * static_cast<float>(bullets - 1) / 2.0f;
  for (int i = 0; i < bullets; ++i) {
    engine::MeshRenderer::AddPart(icon, "Bullet", MeshFactory::Sphere(kIconRadius, 16, 10),
                                  {first + kIconSpacing * static_cast<float>(i), 0.0f, 0.0f}, look);
  }
  icon.SetActive(false);
  return icon;
}

// The parts are sized to meet without gaps. The posts are 3.22 high and centred at half that, so
// their feet are on the road, and their inner faces are at x -2.14 and 2.14. Changing
// kPostThickness, kWidth or kHeight moves all of them together, as each size is derived from
// these.
void BuildFrame(engine::GameObject& gate, GateBehaviour& behaviour) {
  engine::GameObject& body = gate.CreateChild("Gate");
  const MaterialPtr frame = engine::Material::Glowing("Gate Frame", kFrame, 0.3f);
  const float half = GateModel::kWidth / 2.0f;
  const float postHeight = GateModel::kHeight + kPostThickness;
  for (const float x : {-half, half}) {
    engine::MeshRenderer::AddPart(body, "Post",
                                  MeshFactory::Box({kPostThickness, postHeight, kPostThickness}),
                                  {x, postHeight / 2.0f, 0.0f}, frame);
  }
  // One post thickness wider than the gate, 4.72 in all, so the bar ends flush with the outer
  // faces of the posts.
  engine::MeshRenderer::AddPart(
      body, "Bar",
      MeshFactory::Box({GateModel::kWidth + kPostThickness, kPostThickness, kPostThickness}),
      {0.0f, postHeight, 0.0f}, frame);
  // The panel is 4.28 wide and fills the space between the posts; it reaches from y 0.11 up to
  // 3.11, where the bar's underside begins. It gets no material here because that depends on the
  // gate's value, type and lock, which the builder does not know.
  behaviour.GateObject = engine::MeshRenderer::AddPart(
      body, "Panel",
      MeshFactory::Box({GateModel::kWidth - kPostThickness, GateModel::kHeight, kPanelDepth}),
      {0.0f, GateModel::kHeight / 2.0f + kPostThickness / 2.0f, 0.0f}, nullptr);
  behaviour.Gate = body;
}

void BuildTitleBoard(engine::GameObject& gate, GateBehaviour& behaviour) {
  engine::GameObject& board = AddBoard(gate, "GateCanvas", kBoardY);
  behaviour.GateBG = AddImage(board, "Background", kBoardSize, kBlue, 0.02f);
  behaviour.GateTitleText = AddText(board, "Title", {0.0f, 0.5f, 0.0f}, {4.0f, 0.75f}, kTitleSize);
  engine::TextLabel& value =
      AddText(board, "Value", {0.0f, -0.35f, 0.0f}, {4.0f, 1.1f}, kValueSize);
  // Long numbers shrink rather than spill over the gate beside.
  value.SetEnableAutoSizing(true);
  // The label may size itself between 0.3 and the normal value size of 1, so short numbers look
  // alike on neighbouring gates.
  value.SetFontSizeMin(0.3f);
  value.SetFontSizeMax(kValueSize);
  behaviour.GateValueText = value;
  behaviour._doubleIcon = AddIcon(board, "DoubleIcon", 2);
  behaviour._tripleIcon = AddIcon(board, "TripleIcon", 3);
  behaviour.GateCanvas = board;
}

// This board takes the same place as the title board, so only one of the two should be active at a
// time.
void BuildLockBoard(engine::GameObject& gate, GateBehaviour& behaviour) {
  engine::GameObject& board = AddBoard(gate, "LockedGateCanvas", kBoardY);
  // Set at 0.03 rather than the title board's 0.02, since the bar's track already lies at 0.02 and
  // has to stay in front.
  AddImage(board, "Background", kBoardSize, Board(kGrey), 0.03f);
  AddText(board, "Title", {0.0f, 0.45f, 0.0f}, {4.0f, 0.75f}, kTitleSize).SetText("LOCKED");
  // AddBar centres its images on their parent, so the bar gets a child of its own to sit 0.4 below
  // the middle of the board.
  engine::GameObject& bar = board.CreateChild("Lock", {0.0f, -0.4f, 0.0f});
  behaviour.LockedGateSlider = AddBar(bar, kBarSize, kLockFill);
  behaviour.LockedGateCanvas = board;
  behaviour.LockedGateMaterial = Glass("Gate Locked", kGrey);
  behaviour.LockedLimitedGateMaterial = engine::Material::Glowing("Gate Locked Strip", kGrey, 0.2f);
}

// Unlike the other boards, the holder does not turn to the camera: the strip is a mesh fixed to
// the gate, and only the child with the step text carries LookAtCamera.
void BuildLimitStrip(engine::GameObject& gate, GateBehaviour& behaviour) {
  engine::GameObject& holder = gate.CreateChild("LimitHolder", {0.0f, kStripY, kBoardZ});
  behaviour.LimitedObject = engine::MeshRenderer::AddPart(
      holder, "Strip", MeshFactory::Box({GateModel::kWidth - kPostThickness, 0.5f, 0.06f}), {},
      nullptr);
  // The strip is 0.06 deep, so its front face is at -0.03; the text stands another 0.03 before it
  // and is not buried in the mesh.
  engine::GameObject& board = holder.CreateChild("Step", {0.0f, 0.0f, -0.06f});
  board.AddComponent<LookAtCamera>();
  engine::TextLabel& step = AddText(board, "StepText", {}, {2.0f, 0.5f}, kSmallSize * 1.2f);
  // The text has its own switch besides the holder's, so both must be activated before the step
  // can be seen.
  step.gameObject().SetActive(false);
  behaviour.LimitText = step;
  holder.SetActive(false);
  behaviour.LimitHolder = holder;
  // The order must follow kNegative and kPositive. There is no third entry for kPattern, so this
  // array may be indexed by sign only.
  behaviour.LimitedMaterials = {engine::Material::Glowing("Gate Strip Red", kRed, 0.2f),
                                engine::Material::Glowing("Gate Strip Blue", kBlue, 0.2f)};
}

void BuildStaminaBar(engine::GameObject& gate, GateBehaviour& behaviour) {
  engine::GameObject& board = AddBoard(gate, "StaminaGateCanvas", kStripY);
  behaviour.staminaGateSliderBackground =
      AddImage(board, "Background", kBarSize + glm::vec2(0.12f), kBlue, 0.03f);
  behaviour.staminaGateSlider = AddBar(board, kBarSize, kWhite);
  // Half the bar's length plus 0.45 puts the label centres at x -2.15 and 2.15, the value left of
  // the bar and the next value right of it.
  const float side = kBarSize.x / 2.0f + 0.45f;
  behaviour.staminaGateValueText =
      AddText(board, "Value", {-side, 0.0f, 0.0f}, {0.8f, 0.4f}, kSmallSize);
  behaviour.staminaGateNextValueText =
      AddText(board, "NextValue", {side, 0.0f, 0.0f}, {0.8f, 0.4f}, kSmallSize);
  behaviour.staminaGateCanvas = board;
}

}  // namespace

GateBehaviour& GateModel::Build(engine::Scene& scene, const std::string& name) {
  engine::GameObject& gate = scene.CreateGameObject(name);
  auto& trigger = gate.AddComponent<engine::BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetCenter({0.0f, kHeight / 2.0f, 0.0f});
  // The volume is 0.5 deep against the panel's 0.04, so a fast body is less likely to pass through
  // it between two physics steps. With a pair at x -2.5 and 2.5, the two volumes are 0.5 apart.
  trigger.SetSize({kWidth, kHeight, kTriggerDepth});
  auto& behaviour = gate.AddComponent<GateBehaviour>();
  // Both arrays are indexed by kNegative, kPositive and kPattern, so red, blue and violet must
  // keep this order in each.
  behaviour.GateMaterials = {Glass("Gate Red", kRed), Glass("Gate Blue", kBlue),
                             Glass("Gate Violet", kViolet)};
  behaviour.GateColors = {Board(kRed), Board(kBlue), Board(kViolet)};
  BuildFrame(gate, behaviour);
  BuildTitleBoard(gate, behaviour);
  BuildLockBoard(gate, behaviour);
  BuildLimitStrip(gate, behaviour);
  BuildStaminaBar(gate, behaviour);
  return behaviour;
}

}  // namespace game
