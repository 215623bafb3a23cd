/*
 * Decodes a text, breaks it into lines and gives its characters pen positions. SetText must come
 * first: it fills the codepoints, advances and kerning, parallel arrays with the metrics in em, so
 * that another font size needs only a multiplication. BreakLines therefore takes the available
 * width divided by the font size. Fits and Arrange share m_lines, so a fit test leaves the lines
 * of its own trial behind until Arrange breaks them again.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsBreakingSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

// Bytes after the first of a sequence, or -1 for a byte that cannot start one.
int ContinuationCount(unsigned char lead) {
  if (lead < 0x80) return 0;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 would go past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

}  // namespace

TextLayout::TextLayout() {
  m_codepoints.reserve(kFirstRoom);
  m_advances.reserve(kFirstRoom);
  m_kerning.reserve(kFirstRoom);
  m_placed.reserve(kFirstRoom);
  m_lines.reserve(kFirstLines);
}

void TextLayout::Decode(std::string_view utf8) {
  m_codepoints.clear();
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = ContinuationCount(lead);
    // i + extra is the index of the sequence's last byte, so a cut-off sequence is caught before
    // anything past the end is read.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
      m_codepoints.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one to three more bytes. C3 A9
    // gives 0x03 << 6 | 0x29 = 0xE9.
    char32_t codepoint = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    valid = valid && codepoint >= kSmallest[extra] && codepoint <= 0x10FFFF &&
            !(codepoint >= 0xD800 && codepoint <= 0xDFFF);
    if (!valid) {
      m_codepoints.push_back(kReplacement);
      // Only the lead is skipped, so a good character right after it survives: C3 41 gives U+FFFD
      // and then 'A'.
      ++i;
      continue;
    }
    // Carriage returns are dropped, so "\r\n" counts as one line break.
    if (codepoint != U'\r') m_codepoints.push_back(codepoint);
    i += static_cast<std::size_t>(extra) + 1;
  }
}

void TextLayout::SetText(std::string_view utf8, Font& font) {
  Decode(utf8);
  m_advances.clear();
  m_kerning.clear();
  char32_t previous = 0;
  for (const char32_t c : m_codepoints) {
    m_advances.push_back(c == U'\n' ? 0.0f : font.Advance(c));
    m_kerning.push_back(previous != 0 && previous != U'\n' ? font.Kerning(previous, c) : 0.0f);
    previous = c;
  }
  m_ascent = font.ascent();
  m_descent = font.descent();
  m_lineHeight = font.lineHeight();
  m_lines.clear();
  m_placed.clear();
}

float TextLayout::Step(int i, int lineBegin) const {
  return (i > lineBegin ? m_kerning[i] : 0.0f) + m_advances[i];
}

// Greedy: a word that would cross maxWidth starts a new line unless it is the line's first;
// the spaces at a break belong to neither line.
void TextLayout::BreakLines(float maxWidth) {
  m_lines.clear();
  const int count = static_cast<int>(m_codepoints.size());
  if (count == 0) return;
  int lineBegin = 0;
  int contentEnd = 0;
  float contentWidth = 0.0f;
  float pen = 0.0f;
  int i = 0;
  while (i < count) {
    const char32_t c = m_codepoints[i];
    if (c == U'\n') {
      m_lines.push_back({lineBegin, contentEnd, contentWidth});
      lineBegin = contentEnd = i + 1;
      contentWidth = pen = 0.0f;
      ++i;
      continue;
    }
    if (IsBreakingSpace(c)) {
      pen += Step(i, lineBegin);
      ++i;
      continue;
    }
    int wordEnd = i;
    float wordPen = pen;
    while (wordEnd < count && m_codepoints[wordEnd] != U'\n' &&
           !IsBreakingSpace(m_codepoints[wordEnd])) {
      wordPen += Step(wordEnd, lineBegin);
      ++wordEnd;
    }
    // With advances of 0.5, no kerning and a width of 2, "aa bb" reaches 2.5 at its second word,
    // so the lines become {0, 2, 1.0} and {3, 5, 1.0}.
    if (contentEnd > lineBegin && wordPen > maxWidth) {
      m_lines.push_back({lineBegin, contentEnd, contentWidth});
      lineBegin = i;
      // Measured again from the new line start, where the first character's kerning no longer
      // counts.
      wordPen = 0.0f;
      for (int k = i; k < wordEnd; ++k) wordPen += Step(k, lineBegin);
    }
    pen = contentWidth = wordPen;
    contentEnd = i = wordEnd;
  }
  // Also runs after a final '\n', which adds an empty last line.
  m_lines.push_back({lineBegin, contentEnd, contentWidth});
}

float TextLayout::BlockHeight() const {
  // Guards the size() - 1 below, which would wrap round without lines.
  if (m_lines.empty()) return 0.0f;
  return m_ascent - m_descent + static_cast<float>(m_lines.size() - 1) * m_lineHeight;
}

float TextLayout::WidestLine() const {
  float widest = 0.0f;
  for (const Line& line : m_lines) widest = std::max(widest, line.width);
  return widest;
}

bool TextLayout::Fits(float size, glm::vec2 box, bool wrap) {
  if (!(size > 0.0f)) return true;
  BreakLines(wrap ? box.x / size : std::numeric_limits<float>::infinity());
  // A hair of slack, so a size found to fit still fits after rounding.
  constexpr float kSlack = 1.0001f;
  return WidestLine() * size <= box.x * kSlack && BlockHeight() * size <= box.y * kSlack;
}

float TextLayout::FitSize(float min, float max, glm::vec2 box, bool wrap) {
  max = std::max(max, min);
  if (Fits(max, box, wrap)) return max;
  if (!Fits(min, box, wrap)) return min;
  float fits = min;
  float fails = max;
  // Throughout, fits holds a size that passed and fails one that did not; 24 halvings narrow
  // 18..72 to a few millionths of a unit.
  for (int step = 0; step < 24; ++step) {
    const float middle = 0.5f * (fits + fails);
    (Fits(middle, box, wrap) ? fits : fails) = middle;
  }
  return fits;
}

void TextLayout::Arrange(float size, const UiRect& rect, HorizontalAlignment horizontal,
                         VerticalAlignment vertical, bool wrap) {
  m_placed.clear();
  BreakLines(wrap && size > 0.0f ? rect.width() / size : std::numeric_limits<float>::infinity());
  const float blockHeight = BlockHeight() * size;
  float top = rect.max().y;
  if (vertical == VerticalAlignment::Middle) top = rect.center().y + 0.5f * blockHeight;
  if (vertical == VerticalAlignment::Bottom) top = rect.min().y + blockHeight;
  // In a rectangle from y = 0 to 100, one line at size 20 with ascent 0.8 and descent -0.2 is 20
  // high; in the middle its top is at 60 and its baseline at 60 - 16 = 44.
  float baseline = top - m_ascent * size;
  for (const Line& line : m_lines) {
    const float width = line.width * size;
    float pen = rect.min().x;
    if (horizontal == HorizontalAlignment::Center) pen = rect.center().x - 0.5f * width;
    if (horizontal == HorizontalAlignment::Right) pen = rect.max().x - width;
    for (int i = line.begin; i < line.end; ++i) {
      // The same rule as in Step, so the pen ends where the line's width says.
      if (i > line.begin) pen += m_kerning[i] * size;
      if (!IsBreakingSpace(m_codepoints[i])) m_placed.push_back({m_codepoints[i], {pen, baseline}});
      pen += m_advances[i] * size;
    }
    baseline -= m_lineHeight * size;
  }
}

}  // namespace engine
