#include "engine/ui/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Transparent pixels around each glyph in the atlas, so filtering never reaches a neighbour.
constexpr int kPadding = 3;

std::uint64_t GlyphKey(int glyphIndex, int pixels) {
  return (static_cast<std::uint64_t>(glyphIndex) << 16) | static_cast<std::uint64_t>(pixels);
}

// In one read: byte by byte through a stream iterator, a font file took a third of an
// unoptimised build's start.
bool ReadWhole(const std::filesystem::path& file, std::vector<unsigned char>& data) {
  std::error_code error;
  // Fails for anything but a regular file: a folder opens as a stream of no end.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) return false;
  data.resize(size);
  return static_cast<bool>(
      in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)));
}

}  // namespace

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
  std::vector<unsigned char> data;
  if (!ReadWhole(file, data)) {
    Log::Error("Font: cannot read '" + file.string() + "'");
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font(std::move(data), file.filename().string()));
  if (!font->Init()) {
    Log::Error("Font: '" + file.string() + "' is not a TrueType font");
    return nullptr;
  }
  return font;
}

Font::Font(std::vector<unsigned char> data, std::string name)
    : m_data(std::move(data)), m_name(std::move(name)) {
}

Font::~Font() = default;

bool Font::Init() {
  if (m_data.size() < 12) return false;
  const int offset = stbtt_GetFontOffsetForIndex(m_data.data(), 0);
  m_info = std::make_unique<stbtt_fontinfo>();
  if (offset < 0 || stbtt_InitFont(m_info.get(), m_data.data(), offset) == 0) return false;
  m_emScale = stbtt_ScaleForMappingEmToPixels(m_info.get(), 1.0f);
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(m_info.get(), &ascent, &descent, &lineGap);
  m_ascent = static_cast<float>(ascent) * m_emScale;
  m_descent = static_cast<float>(descent) * m_emScale;
  m_lineHeight = static_cast<float>(ascent - descent + lineGap) * m_emScale;
  m_atlas = std::make_unique<Texture>(kAtlasSize, kAtlasSize, "glyphs of " + m_name);
  m_atlas->wrap = Texture::Wrap::Clamp;
  // Glyphs are drawn at the size they were rasterised at: smaller copies would only blur them,
  // and making them again over the whole atlas for every new glyph costs.
  m_atlas->mipmaps = false;
  m_glyphIndices.Reserve(kCharacterRoom);
  m_glyphs.Reserve(kGlyphRoom);
  ClearAtlas();
  return true;
}

int Font::GlyphIndex(char32_t codepoint) {
  if (const int* found = m_glyphIndices.Find(codepoint)) return *found;
  const int index = stbtt_FindGlyphIndex(m_info.get(), static_cast<int>(codepoint));
  m_glyphIndices.Insert(codepoint, index);
  return index;
}

float Font::Advance(char32_t codepoint) {
  int advance = 0;
  int leftBearing = 0;
  stbtt_GetGlyphHMetrics(m_info.get(), GlyphIndex(codepoint), &advance, &leftBearing);
  return static_cast<float>(advance) * m_emScale;
}

float Font::Kerning(char32_t left, char32_t right) {
  if (m_info->kern == 0 && m_info->gpos == 0) return 0.0f;
  const int kerning = stbtt_GetGlyphKernAdvance(m_info.get(), GlyphIndex(left), GlyphIndex(right));
  return static_cast<float>(kerning) * m_emScale;
}

int Font::RasterPixels(float pixelsPerEm) {
  if (!(pixelsPerEm > static_cast<float>(kSmallestPixels))) return kSmallestPixels;
  if (pixelsPerEm >= static_cast<float>(kLargestPixels)) return kLargestPixels;
  return static_cast<int>(std::lround(pixelsPerEm));
}

const Font::Glyph* Font::GetGlyph(char32_t codepoint, float pixelsPerEm) {
  const int pixels = RasterPixels(pixelsPerEm);
  const int glyphIndex = GlyphIndex(codepoint);
  const std::uint64_t key = GlyphKey(glyphIndex, pixels);
  if (const Glyph* found = m_glyphs.Find(key)) return found;
  Glyph glyph;
  if (!Rasterise(glyphIndex, pixels, glyph)) {
    // Full: start the atlas afresh, at most once a frame so that a frame showing more than the
    // atlas holds drops some glyphs instead of clearing again and again.
    if (m_clearedThisFrame) {
      if (!m_fullLogged) {
        Log::Warning("Font '" + m_name +
                     "': the glyph atlas is full; some characters are not drawn");
        m_fullLogged = true;
      }
      return nullptr;
    }
    ClearAtlas();
    m_clearedThisFrame = true;
    if (!Rasterise(glyphIndex, pixels, glyph)) return nullptr;
  }
  return &m_glyphs.Insert(key, glyph);
}

bool Font::Rasterise(int glyphIndex, int pixels, Glyph& glyph) {
  const float scale = m_emScale * static_cast<float>(pixels);
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(m_info.get(), glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
  const int width = x1 - x0;
  const int height = y1 - y0;
  if (width <= 0 || height <= 0 || stbtt_IsGlyphEmpty(m_info.get(), glyphIndex) != 0) {
    glyph.visible = false;
    return true;
  }
  int cellX = 0;
  int cellY = 0;
  if (!Reserve(width + 2 * kPadding, height + 2 * kPadding, cellX, cellY)) return false;
  m_scratch.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  stbtt_MakeGlyphBitmap(m_info.get(), m_scratch.data(), width, height, width, scale, scale,
                        glyphIndex);
  // The bitmap runs top down; the atlas bottom up.
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const float coverage = m_scratch[row * width + column] / 255.0f;
      if (coverage <= 0.0f) continue;
      m_atlas->SetPixel(cellX + kPadding + column, cellY + kPadding + height - 1 - row,
                        glm::vec4(coverage));
    }
  }
  const float perPixel = 1.0f / static_cast<float>(pixels);
  glyph.boxMin = glm::vec2(x0 - kPadding, -y1 - kPadding) * perPixel;
  glyph.boxMax = glm::vec2(x1 + kPadding, -y0 + kPadding) * perPixel;
  glyph.uvMin = glm::vec2(cellX, cellY) / static_cast<float>(kAtlasSize);
  glyph.uvMax = glm::vec2(cellX + width + 2 * kPadding, cellY + height + 2 * kPadding) /
                static_cast<float>(kAtlasSize);
  glyph.visible = true;
  return true;
}

// Shelves: glyphs fill a row left to right; the next row starts above the tallest of them.
bool Font::Reserve(int width, int height, int& x, int& y) {
  if (m_shelfX + width > kAtlasSize) {
    m_shelfY += m_shelfHeight;
    m_shelfX = 0;
    m_shelfHeight = 0;
  }
  if (m_shelfY + height > kAtlasSize || width > kAtlasSize) return false;
  x = m_shelfX;
  y = m_shelfY;
  m_shelfX += width;
  m_shelfHeight = std::max(m_shelfHeight, height);
  return true;
}

void Font::ClearAtlas() {
  m_atlas->SetPixels(std::vector<std::uint8_t>(m_atlas->pixels().size(), 0));
  m_glyphs.Clear();
  m_shelfX = 0;
  m_shelfY = 0;
  m_shelfHeight = 0;
  ++m_generation;
}

}  // namespace engine
