#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/SortedMap.h"
#include "engine/render/Texture.h"

struct stbtt_fontinfo;

namespace engine {

enum class FontStyle : std::uint8_t { Regular, Bold };

// A TrueType face whose glyphs are rasterised on demand into one glyph atlas (coverage in every
// channel), at the whole number of pixels per em they show at, so that a glyph's texels meet
// the screen's pixels one to one and texts stay crisp from small labels to titles. Metrics are
// in em units (multiply by the font size). Main thread only.
class Font {
 public:
  // One rasterised glyph: its quad around the pen on the baseline (em units, y up, padding
  // included) and the quad's corners in the atlas.
  struct Glyph {
    glm::vec2 boxMin{0.0f};
    glm::vec2 boxMax{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    bool visible = false;  // false for spaces and glyphs without outline
  };

  // The range of pixel sizes (pixels per em) glyphs are rasterised at: smaller texts are drawn
  // from the smallest, larger ones magnified from the largest, which keeps a glyph well within
  // the atlas.
  static constexpr int kSmallestPixels = 6;
  static constexpr int kLargestPixels = 160;
  static constexpr int kAtlasSize = 1024;

  // Reads a font file; nullptr and an error line when it cannot be read or is no TrueType font.
  static std::unique_ptr<Font> Load(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return m_name; }
  // Height of the tallest glyphs above the baseline, em units.
  float ascent() const { return m_ascent; }
  // Depth below the baseline, em units (negative).
  float descent() const { return m_descent; }
  // Distance between the baselines of two lines, em units.
  float lineHeight() const { return m_lineHeight; }
  // Pen advance after the character, em units; characters the font lacks advance like its
  // missing-glyph box.
  float Advance(char32_t codepoint);
  // Extra pen move between two characters (usually negative), em units.
  float Kerning(char32_t left, char32_t right);

  // The glyph rasterised for a text shown at pixelsPerEm screen pixels per em; rasterises it now
  // when needed. Null when the atlas has no room left this frame (logged once).
  const Glyph* GetGlyph(char32_t codepoint, float pixelsPerEm);
  // The atlas the glyphs' uvs point into; it lives as long as the font.
  const Texture& atlas() const { return *m_atlas; }
  // Changes whenever the atlas was emptied to make room; glyphs taken before are stale then.
  std::uint32_t generation() const { return m_generation; }
  // Lets the atlas be emptied once more when it fills up; call once a frame.
  void BeginFrame() { m_clearedThisFrame = false; }

  // The pixel size a text shown at pixelsPerEm is rasterised at: the nearest whole number of
  // pixels within [kSmallestPixels, kLargestPixels] (the smallest for a size that is no number).
  static int RasterPixels(float pixelsPerEm);

 private:
  Font(std::vector<unsigned char> data, std::string name);
  bool Init();
  int GlyphIndex(char32_t codepoint);
  bool Rasterise(int glyphIndex, int pixels, Glyph& glyph);
  bool Reserve(int width, int height, int& x, int& y);
  void ClearAtlas();

  std::vector<unsigned char> m_data;
  std::string m_name;
  std::unique_ptr<stbtt_fontinfo> m_info;
  float m_emScale = 0.0f;  // em units per font unit
  float m_ascent = 0.0f;
  float m_descent = 0.0f;
  float m_lineHeight = 0.0f;
  // Sorted tables with room made at load, so that a glyph first shown in play costs no
  // allocation: the characters of a game's texts, and each of them at a few pixel sizes.
  static constexpr std::size_t kCharacterRoom = 256;
  static constexpr std::size_t kGlyphRoom = 1024;
  SortedMap<char32_t, int> m_glyphIndices;
  SortedMap<std::uint64_t, Glyph> m_glyphs;  // by glyph index and pixel size
  std::unique_ptr<Texture> m_atlas;
  std::vector<unsigned char> m_scratch;
  int m_shelfX = 0;
  int m_shelfY = 0;
  int m_shelfHeight = 0;
  std::uint32_t m_generation = 1;
  bool m_clearedThisFrame = false;
  bool m_fullLogged = false;
};

}  // namespace engine
