#pragma once

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

// A tween manager that the Tweens facade reaches, stepped with explicit frame times, and a
// plain float to drive through the generic form.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { Tweens::SetCurrent(&manager); }
  ~TweenTest() override { Tweens::SetCurrent(nullptr); }

  // Frames of scaled and unscaled time alike.
  void Advance(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) manager.Advance(seconds, seconds);
  }
  // The two ways to tween a float: through a getter and a setter, or written in place.
  enum class FloatForm { GetterSetter, InPlace };
  static constexpr FloatForm kFloatForms[] = {FloatForm::GetterSetter, FloatForm::InPlace};

  // A tween of `value` to end over duration, linear so that values are easy to predict.
  TweenHandle TweenFloat(float end, float duration, FloatForm form = FloatForm::GetterSetter) {
    const TweenHandle handle =
        form == FloatForm::InPlace
            ? Tweens::To(value, end, duration)
            : Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    return handle.SetEase(Ease::Linear);
  }

  TweenManager manager;
  float value = 0.0f;
};

}  // namespace engine::testing
