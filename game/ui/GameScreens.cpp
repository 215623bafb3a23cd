/*
 * Creates the game's screen UI on one canvas: the in-play and start screens, the money balance,
 * and the level-complete, game-over and revive panels. Each builder lays out its elements and
 * stores references to them in the managers, which work the screens through those. Input travels
 * the other way: the button listeners call the screen manager through a captured reference, so it
 * has to outlive the buttons. The game manager must exist before Build runs. Later siblings lie
 * over earlier ones, so the order of creation is part of the layout.
 */
#include "game/ui/GameScreens.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientationPlace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/ui/ControlNavigation.h"
#include "game/ui/DressBar.h"
#include "game/ui/DressIcons.h"
#include "game/ui/EX_UIManager.h"
#include "game/ui/GamepadPlay.h"
#include "game/ui/PopOnShow.h"
#include "game/ui/SelectionGlow.h"
#include "game/ui/ShopButtons.h"

namespace game {

namespace {

using engine::UiBuilder;
using Shape = engine::SpriteFactory::Shape;

// One palette for every screen: warm orange for play, green for taking what was won, a deep
// violet for panels, and white type with a violet shadow.
constexpr glm::vec4 kPlayOrange{1.0f, 0.55f, 0.2f, 1.0f};
// Shared by the switches' on look, CLAIM, the reward text, the revive countdown and REVIVE, so a
// change here shows in all of them.
constexpr glm::vec4 kTakeGreen{0.3f, 0.8f, 0.38f, 1.0f};
constexpr glm::vec4 kPanelViolet{0.17f, 0.09f, 0.32f, 0.94f};
constexpr glm::vec4 kDim{0.03f, 0.01f, 0.08f, 0.55f};
constexpr glm::vec4 kShadow{0.2f, 0.05f, 0.35f, 0.6f};
constexpr glm::vec4 kSwitchOff{0.42f, 0.4f, 0.48f, 1.0f};
constexpr glm::vec4 kCoinGold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec4 kFailRed{0.95f, 0.3f, 0.35f, 1.0f};
// Also the dark disc behind the revive countdown, not just the progress bar's track.
constexpr glm::vec4 kTrack{0.1f, 0.05f, 0.2f, 0.5f};

constexpr float kTitleSize = 110.0f;
constexpr float kHeadingSize = 92.0f;
constexpr float kButtonTextSize = 64.0f;
constexpr glm::vec2 kBigButton{560.0f, 170.0f};
// The lowest control on a card is the revive panel's Skip: its bottom edge is at -340 - 45 = -385
// from the centre, 45 units above the card's edge at -430. A shorter card needs that button moved.
constexpr glm::vec2 kCard{880.0f, 860.0f};
constexpr glm::vec2 kSwitchSize{320.0f, 90.0f};
constexpr float kHintPulseScale = 1.06f;
constexpr float kHintPulseSeconds = 0.7f;

// The balance panel: a coin and the saved money in the top-right corner.
constexpr glm::vec2 kBalanceSize{320.0f, 96.0f};
constexpr glm::vec2 kBalanceMargin{32.0f, 40.0f};
constexpr float kCoinSize = 68.0f;
constexpr float kMoneyFontSize = 58.0f;

constexpr int kConfettiPieces = 48;
// Pieces take these in turn by index modulo the array's size: of 48 pieces the first three colours
// get ten each and the last two nine.
constexpr std::array<glm::vec4, 5> kConfettiColours = {{{1.0f, 0.35f, 0.45f, 1.0f},
                                                        {1.0f, 0.82f, 0.25f, 1.0f},
                                                        {0.35f, 0.8f, 1.0f, 1.0f},
                                                        {0.5f, 0.95f, 0.45f, 1.0f},
                                                        {0.8f, 0.5f, 1.0f, 1.0f}}};

engine::TextLabel& Heading(const UiBuilder& ui, std::string name, const engine::UiPlace& place,
                           std::string_view text, float size, const glm::vec4& colour) {
  engine::TextLabel& label =
      ui.Text(std::move(name), place, text, {.fontSize = size, .colour = colour});
  label.SetShadow(kShadow, {0, -6});
  return label;
}

engine::Button& BigButton(const UiBuilder& ui, std::string name, glm::vec2 at,
                          std::string_view caption, const glm::vec4& colour) {
  return ui.Button(std::move(name), {{0.5f, 0.5f}, at, kBigButton}, caption,
                   {.colour = colour, .caption = {.fontSize = kButtonTextSize}});
}

// In portrait the title stands over the gorgon and the play hint under her; in a landscape
// window there is no room above her strands, so the title moves to the left and the hint
// below her feet.
constexpr engine::UiPlace kTitlePortrait{{0.5f, 1.0f}, {0, -230}, {900, 150}};
constexpr engine::UiPlace kTitleLandscape{{0.0f, 1.0f}, {380, -170}, {640, 150}};
constexpr engine::UiPlace kSubtitlePortrait{{0.5f, 1.0f}, {0, -340}, {900, 80}};
constexpr engine::UiPlace kSubtitleLandscape{{0.0f, 1.0f}, {380, -275}, {640, 80}};
constexpr engine::UiPlace kPlayHintPortrait{{0.5f, 0.0f}, {0, 230}, {600, 170}};
// Lower than in portrait but still whole: centred 115 above the bottom edge and 170 high, it
// covers 30 to 200.
constexpr engine::UiPlace kPlayHintLandscape{{0.5f, 0.0f}, {0, 115}, {600, 170}};
// Centred at 470 and 220 high, the panel covers 360 to 580 above the bottom edge; the portrait
// play hint ends at 230 + 85 = 315, which leaves 45 units between them.
constexpr engine::UiPlace kShopPortrait{{0.5f, 0.0f}, {0, 470}, {1000, 220}};
// Chosen together with kShopLandscapeScale: the panel is 1000 * 0.72 = 720 wide on screen, so its
// right edge lies at -410 + 360 = -50, just inside the window. Changing either value alone moves
// that edge.
constexpr engine::UiPlace kShopLandscape{{1.0f, 1.0f}, {-410, -290}, {1000, 220}};
constexpr float kShopLandscapeScale = 0.72f;

void Oriented(engine::RectTransform& element, const engine::UiPlace& portrait,
              const engine::UiPlace& landscape) {
  // The element is created at its portrait place by the caller; this component carries both
  // places, so a new position has to be changed in the shared constants rather than on the
  // element.
  auto& place = element.gameObject().AddComponent<engine::OrientationPlace>();
  place.portrait = portrait;
  place.landscape = landscape;
}

// A screen-filling dim layer that catches the pointer under a card; returns the card.
engine::RectTransform& PanelCard(const UiBuilder& ui, engine::RectTransform& panel) {
  // The dim layer is created before the card so that it lies behind it. It keeps its pointer
  // target, unlike the decorative images, which is what stops clicks from reaching the screen
  // below.
  const UiBuilder inside = ui.Under(panel.transform());
  // Far larger than the 1080 x 1920 reference, so the layer still reaches the edges when the
  // window has another shape.
  inside.Image("Dim", {{0.5f, 0.5f}, {}, {4000.0f, 4000.0f}},
               {.shape = std::nullopt, .colour = kDim});
  engine::Image& card = inside.Image(
      "Card", {{0.5f, 0.5f}, {}, kCard},
      {.shape = Shape::RoundedPanel, .colour = kPanelViolet, .type = engine::Image::Type::Sliced});
  // On the card rather than the panel, so the pop leaves the dim layer alone.
  card.gameObject().AddComponent<PopOnShow>();
  return *card.rectTransform();
}

// A panel that pops in when shown.
engine::RectTransform& Panel(const UiBuilder& ui, std::string name) {
  engine::RectTransform& panel = ui.Stretched(std::move(name));
  panel.gameObject().SetActive(false);
  return panel;
}

void BuildBalancePanel(const UiBuilder& ui, EX_CurrencyManager& currency) {
  // The slot fixes the corner and the visible panel is centred inside it, so the panel can be
  // moved relative to the slot without knowing the corner. The place refers to the centre, hence
  // the half size: x = -32 - 160 = -192 and y = -40 - 48 = -88 from the top-right corner.
  engine::RectTransform& slot = ui.Element(
      "BalanceSlot", {{1.0f, 1.0f}, -kBalanceMargin - kBalanceSize * 0.5f, kBalanceSize});
  engine::Image& panel = ui.Under(slot.transform())
                             .Image("BalancePanel", {.size = kBalanceSize},
                                    {.shape = Shape::RoundedPanel,
                                     .colour = {0.1f, 0.05f, 0.2f, 0.55f},
                                     .type = engine::Image::Type::Sliced,
                                     .raycastTarget = false});
  const UiBuilder inside = ui.Under(panel.transform());
  inside.Image("Coin", {{0.0f, 0.5f}, {kCoinSize * 0.5f + 14.0f, 0.0f}, glm::vec2(kCoinSize)},
               {.shape = Shape::Coin, .raycastTarget = false});
  // The coin covers 14 to 82 from the panel's left edge, so the text starts 14 units after it at
  // 68 + 28 = 96. Its width is what remains less a right margin of 16: 320 - 96 - 16 = 208. The
  // pivot on the left edge makes textLeft the text's start, not its middle.
  const float textLeft = kCoinSize + 28.0f;
  engine::TextLabel& money = inside.Text(
      "MoneyText",
      {{0.0f, 0.5f}, {textLeft, 0.0f}, {kBalanceSize.x - textLeft - 16.0f, 80.0f}, {0.0f, 0.5f}},
      "0",
      {.fontSize = kMoneyFontSize,
       .colour = kCoinGold,
       .horizontal = engine::HorizontalAlignment::Left});
  money.SetShadow(kShadow, {0, -4});
  // Long amounts ("999.50K") shrink to fit rather than run off the panel.
  money.SetWordWrap(false);
  // The font may shrink from 58 down to 29, half its normal size; wrapping has to be off, or a
  // long amount could break into a second line instead.
  money.SetEnableAutoSizing(true);
  money.SetFontSizeMin(kMoneyFontSize * 0.5f);
  money.SetFontSizeMax(kMoneyFontSize);
  currency.MoneyText = money;
}

// A switch: one button whose two looks (off, on) lie on top of each other.
std::array<engine::Ref<engine::GameObject>, 2> Switch(const UiBuilder& ui, std::string name,
                                                      glm::vec2 anchor, glm::vec2 at,
                                                      std::string_view label,
                                                      std::function<void()> flip) {
  // The button itself is fully transparent and has no caption; it only takes the clicks. The
  // visible looks are not pointer targets, so they don't come between the pointer and the button.
  engine::Button& button =
      ui.Button(std::move(name), {anchor, at, kSwitchSize}, {}, {.colour = glm::vec4(0.0f)});
  button.onClick.AddListener(std::move(flip));
  const UiBuilder inside = ui.Under(button.transform());
  std::array<engine::Ref<engine::GameObject>, 2> looks;
  // The index is the state: looks[0] is OFF and looks[1] is ON, an order the screen manager's
  // arrays receive unchanged. Both looks are left active here, so the switch reads correctly only
  // once one of them has been hidden.
  for (int on = 0; on < 2; ++on) {
    engine::Image& look = inside.Image(on ? "On" : "Off", {.size = kSwitchSize},
                                       {.shape = Shape::Button,
                                        .colour = on ? kTakeGreen : kSwitchOff,
                                        .type = engine::Image::Type::Sliced,
                                        .raycastTarget = false});
    ui.Under(look.transform())
        .Caption(std::string(label) + (on ? " ON" : " OFF"), {.fontSize = 36.0f});
    looks[static_cast<std::size_t>(on)] = look.gameObject();
  }
  return looks;
}

// The start screen is the play control: a tap anywhere but on a switch, or the gamepad's start
// button, starts the run, and the whole screen goes.
void BuildStartScreen(const UiBuilder& ui, EX_UIManager& screens, EX_IncrementalManager& shop,
                      EX_GameManager& game) {
  engine::RectTransform& start = ui.Stretched("StartScreen");
  const UiBuilder on(start.transform());
  // The tap area covers the screen and is made first, so that the switches and shop cards made
  // after it lie on top and get their own clicks.
  engine::Button& tap = on.TapArea();
  // The screens change before the run starts. The game manager is looked up at the tap rather than
  // captured, and without one only the screens change.
  tap.onClick.AddListener([&screens] {
    screens.PlayButton();
    if (EX_GameManager* manager = EX_GameManager::Instance()) manager->StartGame();
  });
  start.gameObject().AddComponent<GamepadPlay>().playControl = tap;
  engine::Image& hint = on.Image("PlayHint", kPlayHintPortrait,
                                 {.shape = Shape::Button,
                                  .colour = kPlayOrange,
                                  .type = engine::Image::Type::Sliced,
                                  .raycastTarget = false});
  on.Under(hint.transform()).Caption("TAP TO PLAY", {.fontSize = 72.0f});
  // The clear tap area shows itself, pressed or chosen by a gamepad, through the hint.
  tap.SetTargetGraphic(&hint);
  tap.firstChoice = true;
  // Yoyo plays the growth back, so a full pulse takes 2 * 0.7 = 1.4 seconds and returns to scale 1
  // without a jump. The tween is tied to the hint so that it ends with it.
  engine::Tweens::Scale(hint.transform(), kHintPulseScale, kHintPulseSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine)
      .SetTarget(hint);
  Oriented(*hint.rectTransform(), kPlayHintPortrait, kPlayHintLandscape);
  // The reference is to the whole start screen, not to the tap area, so hiding it takes the title,
  // the switches and the shop along.
  screens.playButton = start.gameObject();

  engine::TextLabel& title =
      Heading(on, "Title", kTitlePortrait, "LEVEL 1", kTitleSize, glm::vec4(1.0f));
  Oriented(*title.rectTransform(), kTitlePortrait, kTitleLandscape);
  // The in-play label is in this list too, so one pass over it keeps both level texts the same.
  screens.levelTxts.emplace_back(title);
  engine::TextLabel& name =
      on.Text("Subtitle", kSubtitlePortrait, "SNAKELOCKS", {.fontSize = 50.0f});
  Oriented(*name.rectTransform(), kSubtitlePortrait, kSubtitleLandscape);
  // The switches in the bottom corners, clear of the title, the gorgon and the play hint.
  screens.SoundButtonUIs = Switch(on, "SoundButton", {0.0f, 0.0f}, {190, 80}, "SOUND",
                                  [&screens] { screens.SoundButton(); });
  screens.HapticButtonUIs = Switch(on, "HapticButton", {1.0f, 0.0f}, {-190, 80}, "VIBRATION",
                                   [&screens] { screens.HapticButton(); });
  // The upgrade shop's cards: over the play hint in portrait, at the top right in a
  // landscape window, clear of the gorgon. The cards slide within the placed panel, so the
  // slide ends where the orientation puts the panel.
  engine::RectTransform& upgrades = on.Element("UpgradePanel", kShopPortrait);
  // Set up by hand because Oriented passes on places only, while this panel also shrinks in
  // landscape.
  auto& shopPlace = upgrades.gameObject().AddComponent<engine::OrientationPlace>();
  shopPlace.portrait = kShopPortrait;
  shopPlace.landscape = kShopLandscape;
  shopPlace.landscapeScale = kShopLandscapeScale;
  engine::RectTransform& cards =
      UiBuilder(upgrades.transform()).Element("Cards", {{0.5f, 0.5f}, {}, kShopPortrait.size});
  // The shop gets the inner element, not the placed panel: a slide that moved the panel itself
  // would compete with OrientationPlace for the same position.
  shop.IncrementalButtons = cards.transform();
  const ShopButtons::DressEvolveBar dressBar = ShopButtons::Build(cards, shop);
  game.IncrementalDressEvolveBackground = dressBar.background;
  game.IncrementalDressEvolveFillbar = dressBar.fill;
}

// The level's label and a bar of the way to the finish line at the top, the stages and the
// dress bar under them, packed tight so that the gates ahead stay in sight.
void BuildPlayScreen(const UiBuilder& ui, EX_UIManager& screens, EX_GameManager& game) {
  engine::RectTransform& play = ui.Stretched("PlayUi");
  const UiBuilder on(play.transform());
  screens.levelTxts.emplace_back(Heading(on, "LevelLabel", {{0.5f, 1.0f}, {0, -170}, {600, 90}},
                                         "LEVEL 1", 64.0f, glm::vec4(1.0f)));
  // The rows fit with little to spare: the label ends 215 below the top edge, this bar covers 222
  // to 258 and the stage row starts at 265. Making one taller means moving those below it.
  engine::Image& track = on.Image("Progress", {{0.5f, 1.0f}, {0, -240}, {640, 36}},
                                  {.shape = Shape::Button,
                                   .colour = kTrack,
                                   .type = engine::Image::Type::Sliced,
                                   .raycastTarget = false});
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  // The inset of 6 on each side leaves a rim of the track visible: the fill has 628 x 24 of the
  // 640 x 36 to grow in.
  engine::RectTransform& fillArea = on.Under(track.transform()).Stretched("FillArea", {6, 6, 6, 6});
  engine::RectTransform& fill = on.Under(fillArea.transform()).Stretched("Fill");
  UiBuilder::Image(fill, {.shape = Shape::Button,
                          .colour = kPlayOrange,
                          .type = engine::Image::Type::Sliced,
                          .raycastTarget = false});
  slider.SetFillRect(&fill);
  // The slider is a display only: the player can't drag it, and its value comes from the screen
  // manager.
  slider.SetInteractable(false);
  slider.SetValue(0.0f);
  screens.progressionSlider = slider;
  // Left empty here: the row is only a place for the stage indicator, which a level of a single
  // stage doesn't get.
  screens.stageRow = on.Element("StageRow", {{0.5f, 1.0f}, {0, -310}, {640, 90}});
  DressBar::Build(on, game);
  screens.playUi = play.gameObject();
  // Hidden until the play control shows it; the reference stored above is how the screen manager
  // reaches it while it is inactive.
  play.gameObject().SetActive(false);
}

// Coloured scraps falling over the screen, each at its own pace, for ever once shown.
engine::RectTransform& BuildConfetti(const UiBuilder& ui) {
  engine::RectTransform& confetti = ui.Stretched("Confetti");
  const UiBuilder on(confetti.transform());
  for (int i = 0; i < kConfettiPieces; ++i) {
    // Measured from the middle of the top edge: anywhere across the 1080 reference width and 0 to
    // 400 above the screen, so the pieces come into view at different moments.
    const glm::vec2 at{engine::Random::Range(-540.0f, 540.0f), engine::Random::Range(0.0f, 400.0f)};
    engine::Image& piece =
        on.Image("Piece", {{0.5f, 1.0f}, at, {28.0f, 16.0f}},
                 {.shape = std::nullopt,
                  .colour = kConfettiColours[static_cast<std::size_t>(i) % kConfettiColours.size()],
                  .raycastTarget = false});
    piece.transform().SetLocalEulerAngles({0.0f, 0.0f, engine::Random::Range(0.0f, 180.0f)});
    const float seconds = engine::Random::Range(1.8f, 3.2f);
    // The end is worked out from the local position read back, because the place above counts from
    // the top edge while the tween moves local coordinates. A fall of 2400 clears the 1920
    // reference height even from the highest start: 400 above ends 2000 below the top edge. The
    // jump back to the start therefore happens out of sight. Start, tilt and speed are drawn once,
    // so a piece repeats the same fall in each loop.
    engine::Tweens::LocalMoveY(piece.transform(), piece.transform().localPosition().y - 2400.0f,
                               seconds)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetEase(engine::Ease::Linear)
        .SetTarget(piece);
  }
  confetti.gameObject().SetActive(false);
  return confetti;
}

void BuildLevelCompletePanel(const UiBuilder& ui, EX_UIManager& screens) {
  engine::RectTransform& panel = Panel(ui, "LevelCompletePanel");
  // Built before the card, so the scraps fall behind the dim layer and the card. It is inactive on
  // its own account as well as through its parent, so showing the panel alone doesn't start it:
  // both have to be active.
  screens.confetti = BuildConfetti(ui.Under(panel.transform())).gameObject();
  engine::RectTransform& card = PanelCard(ui, panel);
  const UiBuilder on(card.transform());
  Heading(on, "Title", {{0.5f, 1.0f}, {0, -130}, {820, 130}}, "LEVEL COMPLETE", kHeadingSize,
          kCoinGold);
  on.Image("Coin", {{0.5f, 0.5f}, {-190, 90}, {120, 120}},
           {.shape = Shape::Coin, .raycastTarget = false});
  screens.levelCollectedMoneyText =
      Heading(on, "Money", {{0.5f, 0.5f}, {60, 90}, {380, 140}, {0.5f, 0.5f}}, "0", 110.0f,
              glm::vec4(1.0f));
  // The upgrades offered before the next level slide in here.
  screens.Incrementals =
      on.Element("Incrementals", {{0.5f, 0.5f}, {0, -60}, {760, 120}}).transform();
  // CLAIM and NEXT LEVEL share one spot and both start hidden, as they are successive steps: the
  // first calls ShowReward, the second NextLevelButton. Shown together, NEXT LEVEL would cover
  // CLAIM, being made later.
  engine::Button& claim = BigButton(on, "Continue", {0, -260}, "CLAIM", kTakeGreen);
  claim.onClick.AddListener([&screens] { screens.ShowReward(); });
  claim.gameObject().SetActive(false);
  screens.cntIncButton = claim.gameObject();
  // Takes the same place as the upgrades' row, 60 below the card's centre, so the two are not
  // meant to be visible at once.
  engine::TextLabel& reward =
      Heading(on, "Reward", {{0.5f, 0.5f}, {0, -60}, {760, 100}}, "COLLECTED!", 72.0f, kTakeGreen);
  reward.gameObject().SetActive(false);
  screens.reward = reward.gameObject();
  engine::Button& next = BigButton(on, "NextLevel", {0, -260}, "NEXT LEVEL", kPlayOrange);
  next.onClick.AddListener([&screens] { screens.NextLevelButton(); });
  next.gameObject().SetActive(false);
  screens.nextLevelButton = next.gameObject();
  screens.levelCompletePanel = panel.gameObject();
}

void BuildGameOverPanel(const UiBuilder& ui, EX_UIManager& screens) {
  engine::RectTransform& panel = Panel(ui, "GameOverPanel");
  const UiBuilder on(PanelCard(ui, panel).transform());
  Heading(on, "Title", {{0.5f, 1.0f}, {0, -170}, {820, 130}}, "LEVEL FAILED", kHeadingSize,
          kFailRed);
  on.Text("Hint", {{0.5f, 0.5f}, {0, 40}, {760, 120}}, "Shoot the walls and pick better gates!",
          {.fontSize = 46.0f});
  // The listener goes straight on the returned button, as no manager needs a reference to it: it
  // shows and hides with its panel.
  BigButton(on, "Replay", {0, -230}, "TRY AGAIN", kPlayOrange).onClick.AddListener([&screens] {
    screens.ReplayButton();
  });
  screens.gameOverPanel = panel.gameObject();
}

void BuildRevivePanel(const UiBuilder& ui, EX_UIManager& screens) {
  engine::RectTransform& panel = Panel(ui, "RevivePanel");
  const UiBuilder on(PanelCard(ui, panel).transform());
  Heading(on, "Title", {{0.5f, 1.0f}, {0, -130}, {820, 130}}, "REVIVE?", kHeadingSize,
          glm::vec4(1.0f));
  on.Image("Ring", {{0.5f, 0.5f}, {0, 60}, {260, 260}},
           {.shape = Shape::Circle, .colour = kTrack, .raycastTarget = false});
  // Same place and size as the ring and made after it, so it hides the ring while full and
  // uncovers it as the fill drops.
  engine::Image& countdown = on.Image("Countdown", {{0.5f, 0.5f}, {0, 60}, {260, 260}},
                                      {.shape = Shape::Circle,
                                       .colour = kTakeGreen,
                                       .type = engine::Image::Type::Filled,
                                       .raycastTarget = false});
  // Makes the fill amount sweep around the centre like a clock hand; the screen manager receives
  // the image as its fillbar.
  countdown.SetFillMethod(engine::Image::FillMethod::Radial360);
  screens.fillbar = countdown;
  BigButton(on, "Revive", {0, -200}, "REVIVE", kTakeGreen).onClick.AddListener([&screens] {
    screens.ReviveButton();
  });
  // Smaller and grey, so that it stands back behind REVIVE. The two are close: REVIVE ends at -285
  // and this one starts at -295.
  on.Button("Skip", {{0.5f, 0.5f}, {0, -340}, {360, 90}}, "NO THANKS",
            {.colour = kSwitchOff, .caption = {.fontSize = 44.0f}})
      .onClick.AddListener([&screens] { screens.SkipButton(); });
  screens.revivePanel = panel.gameObject();
}

}  // namespace

void GameScreens::Build(engine::Scene& scene, EX_UIManager& screens, EX_CurrencyManager& currency,
                        EX_IncrementalManager& shop) {
  // Made with the scene's managers, before the screens.
  EX_GameManager& game = *EX_GameManager::Instance();
  engine::Canvas& canvas = UiBuilder(scene).Canvas("GameCanvas");
  game.canvas = canvas.rectTransform();
  // Has to come before SetIcons below, which picks its icons from these pictures.
  game.dressEvolveSprites = DressIcons::Pictures();
  const UiBuilder ui(canvas.transform());
  // The in-play screen comes first, so the start screen lies over it and its label is the first
  // this function adds to levelTxts. It also creates the dress bar, which SetIcons needs.
  BuildPlayScreen(ui, screens, game);
  BuildStartScreen(ui, screens, shop, game);
  // The first dress and its successor until the shop loads the dress bar.
  game.SetIcons();
  // Over both screens, so it can slide in on the level-complete panel too.
  BuildBalancePanel(ui, currency);
  BuildLevelCompletePanel(ui, screens);
  BuildGameOverPanel(ui, screens);
  BuildRevivePanel(ui, screens);
  // These two are added last, when the controls of all the screens and panels are in place under
  // the canvas.
  canvas.gameObject().AddComponent<ControlNavigation>();
  SelectionGlow::AddTo(canvas.transform());
}

}  // namespace game
