/*
 * Ties a canvas to its RectTransform and the current UiSystem, and derives its scale and size from
 * the screen. Attaching, a new reference resolution and a new match value all go through Resize,
 * which keeps the screen size so that the setters can recompute without asking Screen again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas::~Canvas() {
  // The rectangle can be destroyed before the canvas, so its back pointer is cleared only while
  // the Ref still finds it.
  if (RectTransform* rect = m_rect.Get()) rect->m_canvas = nullptr;
  if (m_system != nullptr) m_system->Unregister(*this);
}

void Canvas::OnAttached() {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) rect = &gameObject().AddComponent<RectTransform>();
  rect->m_canvas = this;
  m_rect = rect;
  Resize({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
  if (UiSystem* system = UiSystem::current()) system->Register(*this);
}

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
  // Negated so that NaN, which fails every comparison, is refused too.
  if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
    Log::Warning("Canvas.SetReferenceResolution: '" + gameObject().name() +
                 "' needs a positive size");
    return;
  }
  m_referenceResolution = resolution;
  Resize(m_screenSize);
}

void Canvas::SetMatchWidthOrHeight(float match) {
  m_match = std::clamp(match, 0.0f, 1.0f);
  Resize(m_screenSize);
}

RectTransform* Canvas::rectTransform() const {
  return m_rect.Get();
}

float Canvas::ScaleFactorFor(glm::vec2 screenSize, glm::vec2 referenceResolution, float match) {
  if (!(screenSize.x > 0.0f && screenSize.y > 0.0f && referenceResolution.x > 0.0f &&
        referenceResolution.y > 0.0f)) {
    return 1.0f;
  }
  // A blend of logarithms, so that halfway between a width ratio of 2 and a height ratio of
  // 0.5 is 1 rather than 1.25.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  // With a 1080 x 1920 reference, a 2160 x 1920 screen at match 0.5 has logarithms 1 and 0, giving
  // 2^0.5, about 1.41.
  return std::exp2(glm::mix(logWidth, logHeight, match));
}

void Canvas::Resize(glm::vec2 screenSize) {
  m_screenSize = screenSize;
  m_scaleFactor = ScaleFactorFor(screenSize, m_referenceResolution, m_match);
  m_size = screenSize / m_scaleFactor;
}

}  // namespace engine
