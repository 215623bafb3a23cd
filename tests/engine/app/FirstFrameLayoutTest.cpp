#include <gtest/gtest.h>

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

using Corners = std::array<glm::vec3, 4>;

// Notes where its element stands when it starts and slides it down from there, as a screen
// that eases a panel in by the layout does.
struct SlidesDownFromItsPlace : Behaviour {
  static constexpr float kDrop = 100.0f;
  void Start() override {
    atStart = gameObject().GetComponent<RectTransform>()->GetWorldCorners();
    Tweens::LocalMoveY(transform(), transform().localPosition().y - kDrop, 0.25f);
  }
  Corners atStart{};
};

// A landscape window, 1280 x 720 drawable pixels, known before the scene is built: at the
// canvas's 1080 x 1920 reference and a half-and-half match, its canvas is 1920 x 1080 units.
class FirstFrameLayout : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kWindow{1280, 720};
  static constexpr glm::vec2 kCanvas{1920.0f, 1080.0f};
  // A title 900 x 160 units, its centre 220 units below the middle of the top edge.
  static constexpr glm::vec2 kTitleSize{900.0f, 160.0f};
  static constexpr glm::vec2 kTitleCentre{kCanvas.x / 2.0f, kCanvas.y - 220.0f};

  FirstFrameLayout() { Screen::SetSize(kWindow.x, kWindow.y); }
  ~FirstFrameLayout() override { Screen::SetSize(540, 960); }

  void Build(Scene& scene) {
    const UiBuilder ui(UiBuilder(scene).Canvas("Canvas").transform());
    title = ui.Element("Title", {{0.5f, 1.0f}, {0.0f, -220.0f}, kTitleSize});
    slider = ui.Element("Slider", {{0.5f, 1.0f}, {0.0f, -220.0f}, kTitleSize})
                 .gameObject()
                 .AddComponent<SlidesDownFromItsPlace>();
  }

  static void ExpectCentredAt(const Corners& corners, glm::vec2 centre, const char* what) {
    constexpr float kTolerance = 1e-2f;
    EXPECT_NEAR(corners[0].x, centre.x - kTitleSize.x / 2.0f, kTolerance) << what;
    EXPECT_NEAR(corners[0].y, centre.y - kTitleSize.y / 2.0f, kTolerance) << what;
    EXPECT_NEAR(corners[2].x, centre.x + kTitleSize.x / 2.0f, kTolerance) << what;
    EXPECT_NEAR(corners[2].y, centre.y + kTitleSize.y / 2.0f, kTolerance) << what;
  }

  testing::TempDirectory data;
  Ref<RectTransform> title;
  Ref<SlidesDownFromItsPlace> slider;
};

TEST_F(FirstFrameLayout, StartsAndTheFirstFrameSeeTheRealWindow) {
  ApplicationOptions options;
  options.dataDirectory = data.path();
  options.fixedFrameSeconds = 1.0f / 60.0f;
  Application app(options);
  app.LoadScene([this](Scene& scene) { Build(scene); });

  app.RunFrame();
  ExpectCentredAt(title->GetWorldCorners(), kTitleCentre, "the title after one frame");
  ExpectCentredAt(slider->atStart, kTitleCentre, "the slider where it started");

  app.RunFrames(30);
  ExpectCentredAt(title->GetWorldCorners(), kTitleCentre, "the title once settled");
  const glm::vec2 dropped = kTitleCentre - glm::vec2(0.0f, SlidesDownFromItsPlace::kDrop);
  ExpectCentredAt(slider->gameObject().GetComponent<RectTransform>()->GetWorldCorners(), dropped,
                  "the slider once it has slid");
}

}  // namespace
}  // namespace engine
