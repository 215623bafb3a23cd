/*
 * Runs EvolveText and PopupText through scene frames and checks what they show, how they move and
 * fade, and when their objects leave the scene. The fixture loads a time manager and a player, and
 * the texts are made under that player, so a removal that climbed one parent too far would take
 * the player along. Roots that may expire are held in engine::Ref, which tests false once its
 * object is gone; a plain reference to a text is good just while the text lives. Object counts
 * taken before a spawn and compared at the end show that nothing stays behind.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/EX_TimeManager.h"
#include "game/feedback/ObjectPool.h"
#include "game/ui/EvolveText.h"
#include "game/ui/PopupText.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// A popup text template as scene content builds one: a root with the text on a child and an
// icon below the text.
std::shared_ptr<const engine::Prefab> PopupTemplate() {
  return std::make_shared<const engine::Prefab>(
      "Popup", [](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("Popup");
        engine::GameObject& text = root.CreateChild("Text");
        text.AddComponent<engine::TextLabel>();
        text.CreateChild("Icon").AddComponent<engine::Image>();
        // The text component sits on the child beside the label, not on the root, so its removal
        // has to reach up to the parent.
        text.AddComponent<PopupText>();
        return root;
      });
}

// A time keeper and a player that floating texts are made under.
class FloatingTexts : public testing::GameTest {
 protected:
  FloatingTexts() {
    app->LoadScene([this](engine::Scene& s) {
      s.CreateGameObject("TimeManager").AddComponent<EX_TimeManager>();
      player = s.CreateGameObject("Player");
    });
  }

  // Makes an instance as a child of the player; glm::quat takes w first, so (1, 0, 0, 0) is no
  // rotation.
  engine::GameObject& Spawn(const engine::Prefab& prefab) {
    return scene().Instantiate(prefab, glm::vec3(0.0f, 2.0f, 5.0f), glm::quat(1, 0, 0, 0),
                               &player->transform());
  }
  // The component is dereferenced unchecked, which holds because popupTemplate puts a PopupText on
  // the child. Tests that outlast the text keep a Ref to the root instead of this reference.
  PopupText& SpawnPopup() { return *Spawn(*popupTemplate).GetComponentInChildren<PopupText>(); }
  // The result is a count of frames, not yet rounded: the time divided by the length of one frame.
  static float Seconds(float seconds) { return seconds / kFrameSeconds; }
  // Adding a half before the cast rounds to the nearest frame; with frames of 0.04 s, 0.15 s is
  // 3.75 frames and runs as 4. Calls in a row round separately, so tests check a little before or
  // after a change, not on it.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(Seconds(seconds) + 0.5f)); }

  engine::Ref<engine::GameObject> player;
  std::shared_ptr<const engine::Prefab> popupTemplate = PopupTemplate();
};

TEST_F(FloatingTexts, EvolveTextHoldsThenRisesWhileFadingAndGoesWithItsRoot) {
  const auto prefab = EvolveText::MakeTemplate();
  const std::size_t before = scene().objectCount();
  const engine::Ref<engine::GameObject> root = Spawn(*prefab);
  EvolveText& text = *root->GetComponentInChildren<EvolveText>();
  text.SetText("+5");
  const engine::Ref<engine::TextLabel> label = text._text;
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "+5");

  // Still within the hold: full alpha and no rise yet.
  RunSeconds(0.18f);
  EXPECT_EQ(label->alpha(), 1.0f);
  EXPECT_EQ(text.transform().localPosition().y, 0.0f);
  RunSeconds(0.92f);  // 1.1 s
  EXPECT_LT(label->alpha(), 0.1f);
  EXPECT_GT(text.transform().localPosition().y, 1.9f);
  // This passes the end of the animation and destroys the text, so from here on just the handles
  // and the object count are read.
  RunSeconds(0.15f);  // 1.25 s
  EXPECT_FALSE(root);
  ASSERT_TRUE(player);
  EXPECT_EQ(scene().objectCount(), before);
}

// A pooled evolve text goes back to its pool at its end, and its next showing starts from its
// resting look, without the heap.
TEST_F(FloatingTexts, PooledEvolveTextGoesBackAndShowsAgainFromItsRestingLook) {
  const auto prefab = EvolveText::MakeTemplate();
  engine::GameObject& holder = scene().CreateGameObject("ObjectPool");
  // The holder is off while the pool gets its list, so the list is complete by the time activation
  // reaches the component.
  holder.SetActive(false);
  auto& pool = holder.AddComponent<ObjectPool>();
  pool.objectsToPool = {{prefab, 1}};
  holder.SetActive(true);
  // Takes the instance from the pool and sets its text, as a caller in the game would; the same
  // steps serve both showings, so they can be compared.
  const auto show = [&] {
    engine::GameObject* root = pool.GetPooledObject(prefab.get(), glm::vec3(0.0f, 2.0f, 5.0f),
                                                    glm::quat(1, 0, 0, 0), &player->transform());
    EvolveText& text = *root->GetComponentInChildren<EvolveText>();
    text.SetText("+5");
    return &text;
  };
  // This pointer outlives the showing because the object is pooled, not destroyed, at its end.
  const EvolveText* first = show();
  RunSeconds(1.3f);
  ASSERT_EQ(pool.GetObjectPool(prefab.get())->size(), 1u) << "back in the pool";
  EXPECT_FALSE(first->gameObject().activeInHierarchy());

  // Counted after the first showing, so what that one allocated is left out. The second showing
  // and its 1.3 s of frames must leave the count unchanged.
  const std::uint64_t before = AllocationCounter::count();
  const EvolveText* again = show();
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->_text->alpha(), 1.0f);
  EXPECT_EQ(again->transform().localPosition().y, 0.0f);
  RunSeconds(0.6f);
  EXPECT_GT(again->transform().localPosition().y, 0.0f);
  EXPECT_LT(again->_text->alpha(), 1.0f);
  RunSeconds(0.7f);
  EXPECT_EQ(pool.GetObjectPool(prefab.get())->size(), 1u);
  EXPECT_EQ(AllocationCounter::count(), before);
}

// An evolve text goes with the floating text it belongs to, whatever object it sits on, and
// never takes the player it was made under.
TEST_F(FloatingTexts, EvolveTextRemovesOnlyItsOwnFloatingText) {
  // Here the text sits on the prefab's root itself, so the object to remove has the player as its
  // direct parent.
  const auto onRoot = std::make_shared<const engine::Prefab>(
      "OnRoot", [](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("OnRoot");
        root.AddComponent<engine::TextLabel>();
        root.AddComponent<EvolveText>();
        return root;
      });
  const engine::Ref<engine::GameObject> instance = Spawn(*onRoot);
  // Built without a prefab: the text has to find the extent of its floating text from the
  // hierarchy alone and stop below the player.
  const engine::Ref<engine::GameObject> byHand =
      scene().CreateGameObject("ByHand", &player->transform());
  byHand->AddComponent<engine::TextLabel>();
  byHand->AddComponent<EvolveText>();
  const engine::Ref<engine::GameObject> sibling = player->CreateChild("Sibling");

  RunSeconds(1.3f);
  EXPECT_FALSE(instance);
  EXPECT_FALSE(byHand);
  EXPECT_TRUE(player);
  EXPECT_TRUE(sibling);
}

struct DamageCase {
  float damage;
  glm::vec4 colour;
  const char* shown;
};

TEST_F(FloatingTexts, DamageTextShowsPlusOnlyForPureGreen) {
  // The sign follows the colour, not the number, which is positive throughout. Green is matched
  // with a tolerance: 1e-6 of extra blue still gives a plus, while green at 0.999 already gives a
  // minus. 2.5 keeps its fraction, and 5 is shown without one.
  const std::vector<DamageCase> cases = {
      {5.0f, kGreen, "+5"},
      {5.0f, kRed, "-5"},
      {2.5f, kGreen + glm::vec4(0.0f, 0.0f, 1e-6f, 0.0f), "+2.5"},
      {5.0f, glm::vec4(0.0f, 0.999f, 0.0f, 1.0f), "-5"},
  };
  for (const DamageCase& c : cases) {
    PopupText& text = SpawnPopup();
    text.SetDamageText(c.damage, c.colour, 4.0f);
    EXPECT_EQ(text._incrementalText->text(), c.shown) << c.shown;
    EXPECT_EQ(text._incrementalText->fontSize(), 4.0f);
    EXPECT_EQ(text._rectTransform->sizeDelta(), glm::vec2(0.5f));
  }
}

struct LifeCase {
  const char* operation;
  std::function<void(PopupText&)> call;
  float seconds;  // from the call to the removal of the whole floating text
};

// Every operation ends with its floating text gone, those that once stayed behind invisible
// included, so a run does not pile up objects.
TEST_F(FloatingTexts, EveryOperationRemovesItsFloatingTextWhenDone) {
  // Captured by reference in the cases below, so it has to outlive their calls.
  const engine::Sprite icon;
  const std::vector<LifeCase> cases = {
      {"level", [](PopupText& t) { t.SetLevelText(3); }, 1.2f},
      {"money", [](PopupText& t) { t.SetMoneyText(30.0f); }, 1.5f},
      {"money with icon", [&icon](PopupText& t) { t.SetMoneyText(30.0f, kRed, 2.0f, icon); }, 2.0f},
      {"carve", [&icon](PopupText& t) { t.SetMoneyTextCarve(30.0f, kRed, 2.0f, icon, 0.5f); },
       1.0f},
      {"text", [](PopupText& t) { t.SetText("Nice"); }, 2.0f},
      {"damage", [](PopupText& t) { t.SetDamageText(5.0f, kRed, 4.0f); }, 1.1f},
      {"evolve", [](PopupText& t) { t.SetEvolveText(); }, 1.5f},
  };
  const std::size_t before = scene().objectCount();
  for (const LifeCase& c : cases) {
    const engine::Ref<engine::GameObject> root = Spawn(*popupTemplate);
    c.call(*root->GetComponentInChildren<PopupText>());
    // Brackets the removal within 0.05 s on either side: the level text must still be there at
    // 1.15 s and be gone at 1.25 s.
    RunSeconds(c.seconds - 0.05f);
    EXPECT_TRUE(root) << c.operation << " went early";
    RunSeconds(0.1f);
    EXPECT_FALSE(root) << c.operation << " stayed";
    EXPECT_TRUE(player);
    EXPECT_EQ(scene().objectCount(), before) << c.operation;
  }
}

TEST_F(FloatingTexts, LevelTextShowsTheYearsInRed) {
  PopupText& text = SpawnPopup();
  text.SetLevelText(3);
  EXPECT_EQ(text._incrementalText->text(), "-3 Year");
  EXPECT_EQ(text._incrementalText->colour(), kRed);
  // The icon is hidden through its alpha.
  EXPECT_EQ(text._spriteRenderer->alpha(), 0.0f);
  EXPECT_EQ(text.transform().localPosition().y, PopupText::kResetY);
}

TEST_F(FloatingTexts, ASecondLevelTextClosesTheFirstAtOnce) {
  PopupText& first = SpawnPopup();
  PopupText& second = SpawnPopup();
  first.SetLevelText(1);
  RunSeconds(0.1f);
  // After 0.1 s the first text is still growing and fully opaque, so the changes below come from
  // the second call.
  EXPECT_GT(first.transform().localScale().x, 1.2f);
  EXPECT_EQ(first._incrementalText->alpha(), 1.0f);

  second.SetLevelText(2);
  // No frame has run since the second call, so the scale was put back inside SetLevelText itself.
  EXPECT_EQ(first.transform().localScale(), glm::vec3(1.0f));
  // Two frames are enough for the first text to start its fade and rise, while the second stays
  // opaque.
  RunFrames(2);
  EXPECT_LT(first._incrementalText->alpha(), 1.0f);
  EXPECT_GT(first.transform().localPosition().y, PopupText::kResetY);
  EXPECT_EQ(second._incrementalText->alpha(), 1.0f);
}

// A text asked again before it is done stays until the later call has faded.
TEST_F(FloatingTexts, ATextCalledAgainGoesWhenTheLastCallIsDone) {
  const engine::Ref<engine::GameObject> root = Spawn(*popupTemplate);
  PopupText& text = *root->GetComponentInChildren<PopupText>();
  text.SetText("One");
  RunSeconds(0.5f);
  text.SetText("Two");
  // At 2.1 s from the first call its 2 s life is over, but the second call is just 1.6 s old and
  // is due at 2.5 s. The last run reaches 2.6 s.
  RunSeconds(1.6f);  // the first call's fade has ended
  ASSERT_TRUE(root);
  EXPECT_EQ(text._incrementalText->text(), "Two");
  RunSeconds(0.5f);
  EXPECT_FALSE(root);
}

TEST_F(FloatingTexts, WithoutATextLabelNothingShows) {
  const auto bare = std::make_shared<const engine::Prefab>(
      "Bare", [](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("Bare");
        root.AddComponent<PopupText>();
        return root;
      });
  const engine::Ref<engine::GameObject> root = Spawn(*bare);
  PopupText& text = *root->GetComponent<PopupText>();
  // Errors are counted from here: the plain and damage texts must return silently without a label,
  // and the level text must log exactly one.
  const int errors = engine::Log::errorCount();
  text.SetText("Nice");
  text.SetDamageText(5.0f, kRed, 4.0f);
  EXPECT_EQ(engine::Log::errorCount(), errors);
  text.SetLevelText(1);
  EXPECT_EQ(engine::Log::errorCount(), errors + 1);
  // Longer than the longest life in the cases above, so a removal started by one of these calls
  // would have happened by now.
  RunSeconds(3.0f);
  EXPECT_TRUE(root);
  EXPECT_EQ(root->transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace game
