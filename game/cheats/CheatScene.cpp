#include "game/cheats/CheatScene.h"

#include <functional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "game/cheats/CheatCode.h"
#include "game/cheats/CheatManager.h"
#include "game/ui/SelectionGlow.h"

namespace game {

namespace {

using engine::UiBuilder;
using Shape = engine::SpriteFactory::Shape;

// A developer panel's palette: a near-black card over a dimmed game, each kind of cheat in a
// colour of its own, and light type with a dark shadow.
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kCard{0.07f, 0.08f, 0.11f, 0.92f};
constexpr glm::vec4 kTitle{1.0f, 0.78f, 0.28f, 1.0f};
constexpr glm::vec4 kNote{0.62f, 0.65f, 0.72f, 1.0f};
constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kMoney{0.95f, 0.7f, 0.15f, 1.0f};
constexpr glm::vec4 kLevel{0.25f, 0.5f, 0.95f, 1.0f};
constexpr glm::vec4 kSwitch{0.3f, 0.34f, 0.42f, 1.0f};
constexpr glm::vec4 kDanger{0.88f, 0.27f, 0.3f, 1.0f};
constexpr glm::vec4 kClose{0.45f, 0.47f, 0.53f, 1.0f};
constexpr glm::vec4 kInvisible{0.0f, 0.0f, 0.0f, 0.0f};

// The card fits a landscape window's canvas too (1080 units high).
constexpr glm::vec2 kCardSize{920.0f, 1000.0f};
constexpr float kRowWidth = 800.0f;
constexpr float kRowHeight = 112.0f;
constexpr float kRowGap = 18.0f;
constexpr float kCaptionSize = 48.0f;
// The first row's centre above the card's centre; the rows go down from there.
constexpr float kFirstRowY = 250.0f;

// The tap areas: strips along the left and right edges at mid-height, where the start screen
// has nothing but the play control.
constexpr glm::vec2 kTapAreaSize{180.0f, 360.0f};
// The speed button: at the left edge, above the tap area and clear of the screens' texts.
constexpr glm::vec2 kSpeedButtonAt{130.0f, -560.0f};
constexpr float kSpeedButtonSize = 220.0f;
constexpr float kSpeedIconSize = 120.0f;

// One of the panel's buttons, at (x, the centre of row) from the card's centre, running action.
engine::Button& PanelButton(const UiBuilder& card, std::string name, int row, float x, float width,
                            std::string_view caption, const glm::vec4& colour,
                            std::function<void()> action) {
  const float y = kFirstRowY - static_cast<float>(row) * (kRowHeight + kRowGap);
  engine::Button& button =
      card.Button(std::move(name), {{0.5f, 0.5f}, {x, y}, {width, kRowHeight}}, caption,
                  {.colour = colour, .caption = {.fontSize = kCaptionSize}});
  if (auto* label = button.gameObject().GetComponentInChildren<engine::TextLabel>()) {
    label->SetShadow(kShadow, {0, -4});
  }
  button.onClick.AddListener(std::move(action));
  return button;
}

engine::Button& WideButton(const UiBuilder& card, std::string name, int row,
                           std::string_view caption, const glm::vec4& colour,
                           std::function<void()> action) {
  return PanelButton(card, std::move(name), row, 0.0f, kRowWidth, caption, colour,
                     std::move(action));
}

void BuildHeading(const UiBuilder& card) {
  engine::TextLabel& title = card.Text("Title", {{0.5f, 1.0f}, {0, -80}, {kRowWidth, 100}},
                                       "DEVELOPER", {.fontSize = 72.0f, .colour = kTitle});
  title.SetShadow(kShadow, {0, -5});
  card.Text("Note", {{0.5f, 1.0f}, {0, -145}, {kRowWidth, 50}},
            "Cheats for testing. The game is paused.",
            {.fontSize = 32.0f, .fontStyle = engine::FontStyle::Regular, .colour = kNote});
}

// The panel over a dim layer that keeps the pointer from the game beneath.
void BuildPanel(const UiBuilder& ui, CheatManager& cheats) {
  engine::RectTransform& panel = ui.Stretched("CheatPanel");
  const UiBuilder over(panel.transform());
  UiBuilder::Image(over.Stretched("Dim"), {.shape = std::nullopt, .colour = kDim});
  engine::Image& card = over.Image(
      "Card", {{0.5f, 0.5f}, {}, kCardSize},
      {.shape = Shape::RoundedPanel, .colour = kCard, .type = engine::Image::Type::Sliced});
  const UiBuilder on(card.transform());
  BuildHeading(on);
  CheatManager* manager = &cheats;
  WideButton(on, "AddMoney", 0, "+100M MONEY", kMoney, [manager] { manager->AddMoney(); });
  const float halfWidth = (kRowWidth - kRowGap) * 0.5f;
  const float halfX = (halfWidth + kRowGap) * 0.5f;
  PanelButton(on, "PrevLevel", 1, -halfX, halfWidth, "< LEVEL", kLevel,
              [manager] { manager->PrevLevel(); });
  PanelButton(on, "NextLevel", 1, halfX, halfWidth, "LEVEL >", kLevel,
              [manager] { manager->NextLevel(); });
  cheats.SpeedONOFFButton =
      WideButton(on, "SpeedONOFFButton", 2, CheatManager::kSpeedOffText, kSwitch, [manager] {
        manager->ShowSpeedButton();
      }).gameObject();
  cheats.AdsONOFFButton =
      WideButton(on, "AdsONOFFButton", 3, CheatManager::kAdsOnText, kSwitch, [manager] {
        manager->ShowAds();
      }).gameObject();
  WideButton(on, "ResetGame", 4, "RESET GAME", kDanger, [manager] { manager->ResetGame(); });
  WideButton(on, "CloseCheatPanel", 5, "CLOSE", kClose, [manager] { manager->CloseCheatPanel(); });
  SelectionGlow::AddTo(panel.transform());
  panel.gameObject().SetActive(false);
  cheats.CheatPanel = panel.gameObject();
}

engine::Button& TapArea(const UiBuilder& ui, std::string name, float edge) {
  return ui.Button(
      std::move(name), {{edge, 0.5f}, {}, kTapAreaSize, {edge, 0.5f}}, {},
      {.shape = std::nullopt, .colour = kInvisible, .type = engine::Image::Type::Simple});
}

void BuildTapAreas(const UiBuilder& ui, CheatManager& cheats) {
  engine::RectTransform& holder = ui.Stretched("CheatButtons");
  const UiBuilder on(holder.transform());
  CheatManager* manager = &cheats;
  TapArea(on, "LeftTapArea", 0.0f).onClick.AddListener([manager] { manager->AddLeft(); });
  TapArea(on, "RightTapArea", 1.0f).onClick.AddListener([manager] { manager->AddRight(); });
  cheats.Buttons = holder.gameObject();
}

// A play mark on a face, so the button can be found while the scene is laid out; the manager
// makes both invisible before the first frame.
void BuildSpeedButton(const UiBuilder& ui, CheatManager& cheats) {
  engine::Button& button =
      ui.Button("SpeedButton", {{0.0f, 1.0f}, kSpeedButtonAt, glm::vec2(kSpeedButtonSize)}, {},
                {.colour = kSwitch});
  ui.Under(button.transform())
      .Image("Icon", {.size = glm::vec2(kSpeedIconSize)},
             {.shape = Shape::Play, .colour = kTitle, .raycastTarget = false});
  CheatManager* manager = &cheats;
  button.onClick.AddListener([manager] { manager->SetSpeedMode(); });
  button.gameObject().SetActive(false);
  cheats.SpeedButton = button.gameObject();
}

}  // namespace

void CheatScene::Build(engine::Scene& scene, CheatManager& cheats, PlayerController& runner) {
  engine::Canvas& canvas = UiBuilder(scene).Canvas(kCanvasName);
  canvas.SetSortOrder(kSortOrder);
  const UiBuilder ui(canvas.transform());
  BuildTapAreas(ui, cheats);
  BuildSpeedButton(ui, cheats);
  // Made last, so the open panel lies over the tap areas and the speed button.
  BuildPanel(ui, cheats);
  cheats.PanelCode = GameData::LoadOrBuiltIn<CheatCode>().panelCode;
  cheats.runner = runner;
}

}  // namespace game
