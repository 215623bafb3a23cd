/*
 * Puts a rounded panel beside each button's face, makes it the button's selection mark and keeps
 * it on the face's rectangle. AddTo walks the buttons and either reuses a glow that Surrounds the
 * same place or has Add make one. Follow works from the two references Add stores, on enabling and
 * again late in the frame, after ordinary updates have moved the face.
 */
#include "game/ui/SelectionGlow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

constexpr glm::vec4 kGlow{1.0f, 0.97f, 0.85f, 0.9f};

}  // namespace

void SelectionGlow::AddTo(engine::Transform& root) {
  const std::vector<engine::Button*> buttons =
      root.gameObject().GetComponentsInChildren<engine::Button>(true);
  // Holds just the glows made by this call, so a second call over the same root would add another
  // set.
  std::vector<SelectionGlow*> glows;
  for (engine::Button* button : buttons) {
    engine::Graphic* face = button->targetGraphic();
    engine::RectTransform* rect = face != nullptr ? face->rectTransform() : nullptr;
    // The glow goes beside the face, under the same parent.
    if (rect == nullptr || rect->transform().parent() == nullptr) continue;
    const auto under = std::find_if(glows.begin(), glows.end(), [rect](const SelectionGlow* glow) {
      return glow->Surrounds(*rect);
    });
    if (under != glows.end()) {
      button->SetSelectionMark(&(*under)->gameObject());
    } else {
      glows.push_back(&Add(*button, *rect));
    }
  }
}

// A rounded panel just before the face among its siblings, so the face is drawn over it.
SelectionGlow& SelectionGlow::Add(engine::Button& button, engine::RectTransform& face) {
  engine::Transform* parent = face.transform().parent();
  engine::Image& image =
      engine::UiBuilder(*parent).Image("SelectionGlow", {},
                                       {.shape = engine::SpriteFactory::Shape::RoundedPanel,
                                        .colour = kGlow,
                                        .type = engine::Image::Type::Sliced,
                                        .raycastTarget = false});
  // Taking the face's index moves the face one place later: a face at 3 ends at 4, with the glow
  // at 3.
  image.transform().SetSiblingIndex(face.transform().GetSiblingIndex());
  auto& glow = image.gameObject().AddComponent<SelectionGlow>();
  glow.m_face = face;
  glow.m_rect = image.rectTransform();
  button.SetSelectionMark(&image.gameObject());
  return glow;
}

bool SelectionGlow::Surrounds(const engine::RectTransform& face) const {
  // The values are compared exactly, so a cover shares the glow only if it is built from the same
  // place as its card. Scale is not compared.
  const engine::RectTransform* mine = m_face.Get();
  return mine != nullptr && mine->transform().parent() == face.transform().parent() &&
         mine->anchorMin() == face.anchorMin() && mine->anchorMax() == face.anchorMax() &&
         mine->pivot() == face.pivot() && mine->sizeDelta() == face.sizeDelta() &&
         mine->anchoredPosition() == face.anchoredPosition();
}

// In unscaled time, so it breathes on while the game stands still under a panel.
void SelectionGlow::Follow() {
  engine::RectTransform* face = m_face.Get();
  engine::RectTransform* rect = m_rect.Get();
  // Enabling can come with AddComponent, before Add has stored either reference.
  if (face == nullptr || rect == nullptr) return;
  rect->SetAnchorMin(face->anchorMin());
  rect->SetAnchorMax(face->anchorMax());
  rect->SetPivot(face->pivot());
  // The rim counts once for each side, so a face 200 wide gets a glow 244 wide.
  rect->SetSizeDelta(face->sizeDelta() + glm::vec2(2.0f * kRim));
  rect->SetAnchoredPosition(face->anchoredPosition());
  const float phase =
      engine::Time::unscaledTime() * 2.0f * std::numbers::pi_v<float> / kBreathSeconds;
  // The cosine term runs from 0 to 2 and is halved: the breath is 1 at phase 0, 1.04 after 0.45 s
  // and 1 again after 0.9 s.
  const float breath = 1.0f + (kBreathScale - 1.0f) * 0.5f * (1.0f - std::cos(phase));
  rect->transform().SetLocalScale(face->transform().localScale() * breath);
}

}  // namespace game
