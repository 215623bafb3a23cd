/*
 * Compares the screen's width with its height each frame and moves and scales the element only
 * when the answer differs from the one last applied.
 */
#include "engine/ui/OrientationPlace.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool ScreenIsLandscape() {
  return Screen::width() > Screen::height();
}

}  // namespace

void OrientationPlace::Start() {
  Apply(ScreenIsLandscape());
}

void OrientationPlace::Update() {
  const bool landscapeScreen = ScreenIsLandscape();
  // m_applied stays false while the object has no RectTransform, so placing is tried again each
  // frame until one is there.
  if (!m_applied || landscapeScreen != m_landscape) Apply(landscapeScreen);
}

void OrientationPlace::Apply(bool landscapeScreen) {
  auto* element = gameObject().GetComponent<RectTransform>();
  if (element == nullptr) return;
  UiBuilder::Place(*element, landscapeScreen ? landscape : portrait);
  element->transform().SetLocalScale(glm::vec3(landscapeScreen ? landscapeScale : portraitScale));
  m_landscape = landscapeScreen;
  m_applied = true;
}

}  // namespace engine
