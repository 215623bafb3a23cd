#include "game/ui/DressBar.h"

#include <optional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientationPlace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"

namespace game {

namespace {

using engine::UiBuilder;
using Shape = engine::SpriteFactory::Shape;

constexpr glm::vec4 kTrack{0.1f, 0.05f, 0.2f, 0.55f};
constexpr glm::vec4 kFill{1.0f, 0.42f, 0.75f, 1.0f};
constexpr glm::vec4 kShadow{0.2f, 0.05f, 0.35f, 0.6f};

// The bar's frame: the current badge's centre, the next one's and the track between them,
// from the bar's centre. The track runs a little under both badges, so its fill starts at the
// current badge's edge and ends at the next one's.
constexpr glm::vec2 kBarSize{720.0f, 136.0f};
constexpr float kCurrentBadge = 136.0f;
constexpr float kNextBadge = 104.0f;
constexpr float kCurrentX = (kCurrentBadge - kBarSize.x) * 0.5f;
constexpr float kNextX = (kBarSize.x - kNextBadge) * 0.5f;
constexpr float kTrackLeft = kCurrentX + kCurrentBadge * 0.44f;
constexpr float kTrackRight = kNextX - kNextBadge * 0.44f;
constexpr float kTrackHeight = 48.0f;
constexpr float kFillInset = 7.0f;
constexpr float kLabelSize = 40.0f;
constexpr float kLabelWidth = 160.0f;
constexpr float kLabelY = -52.0f;

// Under the stages in portrait; in a landscape window in the top left corner, where the sky
// is empty.
constexpr engine::UiPlace kPortrait{{0.5f, 1.0f}, {0.0f, -405.0f}, kBarSize};
// A little smaller than laid out, as wide as the progress above it in portrait.
constexpr float kScale = 0.9f;
constexpr glm::vec2 kCornerMargin{40.0f, 40.0f};
constexpr engine::UiPlace kLandscape{
    {0.0f, 1.0f}, glm::vec2(1.0f, -1.0f) * (kCornerMargin + kBarSize * 0.5f * kScale), kBarSize};

engine::UiPlace Track(float inset) {
  return {.position = {(kTrackLeft + kTrackRight) * 0.5f, 0.0f},
          .size = {kTrackRight - kTrackLeft - 2.0f * inset, kTrackHeight - 2.0f * inset}};
}

engine::Image& Badge(const UiBuilder& bar, std::string name, float x, float size) {
  return bar.Image(std::move(name), {.position = {x, 0.0f}, .size = glm::vec2(size)},
                   {.shape = std::nullopt, .raycastTarget = false});
}

// A threshold under one end of the track, reading away from the middle.
engine::TextLabel& Threshold(const UiBuilder& bar, std::string name, float edge, bool left) {
  const float x = left ? edge : edge - kLabelWidth;
  engine::TextLabel& label = bar.Text(
      std::move(name),
      {.position = {x, kLabelY}, .size = {kLabelWidth, kLabelSize * 1.3f}, .pivot = {0.0f, 0.5f}},
      "0",
      {.fontSize = kLabelSize,
       .horizontal =
           left ? engine::HorizontalAlignment::Left : engine::HorizontalAlignment::Right});
  label.SetShadow(kShadow, {0, -4});
  return label;
}

}  // namespace

void DressBar::Build(const UiBuilder& ui, EX_GameManager& game) {
  engine::RectTransform& bar = ui.Element("DressBar", kPortrait);
  auto& place = bar.gameObject().AddComponent<engine::OrientationPlace>();
  place.portrait = kPortrait;
  place.landscape = kLandscape;
  place.portraitScale = kScale;
  place.landscapeScale = kScale;
  const UiBuilder on = ui.Under(bar.transform());
  on.Image("Track", Track(0.0f),
           {.shape = Shape::RoundedPanel,
            .colour = kTrack,
            .type = engine::Image::Type::Sliced,
            .raycastTarget = false});
  engine::Image& fill = on.Image("DressFill", Track(kFillInset),
                                 {.shape = std::nullopt,
                                  .colour = kFill,
                                  .type = engine::Image::Type::Filled,
                                  .raycastTarget = false});
  fill.SetFillAmount(0.0f);
  game._DressEvolveFillbar = fill;
  game.currentEvolveXp = Threshold(on, "CurrentXp", kTrackLeft + kFillInset * 2.0f, true);
  game.nextEvolveXp = Threshold(on, "NextXp", kTrackRight - kFillInset * 2.0f, false);
  // The badges last, over the track's ends.
  game.nextDressImage = Badge(on, "NextDress", kNextX, kNextBadge);
  game.currentDressIcon = Badge(on, "CurrentDress", kCurrentX, kCurrentBadge);
}

}  // namespace game
