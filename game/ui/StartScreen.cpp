#include "game/ui/StartScreen.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/SaturatingAdd.h"
#include "game/economy/EX_CurrencyManager.h"

namespace game {

namespace {

// The hint breathes, so the screen reads as waiting for the player.
constexpr float kHintPulseScale = 1.06f;
constexpr float kHintPulseSeconds = 0.7f;

// The balance panel: a coin and the saved money in the top-right corner.
constexpr glm::vec2 kBalanceSize{320.0f, 96.0f};
constexpr glm::vec2 kBalanceMargin{32.0f, 40.0f};
constexpr float kCoinSize = 68.0f;
constexpr float kMoneyFontSize = 58.0f;
constexpr glm::vec4 kCoinColour{1.0f, 0.82f, 0.25f, 1.0f};

// The balance panel centred in a slot of its own size, so the currency manager's slides move
// it from its place (local x 0) to the right; its label is the manager's MoneyText.
void BuildBalancePanel(const engine::UiBuilder& ui, EX_CurrencyManager& currency) {
  engine::RectTransform& slot = ui.Element(
      "BalanceSlot", {{1.0f, 1.0f}, -kBalanceMargin - kBalanceSize * 0.5f, kBalanceSize});
  engine::Image& panel = ui.Under(slot.transform())
                             .Image("BalancePanel", {.size = kBalanceSize},
                                    {.shape = engine::SpriteFactory::Shape::RoundedPanel,
                                     .colour = {0.1f, 0.05f, 0.2f, 0.55f},
                                     .type = engine::Image::Type::Sliced,
                                     .raycastTarget = false});
  const engine::UiBuilder inside = ui.Under(panel.transform());
  inside.Image("Coin", {{0.0f, 0.5f}, {kCoinSize * 0.5f + 14.0f, 0.0f}, glm::vec2(kCoinSize)},
               {.shape = engine::SpriteFactory::Shape::Coin, .raycastTarget = false});
  const float textLeft = kCoinSize + 28.0f;
  engine::TextLabel& money = inside.Text(
      "MoneyText",
      {{0.0f, 0.5f}, {textLeft, 0.0f}, {kBalanceSize.x - textLeft - 16.0f, 80.0f}, {0.0f, 0.5f}},
      "0",
      {.fontSize = kMoneyFontSize,
       .colour = kCoinColour,
       .horizontal = engine::HorizontalAlignment::Left});
  money.SetShadow({0.2f, 0.05f, 0.35f, 0.6f}, {0, -4});
  // Long amounts ("999.50K") shrink to fit rather than run off the panel.
  money.SetWordWrap(false);
  money.SetEnableAutoSizing(true);
  money.SetFontSizeMin(kMoneyFontSize * 0.5f);
  money.SetFontSizeMax(kMoneyFontSize);
  currency.MoneyText = money;
}

}  // namespace

StartScreen& StartScreen::Build(engine::Scene& scene, EX_CurrencyManager& currency) {
  engine::Canvas& root = engine::UiBuilder(scene).Canvas("StartCanvas");
  auto& screen = root.gameObject().AddComponent<StartScreen>();
  const engine::UiBuilder ui(root.transform());

  engine::TextLabel& title =
      ui.Text("Title", {{0.5f, 1.0f}, {0, -220}, {900, 160}}, "LEVEL 1", {.fontSize = 110.0f});
  title.SetShadow({0.2f, 0.05f, 0.35f, 0.6f}, {0, -8});
  screen.title = title;
  ui.Text("Subtitle", {{0.5f, 1.0f}, {0, -340}, {900, 90}}, "SNAKELOCKS", {.fontSize = 54.0f});

  engine::Image& hint = ui.Image("PlayHint", {{0.5f, 0.0f}, {0, 300}, {600, 170}},
                                 {.shape = engine::SpriteFactory::Shape::Button,
                                  .colour = {1.0f, 0.55f, 0.2f, 1.0f},
                                  .type = engine::Image::Type::Sliced,
                                  .raycastTarget = false});
  ui.Under(hint.transform()).Caption("TAP TO PLAY", {.fontSize = 72.0f});
  screen.hint = hint.transform();
  BuildBalancePanel(ui, currency);

  // Made last, so the whole screen is one tap area on top of everything else on it.
  ui.TapArea().onClick.AddListener([&screen] { screen.TapToPlay(); });
  return screen;
}

void StartScreen::Start() {
  if (const EX_LevelManager* levels = EX_LevelManager::Instance(); levels != nullptr && title) {
    title->SetText("LEVEL " + std::to_string(SaturatingAdd(levels->currentLevelNumber, 1)));
  }
  if (hint) {
    engine::Tweens::Scale(*hint, kHintPulseScale, kHintPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
  }
}

void StartScreen::TapToPlay() {
  if (EX_GameManager* manager = EX_GameManager::Instance()) manager->StartGame();
  gameObject().SetActive(false);
}

}  // namespace game
