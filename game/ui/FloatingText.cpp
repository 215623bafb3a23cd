/*
 * Gives floating texts a fade tied to their graphic and a climb that finds the object to remove.
 */
#include "game/ui/FloatingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace game {

engine::TweenHandle FloatingText::Fade(engine::Graphic& graphic) {
  return engine::Tweens::To([&graphic] { return graphic.alpha(); },
                            [&graphic](float alpha) { graphic.SetAlpha(alpha); }, 0.0f,
                            kFadeSeconds)
      .SetTarget(graphic);
}

engine::GameObject& FloatingText::Root(engine::GameObject& text) {
  // The climb starts at the text itself, so a template of one object is found at once.
  for (engine::Transform* at = &text.transform(); at != nullptr; at = at->parent()) {
    if (at->gameObject().prefab() != nullptr) return at->gameObject();
  }
  return text;
}

}  // namespace game
