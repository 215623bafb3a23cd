#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptedInput.h"
#include "engine/render/QuadBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

// Where an element sits in its parent.
struct Placement {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
};

// Expects the element's world rectangle from min to max (bottom-left, top-right corners).
inline void ExpectCorners(const RectTransform& rect, glm::vec2 min, glm::vec2 max,
                          const char* what) {
  const auto corners = rect.GetWorldCorners();
  constexpr float kTolerance = 1e-2f;
  EXPECT_NEAR(corners[0].x, min.x, kTolerance) << what;
  EXPECT_NEAR(corners[0].y, min.y, kTolerance) << what;
  EXPECT_NEAR(corners[2].x, max.x, kTolerance) << what;
  EXPECT_NEAR(corners[2].y, max.y, kTolerance) << what;
}

// A scene with a UI system and a canvas at the reference resolution (1080 x 1920), driven by
// scripted input; Frame() runs what the application does each frame for the UI.
class UiTest : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kScreen{1080, 1920};

  UiTest() {
    Input::Reset();
    Input::SetSource(&input);
    canvas = &scene.CreateGameObject("Canvas").AddComponent<Canvas>();
  }
  ~UiTest() override { Input::Reset(); }

  RectTransform& MakeElement(const std::string& name, const Placement& placement,
                             Transform* parent = nullptr) {
    GameObject& object =
        scene.CreateGameObject(name, parent != nullptr ? parent : &canvas->transform());
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) rect = &object.AddComponent<RectTransform>();
    rect->SetAnchorMin(placement.anchorMin);
    rect->SetAnchorMax(placement.anchorMax);
    rect->SetPivot(placement.pivot);
    rect->SetSizeDelta(placement.sizeDelta);
    rect->SetAnchoredPosition(placement.anchoredPosition);
    return *rect;
  }

  // Input, then the UI update, as in a frame of the application.
  void Frame(glm::ivec2 screen = kScreen) {
    Input::Poll();
    ui.Update(screen);
  }

  std::vector<const QuadBatch*> CanvasBatches() const {
    std::vector<const QuadBatch*> batches;
    ui.CollectCanvas(batches);
    return batches;
  }
  std::vector<const QuadBatch*> WorldBatches() const {
    std::vector<const QuadBatch*> batches;
    ui.CollectWorld(batches);
    return batches;
  }

  UiSystem ui;
  Scene scene;
  ScriptedInput input;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
