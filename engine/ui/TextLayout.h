#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

class Font;

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

// Breaks a text into lines and places its characters in a rectangle. Sizes are font sizes in
// the label's units (one em); lines break at spaces when wrapping, and always at '\n'. Keeps its
// buffers, so laying out again allocates nothing once they have grown.
class TextLayout {
 public:
  // A character to draw, with its pen position on the baseline in the label's units.
  struct PlacedCharacter {
    char32_t codepoint;
    glm::vec2 pen;
  };

  // The characters the buffers make room for at once: a number on a label that grows by a digit
  // or two during play stays within it.
  static constexpr std::size_t kFirstRoom = 12;
  // Lines the buffers make room for at once.
  static constexpr std::size_t kFirstLines = 4;

  // Makes the first room, so that a label's first text in play allocates nothing.
  TextLayout();

  // Decodes UTF-8 (malformed bytes become U+FFFD) and reads the characters' metrics from the
  // font, which must outlive the layout's use.
  void SetText(std::string_view utf8, Font& font);
  // Characters of the text, spaces and line breaks included.
  std::size_t characterCount() const { return m_codepoints.size(); }
  // Whether the text at size fits in a box of that size, wrapped at its width when asked.
  bool Fits(float size, glm::vec2 box, bool wrap);
  // The largest size in [min, max] at which the text fits (to a few millionths of the range);
  // min when even that does not fit.
  float FitSize(float min, float max, glm::vec2 box, bool wrap);
  // Places the characters at size in the rectangle; spaces are left out.
  void Arrange(float size, const UiRect& rect, HorizontalAlignment horizontal,
               VerticalAlignment vertical, bool wrap);

  const std::vector<PlacedCharacter>& placed() const { return m_placed; }
  // Lines of the last fit test or arrangement.
  int lineCount() const { return static_cast<int>(m_lines.size()); }

 private:
  struct Line {
    int begin;    // first character
    int end;      // one past the last character before trailing spaces
    float width;  // em, trailing spaces left out
  };

  void Decode(std::string_view utf8);
  // Pen move onto character i of a line starting at lineBegin, em.
  float Step(int i, int lineBegin) const;
  void BreakLines(float maxWidth);
  float BlockHeight() const;
  float WidestLine() const;

  std::vector<char32_t> m_codepoints;
  std::vector<float> m_advances;  // em
  std::vector<float> m_kerning;   // em, between the character and the one before
  std::vector<Line> m_lines;
  std::vector<PlacedCharacter> m_placed;
  float m_ascent = 0.0f;
  float m_descent = 0.0f;
  float m_lineHeight = 0.0f;
};

}  // namespace engine
