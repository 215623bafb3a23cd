#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace game {

// What the floating texts share: their fades, and the object a text removes when it is done.
class FloatingText {
 public:
  // Seconds of every fade out.
  static constexpr float kFadeSeconds = 1.0f;

  // Tweens the graphic's alpha to 0 over kFadeSeconds; the tween belongs to the graphic, so it
  // stops if the graphic goes first.
  static engine::TweenHandle Fade(engine::Graphic& graphic);

  // The root of the template instance the text's object belongs to, the object itself when it
  // is that root or was made by hand: what a text removes at its end. Never an object above
  // the instance, such as the player a text floats over.
  static engine::GameObject& Root(engine::GameObject& text);
};

}  // namespace game
