/*
 * Builds a hidden strip with a self-sizing label, then polls the asset reloader once a frame and
 * copies its error across when the error's version number changes. Build hands the component its
 * three references, and without them LateUpdate does nothing and shown() is false. The strip's
 * active flag is the only record of whether an error is on show.
 */
#include "game/ui/AssetErrorBanner.h"

#include "engine/core/AssetReloader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

using engine::UiBuilder;

constexpr glm::vec4 kStripColour{0.78f, 0.08f, 0.1f, 0.94f};
// Along the top of the portrait canvas, inside its edges; canvas units.
constexpr engine::UiPlace kStrip{{0.5f, 1.0f}, {0.0f, -24.0f}, {1040.0f, 220.0f}, {0.5f, 1.0f}};
constexpr engine::UiInsets kTextInsets{24.0f, 16.0f, 24.0f, 16.0f};
// A long path and problem shrink to fit the strip, down to what still reads.
constexpr float kLargestFont = 34.0f;
constexpr float kSmallestFont = 16.0f;

}  // namespace

AssetErrorBanner& AssetErrorBanner::Build(engine::Scene& scene, engine::AssetReloader& reloader) {
  engine::Canvas& canvas = UiBuilder(scene).Canvas("AssetErrorCanvas");
  const UiBuilder ui(canvas.transform());
  engine::Image& strip = ui.Image("AssetError", kStrip,
                                  {.shape = engine::SpriteFactory::Shape::RoundedPanel,
                                   .colour = kStripColour,
                                   .type = engine::Image::Type::Sliced,
                                   .raycastTarget = false});
  engine::TextLabel& label =
      UiBuilder::Text(ui.Under(strip.transform()).Stretched("Message", kTextInsets), "",
                      {.fontSize = kLargestFont,
                       .fontStyle = engine::FontStyle::Bold,
                       .horizontal = engine::HorizontalAlignment::Left});
  label.SetWordWrap(true);
  label.SetFontSizeMin(kSmallestFont);
  label.SetFontSizeMax(kLargestFont);
  label.SetEnableAutoSizing(true);
  // Only the strip is switched off; the component goes on the canvas object, which stays active,
  // so LateUpdate can bring the strip back.
  strip.gameObject().SetActive(false);

  auto& banner = canvas.gameObject().AddComponent<AssetErrorBanner>();
  banner.m_reloader = reloader;
  banner.m_strip = strip.gameObject();
  banner.m_label = label;
  return banner;
}

std::string_view AssetErrorBanner::text() const {
  return shown() ? std::string_view(m_label->text()) : std::string_view();
}

bool AssetErrorBanner::shown() const {
  return m_strip && m_label && m_strip->activeSelf();
}

void AssetErrorBanner::LateUpdate() {
  // Comparing versions spares the label a new text every frame. m_shownVersion starts at -1, so a
  // first version of 0 already counts as a change and is copied once.
  if (!m_reloader || !m_strip || !m_label || m_reloader->errorVersion() == m_shownVersion) return;
  m_shownVersion = m_reloader->errorVersion();
  m_label->SetText(m_reloader->error());
  // An empty error is the sign to hide: the version still moves on, the label is emptied and the
  // strip goes.
  m_strip->SetActive(!m_reloader->error().empty());
}

}  // namespace game
