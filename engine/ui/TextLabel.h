#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text in the element's rectangle: UTF-8, one colour, a size or the largest size that fits
// (capped), aligned both ways, wrapped at spaces, with an optional outline or shadow so it reads
// over the track. On a screen canvas sizes are canvas units; in the world (no screen canvas
// above it: damage labels, wall labels) they are world units. Lays out again only when the text,
// a setting, the rectangle or the screen scale changes; fades (alpha) only repaint. Draws nothing
// when no font file was found (logged once by the UI system).
class TextLabel final : public Graphic {
 public:
  enum class Effect : std::uint8_t { None, Outline, Shadow };

  TextLabel() = default;

  const std::string& text() const { return m_text; }
  // Lays out again only when the text differs.
  void SetText(std::string_view text);
  // The size (one em) used while automatic sizing is off; negative counts as 0. Default 36.
  float fontSize() const { return m_fontSize; }
  void SetFontSize(float size);
  // Picks the largest size in [fontSizeMin, fontSizeMax] at which the text fits the rectangle.
  bool enableAutoSizing() const { return m_autoSize; }
  void SetEnableAutoSizing(bool enable);
  float fontSizeMin() const { return m_fontSizeMin; }
  void SetFontSizeMin(float size);
  // The cap of automatic sizing (default 72).
  float fontSizeMax() const { return m_fontSizeMax; }
  void SetFontSizeMax(float size);
  // The size the text was last laid out at (after automatic sizing), in the label's units.
  float renderedFontSize() const { return m_renderedFontSize; }

  HorizontalAlignment horizontalAlignment() const { return m_horizontal; }
  void SetHorizontalAlignment(HorizontalAlignment alignment);
  VerticalAlignment verticalAlignment() const { return m_vertical; }
  void SetVerticalAlignment(VerticalAlignment alignment);
  // Breaks lines at spaces to keep within the rectangle's width (default on); '\n' always breaks.
  bool wordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool wrap);
  FontStyle fontStyle() const { return m_fontStyle; }
  void SetFontStyle(FontStyle style);

  Effect effect() const { return m_effect; }
  // Straight colour of the outline or shadow; its alpha is multiplied by the text's.
  const glm::vec4& effectColour() const { return m_effectColour; }
  // Shadow: its offset; outline: its width on both axes. The label's units.
  glm::vec2 effectDistance() const { return m_effectDistance; }
  // A ring of copies width units around each character, drawn beneath the text.
  void SetOutline(const glm::vec4& colour, float width);
  // One copy offset beneath the text (y up: (2, -2) falls to the bottom right).
  void SetShadow(const glm::vec4& colour, glm::vec2 offset);
  void ClearEffect();

 protected:
  void OnAttached() override;
  void BuildMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) override;
  bool MeshOutdated() const override;
  const Texture* texture() const override;
  bool alphaOnlyTexture() const override { return true; }
  glm::vec4 meshEffectColour() const override { return m_effectColour; }

 private:
  void Layout(UiMesh& mesh, Font& font, const UiRect& rect, float pixelsPerUnit);
  // The text itself and its effect's copies beneath it.
  std::size_t CopiesOfEachCharacter() const;
  // Mesh room for a first text of the layout's first room, with the effect's copies.
  void ReserveFirstMesh();
  void AddCharacters(UiMesh& mesh, Font& font, float pixelsPerEm, glm::vec2 offset,
                     bool effect) const;

  std::string m_text;
  TextLayout m_layout;
  Font* m_font = nullptr;  // of the last layout; owned by the UI system
  std::uint32_t m_fontGeneration = 0;
  float m_fontSize = 36.0f;
  float m_fontSizeMin = 18.0f;
  float m_fontSizeMax = 72.0f;
  float m_renderedFontSize = 36.0f;
  glm::vec4 m_effectColour{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec2 m_effectDistance{0.0f};
  HorizontalAlignment m_horizontal = HorizontalAlignment::Center;
  VerticalAlignment m_vertical = VerticalAlignment::Middle;
  FontStyle m_fontStyle = FontStyle::Regular;
  Effect m_effect = Effect::None;
  bool m_autoSize = false;
  bool m_wordWrap = true;
  bool m_textChanged = true;
};

}  // namespace engine
