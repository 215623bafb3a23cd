/*
 * Turns a text and its settings into quads that show glyphs from a font atlas. Setters store a
 * value and mark the mesh dirty; BuildMesh later fetches the font and runs Layout, which measures,
 * picks a size, places the characters and adds the quads. Glyphs may be rasterised on the way, so
 * a mesh is valid only for the atlas generation it was built with, which m_fontGeneration records
 * and MeshOutdated compares.
 */
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <array>

#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldPixelDensity.h"

namespace engine {
namespace {

// Written so that NaN, which fails the comparison, becomes 0 too.
float NonNegative(float size) {
  return size > 0.0f ? size : 0.0f;
}

// Where the copies of an outline sit around each character, as unit directions.
constexpr float kDiagonal = 0.70710678f;
constexpr std::array<glm::vec2, 8> kOutlineRing = {
    glm::vec2(1, 0),  glm::vec2(kDiagonal, kDiagonal),
    glm::vec2(0, 1),  glm::vec2(-kDiagonal, kDiagonal),
    glm::vec2(-1, 0), glm::vec2(-kDiagonal, -kDiagonal),
    glm::vec2(0, -1), glm::vec2(kDiagonal, -kDiagonal)};

}  // namespace

void TextLabel::SetText(std::string_view text) {
  if (text == m_text) return;
  m_text.assign(text);
  // Only a new text or font needs this flag: the layout's metrics are in em, so size, alignment
  // and wrapping reuse them.
  m_textChanged = true;
  SetMeshDirty();
}

void TextLabel::SetFontSize(float size) {
  m_fontSize = NonNegative(size);
  SetMeshDirty();
}

void TextLabel::SetEnableAutoSizing(bool enable) {
  m_autoSize = enable;
  SetMeshDirty();
}

void TextLabel::SetFontSizeMin(float size) {
  m_fontSizeMin = NonNegative(size);
  SetMeshDirty();
}

void TextLabel::SetFontSizeMax(float size) {
  m_fontSizeMax = NonNegative(size);
  SetMeshDirty();
}

void TextLabel::SetHorizontalAlignment(HorizontalAlignment alignment) {
  m_horizontal = alignment;
  SetMeshDirty();
}

void TextLabel::SetVerticalAlignment(VerticalAlignment alignment) {
  m_vertical = alignment;
  SetMeshDirty();
}

void TextLabel::SetWordWrap(bool wrap) {
  m_wordWrap = wrap;
  SetMeshDirty();
}

void TextLabel::SetFontStyle(FontStyle style) {
  m_fontStyle = style;
  SetMeshDirty();
}

void TextLabel::SetOutline(const glm::vec4& colour, float width) {
  m_effect = Effect::Outline;
  m_effectColour = colour;
  m_effectDistance = glm::vec2(width);
  // An outline needs nine copies of each character where a plain text needs one, so the room grows
  // from 12 to 9 * 12 = 108.
  ReserveFirstMesh();
  SetMeshDirty();
}

void TextLabel::SetShadow(const glm::vec4& colour, glm::vec2 offset) {
  m_effect = Effect::Shadow;
  m_effectColour = colour;
  m_effectDistance = offset;
  ReserveFirstMesh();
  SetMeshDirty();
}

void TextLabel::ClearEffect() {
  m_effect = Effect::None;
  SetMeshDirty();
}

void TextLabel::OnAttached() {
  Graphic::OnAttached();
  ReserveFirstMesh();
}

bool TextLabel::MeshOutdated() const {
  // Another label may have made the atlas empty itself since, and this mesh would then point at
  // the wrong glyphs.
  return m_font != nullptr && m_font->generation() != m_fontGeneration;
}

const Texture* TextLabel::texture() const {
  return m_font != nullptr ? &m_font->atlas() : nullptr;
}

void TextLabel::BuildMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) {
  Font* font = system() != nullptr ? system()->font(m_fontStyle) : nullptr;
  if (font != m_font) m_textChanged = true;
  // Stored even when null, so that texture() and MeshOutdated() drop the old font.
  m_font = font;
  if (font == nullptr) return;
  // Rasterising may empty a full atlas midway; the glyphs placed before that are stale, so
  // lay out once more (the atlas empties at most once a frame).
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::uint32_t generation = font->generation();
    mesh.Clear();
    Layout(mesh, *font, rect, pixelsPerUnit);
    m_fontGeneration = font->generation();
    if (m_fontGeneration == generation) break;
  }
}

void TextLabel::Layout(UiMesh& mesh, Font& font, const UiRect& rect, float pixelsPerUnit) {
  // A second attempt in BuildMesh finds the flag cleared and only places the characters again.
  if (m_textChanged) {
    m_layout.SetText(m_text, font);
    m_textChanged = false;
    mesh.Reserve(CopiesOfEachCharacter() *
                 std::max(m_layout.characterCount(), TextLayout::kFirstRoom));
  }
  // FitSize breaks the lines for each size it tries, so Arrange has to follow and break them for
  // the size chosen.
  const float size = m_autoSize
                         ? m_layout.FitSize(m_fontSizeMin, m_fontSizeMax, rect.size, m_wordWrap)
                         : m_fontSize;
  m_renderedFontSize = size;
  m_layout.Arrange(size, rect, m_horizontal, m_vertical, m_wordWrap);
  // World texts take a size off a short ladder: a track's labels, coming closer, would
  // otherwise want every size there is and overflow the atlas.
  const float pixelsPerEm =
      drawnInWorld() ? WorldPixelDensity::GlyphPixels(size * pixelsPerUnit) : size * pixelsPerUnit;
  if (m_effect == Effect::Shadow) {
    AddCharacters(mesh, font, pixelsPerEm, m_effectDistance, true);
  } else if (m_effect == Effect::Outline) {
    for (const glm::vec2& direction : kOutlineRing) {
      // With a width of 2 a diagonal copy is about 1.41 units off on each axis, as far away as the
      // straight ones.
      AddCharacters(mesh, font, pixelsPerEm, direction * m_effectDistance, true);
    }
  }
  AddCharacters(mesh, font, pixelsPerEm, glm::vec2(0.0f), false);
}

std::size_t TextLabel::CopiesOfEachCharacter() const {
  switch (m_effect) {
    case Effect::Outline:
      return 1 + kOutlineRing.size();
    case Effect::Shadow:
      return 2;
    case Effect::None:
      break;
  }
  return 1;
}

void TextLabel::ReserveFirstMesh() {
  ReserveMesh(CopiesOfEachCharacter() * TextLayout::kFirstRoom);
}

void TextLabel::AddCharacters(UiMesh& mesh, Font& font, float pixelsPerEm, glm::vec2 offset,
                              bool effect) const {
  // Quads are scaled by the font size and not by pixelsPerEm, which only selects the glyph:
  // snapping it to the ladder changes sharpness, not layout.
  const float size = m_renderedFontSize;
  for (const TextLayout::PlacedCharacter& placed : m_layout.placed()) {
    const Font::Glyph* glyph = font.GetGlyph(placed.codepoint, pixelsPerEm);
    // A skipped glyph still takes its space, since the pens were placed beforehand from the
    // advances.
    if (glyph == nullptr || !glyph->visible) continue;
    const glm::vec2 origin = placed.pen + offset;
    mesh.AddQuad(origin + glyph->boxMin * size, origin + glyph->boxMax * size, glyph->uvMin,
                 glyph->uvMax, effect);
  }
}

}  // namespace engine
