/*
 * Measures how many screen pixels a local unit covers and rounds such figures onto logarithmic
 * ladders. The constructor copies the camera's figures, so At never goes back to the camera.
 * Quantised and GlyphPixels share OnLadder and need no camera.
 */
#include "engine/ui/WorldPixelDensity.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"

namespace engine {

WorldPixelDensity::WorldPixelDensity(const Camera* camera) {
  if (camera == nullptr) return;
  m_measured = true;
  m_orthographic = camera->orthographic;
  m_view = camera->ViewMatrix();
  m_viewHeight = static_cast<float>(camera->pixelRect().w);
  m_spanPerDepth = 2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
  m_orthographicSpan = 2.0f * camera->orthographicSize;
  m_nearest = camera->nearClipPlane;
}

float WorldPixelDensity::At(const glm::mat4& model) const {
  if (!m_measured) return kFallback;
  const float unit = std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])));
  if (m_orthographic) return unit * m_viewHeight / m_orthographicSpan;
  // An origin behind the camera has a negative depth, which the near plane replaces before the
  // division.
  const float depth = std::max(-(m_view * model[3]).z, m_nearest);
  return unit * m_viewHeight / (depth * m_spanPerDepth);
}

namespace {

// value on a ladder of stepsPerOctave rungs an octave, rounded to the nearest rung or up.
float OnLadder(float value, float stepsPerOctave, bool up) {
  const float clamped = std::clamp(value, WorldPixelDensity::kLeast, WorldPixelDensity::kMost);
  const float rung = std::log2(clamped) * stepsPerOctave;
  const float steps = up ? std::ceil(rung) : std::round(rung);
  // With 3 steps an octave, 20 sits at rung 12.97; rounded up to 13 it gives about 20.2.
  return std::clamp(std::exp2(steps / stepsPerOctave), WorldPixelDensity::kLeast,
                    WorldPixelDensity::kMost);
}

}  // namespace

float WorldPixelDensity::Quantised(float pixelsPerUnit) {
  // std::clamp lets NaN through, so it is caught before the ladder.
  if (std::isnan(pixelsPerUnit)) return kFallback;
  return OnLadder(pixelsPerUnit, kDensitySteps, false);
}

float WorldPixelDensity::GlyphPixels(float pixelsPerEm) {
  if (std::isnan(pixelsPerEm)) return kLeast;
  // The cap lies between the rungs 80.6 and 101.6, so anything above 80.6 gives 96.
  return std::min(OnLadder(pixelsPerEm, kGlyphSteps, true), kLargestGlyph);
}

}  // namespace engine
