#pragma once

#include <glm/mat4x4.hpp>

namespace engine {

class Camera;

// How many screen pixels one local unit of a graphic in the world covers, as a camera sees it,
// so that a world text is rasterised at the size it shows at rather than magnified from a
// fixed one. Taken once a frame: it keeps the camera's pose of that moment.
class WorldPixelDensity {
 public:
  // Pixels per local unit without a camera to measure by.
  static constexpr float kFallback = 128.0f;
  // Steps between the densities Quantised gives: an eighth of an octave, so a label coming
  // closer is laid out again now and then on its way rather than every frame.
  static constexpr float kDensitySteps = 8.0f;
  // Steps between the glyph sizes world texts are rasterised at: a third of an octave, so the
  // labels of a track, near and far, share a dozen sizes in the glyph atlas.
  static constexpr float kGlyphSteps = 3.0f;
  // The largest of them: a label right in front of the camera is magnified from this rather
  // than filling the atlas with a few huge glyphs.
  static constexpr float kLargestGlyph = 96.0f;
  static constexpr float kLeast = 1.0f;
  static constexpr float kMost = 8192.0f;

  // Measures by the camera; null: every graphic gets kFallback.
  explicit WorldPixelDensity(const Camera* camera = nullptr);

  // Pixels of the camera's view that one unit along the x or y axis of model (local to world)
  // covers at model's origin, seen face on: the larger of the two axes. An origin behind the
  // camera or nearer than its near plane is measured at the near plane.
  float At(const glm::mat4& model) const;
  // The density rounded to the nearest eighth of an octave, within [kLeast, kMost]: small
  // wobbles of the camera change nothing. Something that is no number gives kFallback.
  static float Quantised(float pixelsPerUnit);
  // The pixel size a world text shown at pixelsPerEm is rasterised at: rounded up to the next
  // third of an octave, so not magnified up to kLargestGlyph; kLeast for no number.
  static float GlyphPixels(float pixelsPerEm);

 private:
  bool m_measured = false;
  bool m_orthographic = false;
  glm::mat4 m_view{1.0f};
  float m_viewHeight = 0.0f;    // pixels
  float m_spanPerDepth = 1.0f;  // world units of view height per unit of depth
  float m_orthographicSpan = 1.0f;
  float m_nearest = 0.0f;
};

}  // namespace engine
