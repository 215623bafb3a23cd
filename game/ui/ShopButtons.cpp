/*
 * Builds one card per upgrade that has a button and stores the controls in that upgrade's record.
 * Build picks the records, works out a common card width and hands each place to BuildCard, which
 * makes the buy button with the face on it, then the refusing cover, then the free button. The
 * click listeners keep a reference to the shop, so it must outlive the buttons. The dress bar
 * travels back through the return values, since no record holds it.
 */
#include "game/ui/ShopButtons.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "game/economy/EX_IncrementalManager.h"

namespace game {

namespace {

using engine::UiBuilder;
using Shape = engine::SpriteFactory::Shape;

// The start screen's colours: a violet card, white type, gold money, green for a free gift.
constexpr glm::vec4 kCardViolet{0.36f, 0.2f, 0.62f, 1.0f};
constexpr glm::vec4 kOverlay{0.05f, 0.02f, 0.1f, 0.4f};
constexpr glm::vec4 kFreeGreen{0.3f, 0.8f, 0.38f, 1.0f};
constexpr glm::vec4 kLevelTint{1.0f, 0.9f, 0.6f, 1.0f};

constexpr float kTitleSize = 34.0f;
constexpr float kLevelSize = 30.0f;
constexpr float kCostSize = 42.0f;
constexpr float kDetailSize = 26.0f;
constexpr float kCoinSize = 44.0f;
constexpr float kPipSize = 16.0f;
constexpr float kPipGap = 6.0f;
constexpr glm::vec2 kFreeSize{110.0f, 50.0f};
// The "Dress" card's row of pips and picture of the next dress, under the level.
constexpr float kDressRowY = -126.0f;
constexpr float kDressPicture = 58.0f;
constexpr float kPipsToPicture = 12.0f;
constexpr glm::vec4 kDressPictureDimmed{0.35f, 0.32f, 0.42f, 0.9f};

// A text on a strip of the card: across its width, y from the card's top (negative) or bottom.
engine::TextLabel& Strip(const UiBuilder& card, std::string name, float anchorY, float y,
                         float width, float fontSize, std::string_view text = {}) {
  return card.Text(std::move(name), {{0.5f, anchorY}, {0.0f, y}, {width, fontSize * 1.3f}}, text,
                   {.fontSize = fontSize});
}

// The price with a coin before it, along the card's bottom.
void BuildPrice(const UiBuilder& card, Incremental& record, float width) {
  // Coin and price keep 11 units apart at whatever width: on a card 300 wide the coin spans -128
  // to -84 and the price box -73 to 117.
  card.Image("Coin", {{0.5f, 0.0f}, {-width * 0.5f + kCoinSize, 36.0f}, glm::vec2(kCoinSize)},
             {.shape = Shape::Coin, .raycastTarget = false});
  engine::TextLabel& cost =
      card.Text("Cost", {{0.5f, 0.0f}, {kCoinSize * 0.5f, 36.0f}, {width - 2.5f * kCoinSize, 56}},
                "0", {.fontSize = kCostSize});
  // With wrapping off, a long price shrinks on its one line, from 42 down to 21, instead of
  // breaking in two.
  cost.SetWordWrap(false);
  cost.SetEnableAutoSizing(true);
  cost.SetFontSizeMin(kCostSize * 0.5f);
  cost.SetFontSizeMax(kCostSize);
  record.CostText = cost;
}

// "Hair": the strand damage now, and after its next evolution.
void BuildDamage(const UiBuilder& card, Incremental& hair, float width) {
  hair.currentDamageText =
      card.Text("CurrentDamage",
                {{0.5f, 1.0f}, {-width * 0.2f, -118.0f}, {width * 0.35f, kDetailSize * 1.3f}},
                "1.0", {.fontSize = kDetailSize});
  card.Image("Arrow", {{0.5f, 1.0f}, {0.0f, -118.0f}, glm::vec2(kDetailSize)},
             {.shape = Shape::Arrow, .raycastTarget = false});
  hair.nextDamageText = card.Text(
      "NextDamage", {{0.5f, 1.0f}, {width * 0.2f, -118.0f}, {width * 0.35f, kDetailSize * 1.3f}},
      "1.5", {.fontSize = kDetailSize});
}

// "Dress": a row of pips, one per purchase of an evolution, and after it the next dress
// filling up as the purchases pour experience into the dress bar.
ShopButtons::DressEvolveBar BuildDressProgress(const UiBuilder& card, Incremental& dress,
                                               float width) {
  // At least one pip, which also keeps the division below valid when evolveRate is zero.
  const int count = std::max(dress.evolveRate, 1);
  const float room = std::max(width - kDressPicture - kPipsToPicture - 2.0f * kPipGap, 0.0f);
  // Pips stand 22 apart until the row runs out of room, then close up. A card 300 wide has room
  // for 218: 5 pips take 110, while 20 pips get a step of 10.9.
  const float step = std::min(kPipSize + kPipGap, room / static_cast<float>(count));
  const float pipsWidth = step * static_cast<float>(count);
  // Pips, gap and picture are centred as one group. With 5 pips it is 180 wide, so the pips span
  // -90 to 20 and the picture 32 to 90.
  const float rowLeft = -(pipsWidth + kPipsToPicture + kDressPicture) * 0.5f;
  engine::RectTransform& row = card.Element(
      "Pips", {{0.5f, 1.0f}, {rowLeft + pipsWidth * 0.5f, kDressRowY}, {pipsWidth, kPipSize}});
  const UiBuilder pips = card.Under(row.transform());
  for (int i = 0; i < count; ++i) {
    // A squeezed pip is 2 units smaller than its step, so neighbours never touch: a step of 10.9
    // gives pips of 8.9.
    pips.Image("Pip",
               {{0.0f, 0.5f},
                {step * (static_cast<float>(i) + 0.5f), 0.0f},
                glm::vec2(std::min(kPipSize, step - 2.0f))},
               {.shape = Shape::Circle,
                .colour = EX_IncrementalManager::kPipUnlit,
                .raycastTarget = false});
  }
  // The row holds nothing but pips, made from left to right, so its child order is their order on
  // screen.
  dress.evolveProgress = row.transform();
  const engine::UiPlace picture{
      {0.5f, 1.0f}, {-rowLeft - kDressPicture * 0.5f, kDressRowY}, glm::vec2(kDressPicture)};
  engine::Image& background =
      card.Image("NextDressBackground", picture,
                 {.shape = std::nullopt, .colour = kDressPictureDimmed, .raycastTarget = false});
  // Shares the background's place and is made after it, so the filled part covers the dimmed
  // picture.
  engine::Image& fill = card.Image(
      "NextDressFill", picture,
      {.shape = std::nullopt, .type = engine::Image::Type::Filled, .raycastTarget = false});
  fill.SetFillAmount(0.0f);
  return {background, fill};
}

// The card of one upgrade; the "Dress" card's bar is handed back.
ShopButtons::DressEvolveBar BuildCard(const UiBuilder& panel, EX_IncrementalManager& shop,
                                      Incremental& record, const engine::UiPlace& place) {
  // The card is the visual a purchase pulses; the buy button fills it.
  engine::RectTransform& card = panel.Element(record.ID, place);
  const UiBuilder on = panel.Under(card.transform());
  // The listeners capture this copy, so they don't depend on the record staying where it is.
  const std::string id = record.ID;
  engine::Button& buy =
      on.Button("Buy", {.size = place.size}, {}, {.shape = Shape::Button, .colour = kCardViolet});
  buy.onClick.AddListener([&shop, id] { shop.BuyIncremental(id); });
  record.EnabledBtn = buy.gameObject();
  // The face hangs under the buy button, while the cover and the free button are its siblings
  // under the card, so each of the three can be switched by itself.
  const UiBuilder face = on.Under(buy.transform());
  const float width = place.size.x;
  Strip(face, "Title", 1.0f, -34.0f, width - 16.0f, kTitleSize, ShopButtons::Title(id));
  engine::TextLabel& level = Strip(face, "Level", 1.0f, -76.0f, width, kLevelSize, "Lv 1");
  level.SetColour(kLevelTint);
  record.LevelText = level;
  if (id == EX_IncrementalManager::kHair) BuildDamage(face, record, width);
  // Stays null for other upgrades, which is how Build tells the "Dress" card's bar from the rest.
  ShopButtons::DressEvolveBar dressBar;
  if (id == EX_IncrementalManager::kDress) dressBar = BuildDressProgress(face, record, width);
  BuildPrice(face, record, width);

  // Made after the face, so it lies over it and takes its presses.
  engine::Button& refused =
      on.Button("Disabled", {.size = place.size}, {}, {.shape = Shape::Button, .colour = kOverlay});
  refused.onClick.AddListener([&shop] { shop.DisabledHaptic(); });
  refused.gameObject().SetActive(false);
  record.DisableBtn = refused.gameObject();
  // Made after the cover, so it can still be pressed while the cover is shown. Its centre lies 44
  // left of the card's top right corner, so it sticks out 11 to the right and 25 above.
  engine::Button& free = on.Button("Free", {{1.0f, 1.0f}, {-kFreeSize.x * 0.4f, 0.0f}, kFreeSize},
                                   "FREE", {.colour = kFreeGreen, .caption = {.fontSize = 30.0f}});
  free.onClick.AddListener([&shop, id] { shop.BuyIncrementalRW(id); });
  free.gameObject().SetActive(false);
  record.RwBtn = free.gameObject();
  return dressBar;
}

}  // namespace

std::string ShopButtons::Title(std::string_view id) {
  std::string title;
  for (const char c : id) {
    // The character functions are undefined for negative values, which a plain char can hold.
    const auto letter = static_cast<unsigned char>(c);
    // The first letter gets no space before it. Capitals in a row are split too, so "HP" becomes
    // "H P".
    if (std::isupper(letter) && !title.empty()) title += ' ';
    title += static_cast<char>(std::toupper(letter));
  }
  return title;
}

ShopButtons::DressEvolveBar ShopButtons::Build(engine::RectTransform& panel,
                                               EX_IncrementalManager& shop) {
  // Points into the shop's own list, so BuildCard writes to the real records. The list must not be
  // resized while these are in use.
  std::vector<Incremental*> shown;
  for (Incremental& record : shop.IncrementalList) {
    if (EX_IncrementalManager::HasButton(record.ID)) shown.push_back(&record);
  }
  DressEvolveBar dressBar;
  // Without cards there is no bar to return, and the width below would be divided by zero.
  if (shown.empty()) return dressBar;
  const glm::vec2 area = panel.sizeDelta();
  const auto count = static_cast<float>(shown.size());
  // Cards share the panel's width up to 1.2 times its height. In a 1000 x 300 panel three cards
  // are 320 wide; two would be 490 but are held to 360, which makes a row of 740 with centres at
  // -190 and 190.
  const float width = std::min((area.x - kGap * (count - 1.0f)) / count, area.y * kMaxAspect);
  const float rowWidth = width * count + kGap * (count - 1.0f);
  const UiBuilder ui(panel.transform());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const float x = -rowWidth * 0.5f + width * 0.5f + static_cast<float>(i) * (width + kGap);
    const DressEvolveBar bar =
        BuildCard(ui, shop, *shown[i], {{0.5f, 0.5f}, {x, 0.0f}, {width, area.y}});
    if (bar.fill) dressBar = bar;
  }
  return dressBar;
}

}  // namespace game
