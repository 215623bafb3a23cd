/*
 * Takes gates through their first frame, hits and passing, and checks the value, look, stats and
 * tally that result. Tests build a gate with Place, or with Unstarted when more fields must be set
 * before the first frame reads them. Hits go through HitWithStrength and passing through Interact,
 * and running frames lets the punch, sinking and stamina animations play out. The stats object is
 * shared, so bonuses carry over from gate to gate within a test. A second fixture loads gates from
 * level text instead.
 */
#include "game/combat/GateBehaviour.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/CombatKinds.h"
#include "game/combat/GateModel.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "tests/game/character/GorgonTest.h"
#include "tests/game/core/LevelFileTest.h"

namespace game {
namespace {

// Gates of the game's own model beside the player's runner, set up by their first frame.
class GateBehaviourTest : public testing::GorgonTest {
 protected:
  GateBehaviourTest() {
    // Stored preferences feed the gates, such as the lock multiplier that one test below sets to
    // 0, so each test starts with none.
    engine::PlayerPrefs::DeleteAll();
    stats = PlayerStatManager::Instance();
    level = &scene().CreateGameObject("Level");
  }

  // A gate under the level, away from the runner, started.
  GateBehaviour& Place(GateTypes type, float value, const char* name = "Gate") {
    GateBehaviour& gate = Unstarted(type, value, name);
    // This one frame starts the gate: it sets up canvases, texts and neighbours from the fields as
    // they stand by then.
    RunFrames(1);
    return gate;
  }
  GateBehaviour& Unstarted(GateTypes type, float value, const char* name = "Gate") {
    GateBehaviour& gate = GateModel::Build(scene(), name);
    gate.transform().SetParent(&level->transform());
    gate.transform().SetPosition({0.0f, 0.0f, 500.0f});
    gate._gateType = type;
    gate._gateValue = value;
    return gate;
  }
  // Hits the gate with the given strength, the stats' part included.
  void HitWithStrength(GateBehaviour& gate, float strength) const {
    // Hit adds the stats' bullet damage to what it is given, so that part is taken off first. A
    // strength of 1 then moves a gate from -10 to -9, whatever the bullet damage is.
    gate.Hit(strength - stats->BulletDamage());
  }
  // A frame is 1/60 second. The time is rounded up and one frame added, so that an animation of
  // that length has ended: 2 seconds run 121 frames.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * 60.0f)) + 1); }
  static bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object->activeInHierarchy();
  }
  // Finds the look by the panel's material and returns its index, to be compared with kPositive,
  // kNegative or kPattern. GateMaterials and GateColors run in parallel, so the background must
  // have the colour at the same index. With no match it records a failure and returns one past the
  // last index.
  static std::size_t LookOf(const GateBehaviour& gate) {
    const auto material = gate.GateObject->sharedMaterial();
    for (std::size_t i = 0; i < gate.GateMaterials.size(); ++i) {
      if (material == gate.GateMaterials[i]) {
        EXPECT_EQ(gate.GateBG->colour(), gate.GateColors[i]);
        return i;
      }
    }
    ADD_FAILURE() << "the panel shows none of the gate's materials";
    return gate.GateMaterials.size();
  }
  static int Passed() { return RunTally::Get(RunTally::Event::GatePassed); }

  PlayerStatManager* stats;
  engine::GameObject* level;
};

struct Look {
  GateTypes type;
  float value;
  const char* title;
  const char* valueText;
  std::size_t look;
};

TEST_F(GateBehaviourTest, TitleValueAndColoursFollowTypeAndSign) {
  // The value is cut towards zero, not rounded down: 12.7 shows 12 and -3.5 shows -3. Zero counts
  // as positive. Double and Triple take the pattern look whatever the sign, so the -4 does not
  // turn its gate negative.
  const std::vector<Look> cases = {
      {GateTypes::FireRate, 12.7f, "FIRE RATE", "12", GateBehaviour::kPositive},
      {GateTypes::Damage, -3.5f, "DAMAGE", "-3", GateBehaviour::kNegative},
      {GateTypes::Range, 0.0f, "RANGE", "0", GateBehaviour::kPositive},
      {GateTypes::Double, -4.0f, "DOUBLE", "-4", GateBehaviour::kPattern},
      {GateTypes::Triple, 5.0f, "TRIPLE", "5", GateBehaviour::kPattern},
  };
  for (const Look& c : cases) {
    SCOPED_TRACE(c.title);
    GateBehaviour& gate = Place(c.type, c.value);
    EXPECT_TRUE(Shown(gate.GateCanvas));
    EXPECT_FALSE(Shown(gate.LockedGateCanvas));
    EXPECT_EQ(gate.GateTitleText->text(), c.title);
    EXPECT_EQ(gate.GateValueText->text(), c.valueText);
    EXPECT_EQ(LookOf(gate), c.look);
    const bool pattern = c.look == GateBehaviour::kPattern;
    EXPECT_EQ(gate.GateValueText->gameObject().activeInHierarchy(), !pattern);
    EXPECT_EQ(Shown(gate._doubleIcon), c.type == GateTypes::Double);
    EXPECT_EQ(Shown(gate._tripleIcon), c.type == GateTypes::Triple);
  }
}

TEST_F(GateBehaviourTest, ValueTextSaturatesAtTheIntegerEnds) {
  GateBehaviour& gate = Place(GateTypes::Damage, 0.0f);
  gate.SetGateValue(1e10f);
  EXPECT_EQ(gate.GateValueText->text(), "2147483647");
  // This is one above the largest int. A float cannot hold 2147483647 and rounds it up to this
  // same number, so a limit check comparing floats with > would let it through to an overflowing
  // cast.
  gate.SetGateValue(2147483648.0f);
  EXPECT_EQ(gate.GateValueText->text(), "2147483647");
  gate.SetGateValue(-1e10f);
  EXPECT_EQ(gate.GateValueText->text(), "-2147483648");
  EXPECT_EQ(LookOf(gate), GateBehaviour::kNegative);
}

TEST_F(GateBehaviourTest, HitsRaiseTheValueAndTurnANegativeGateAtZero) {
  GateBehaviour& gate = Place(GateTypes::Damage, -10.0f);
  HitWithStrength(gate, 1.0f);
  EXPECT_FLOAT_EQ(gate.GateValue(), -9.0f);
  EXPECT_EQ(gate.GateValueText->text(), "-9");
  EXPECT_EQ(LookOf(gate), GateBehaviour::kNegative);
  HitWithStrength(gate, 9.0f);
  EXPECT_FLOAT_EQ(gate.GateValue(), 0.0f);
  EXPECT_EQ(LookOf(gate), GateBehaviour::kPositive);

  // The punch grows the gate and brings it back.
  RunFrames(2);
  EXPECT_GT(gate.transform().localScale().x, 1.0f);
  RunSeconds(0.2f);
  EXPECT_NEAR(gate.transform().localScale().x, 1.0f, 1e-4f);

  GateBehaviour& pattern = Place(GateTypes::Double, 3.0f, "Pattern");
  HitWithStrength(pattern, 50.0f);
  EXPECT_FLOAT_EQ(pattern.GateValue(), 3.0f);
}

struct Step {
  float limitValue;
  const char* stepText;
  glm::vec4 stepColour;
  const char* valueAfterHit;  // from 2.5, hit with a strength of 7
};

TEST_F(GateBehaviourTest, ALimitedGateStepsByItsLimitWhateverTheStrength) {
  // A hit adds LimitValue and ignores the strength: 2.5 - 2 is 0.5, 2.5 + 1 is 3.5 and 2.5 + 0.5
  // is 3. Fractions stay visible here, where a plain gate would show 2.5 as 2.
  const std::vector<Step> cases = {
      {-2.0f, "-2", GateBehaviour::kFallingStepColour, "0.5"},
      {1.0f, "+1", GateBehaviour::kRisingStepColour, "3.5"},
      {0.5f, "+0.5", GateBehaviour::kRisingStepColour, "3"},
  };
  for (const Step& c : cases) {
    SCOPED_TRACE(c.stepText);
    GateBehaviour& gate = Unstarted(GateTypes::Range, 2.5f);
    gate.isLimitedGate = true;
    gate.LimitValue = c.limitValue;
    RunFrames(1);
    EXPECT_TRUE(Shown(gate.LimitHolder));
    EXPECT_EQ(gate.LimitText->text(), c.stepText);
    EXPECT_EQ(gate.LimitText->colour(), c.stepColour);
    EXPECT_EQ(gate.GateValueText->text(), "2.5");
    EXPECT_FLOAT_EQ(gate.GateValueText->fontSizeMax(), GateBehaviour::kLimitedValueFontSize);
    HitWithStrength(gate, 7.0f);
    EXPECT_EQ(gate.GateValueText->text(), c.valueAfterHit);
  }
}

struct Pass {
  GateTypes type;
  float value;
  float damageBonus;
  float fireRateBonus;
  float rangeBonus;
};

TEST_F(GateBehaviourTest, PassingAStatGateAddsItsValueTimesTheMultiplierUpToTheCap) {
  // The design defaults: multiplier 2.5, cap 200.
  const std::vector<Pass> cases = {
      {GateTypes::Damage, 10.0f, 25.0f, 0.0f, 0.0f},
      {GateTypes::Damage, 100.0f, 200.0f, 0.0f, 0.0f},
      {GateTypes::Damage, -5.0f, 0.0f, 0.0f, 0.0f},
      {GateTypes::FireRate, 4.0f, 0.0f, 10.0f, 0.0f},
      {GateTypes::Range, 2.0f, 0.0f, 0.0f, 5.0f},
  };
  for (const Pass& c : cases) {
    SCOPED_TRACE(GateBehaviour::Title(c.type));
    // Bonuses add up on the shared stats and the tally counts on, so both are cleared before each
    // case.
    stats->GateDamageValue = stats->GateFireRateValue = stats->GateRangeValue = 0.0f;
    RunTally::Reset();
    GateBehaviour& gate = Place(c.type, c.value);
    gate.Interact();
    EXPECT_FLOAT_EQ(stats->GateDamageValue, c.damageBonus);
    EXPECT_FLOAT_EQ(stats->GateFireRateValue, c.fireRateBonus);
    EXPECT_FLOAT_EQ(stats->GateRangeValue, c.rangeBonus);
    EXPECT_EQ(Passed(), 1);
    EXPECT_TRUE(gate.closed());
    EXPECT_FALSE(gate.gameObject().GetComponent<engine::Collider>()->enabled());
  }
}

TEST_F(GateBehaviourTest, PatternGatesSetTheShotPatternAndClosedGatesSinkAndTakeNoHits) {
  GateBehaviour& two = Place(GateTypes::Double, 0.0f, "Two");
  two.Interact();
  EXPECT_EQ(player->shootType, PlayerController::ShootType::Double);
  GateBehaviour& three = Place(GateTypes::Triple, 0.0f, "Three");
  three.Interact();
  EXPECT_EQ(player->shootType, PlayerController::ShootType::Triple);

  GateBehaviour& stat = Place(GateTypes::Damage, 1.0f, "Stat");
  stat.Interact();
  // The gate is closed by now, so this hit must not take the value from 1 to 6.
  HitWithStrength(stat, 5.0f);
  EXPECT_FLOAT_EQ(stat.GateValue(), 1.0f);
  RunSeconds(GateBehaviour::kSinkSeconds);
  EXPECT_FLOAT_EQ(stat.transform().position().y, GateBehaviour::kSunkY);
}

TEST_F(GateBehaviourTest, APairTouchedInOneStepPaysOnceAndSinksTogether) {
  GateBehaviour& left = Unstarted(GateTypes::Damage, 10.0f, "GateLeft");
  GateBehaviour& right = Unstarted(GateTypes::Damage, 20.0f, "GateRight");
  // Neighbours are given by name and resolved in the first frame, so both gates have to exist
  // before it runs.
  left.NeighbourNames = {"GateRight"};
  right.NeighbourNames = {"GateLeft"};
  RunFrames(1);
  ASSERT_EQ(left.NeighbourGates.size(), 1u);
  EXPECT_EQ(left.NeighbourGates[0].Get(), &right);

  // Both contacts began in the same step: the second arrives at a gate already closed.
  left.Interact();
  right.Interact();
  // The left gate pays 10 x 2.5 = 25 and closes its neighbour, whose own Interact then does
  // nothing. Had the right gate paid too, the sum would be 75 and the tally 2.
  EXPECT_FLOAT_EQ(stats->GateDamageValue, 25.0f);
  EXPECT_EQ(Passed(), 1);
  EXPECT_TRUE(right.closed());
  EXPECT_FALSE(right.gameObject().GetComponent<engine::Collider>()->enabled());
  RunSeconds(GateBehaviour::kSinkSeconds);
  EXPECT_FLOAT_EQ(right.transform().position().y, GateBehaviour::kSunkY);
}

TEST_F(GateBehaviourTest, ANeighbourNameWithoutAGateIsWarnedAbout) {
  engine::LogCapture log;
  GateBehaviour& gate = Unstarted(GateTypes::Damage, 10.0f, "GateLeft");
  // The second name is the gate's own. A gate is not its own neighbour, so this gets the same
  // warning as the missing one.
  gate.NeighbourNames = {"GateMissing", "GateLeft"};
  RunFrames(1);
  EXPECT_TRUE(gate.NeighbourGates.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Gate \"GateLeft\": neighbours: no other gate named \"GateMissing\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Gate \"GateLeft\": neighbours: no other gate named \"GateLeft\""));
}

TEST_F(GateBehaviourTest, ALockedGateOpensAtExactlyZeroAndCountsOnlyThen) {
  GateBehaviour& gate = Unstarted(GateTypes::Damage, 5.0f);
  gate.isLockedGate = true;
  gate._lockedGateValue = 30.0f;
  RunFrames(1);
  EXPECT_TRUE(Shown(gate.LockedGateCanvas));
  EXPECT_FALSE(Shown(gate.GateCanvas));
  EXPECT_EQ(gate.GateObject->sharedMaterial(), gate.LockedGateMaterial);
  EXPECT_FLOAT_EQ(gate.LockedGateSlider->fillAmount(), 1.0f);

  HitWithStrength(gate, 12.0f);
  EXPECT_FLOAT_EQ(gate.LockedGateValue(), 18.0f);
  // 18 left of the 30 it started with is 0.6 of the bar. The value stays at 5, as hits on a locked
  // gate wear down the lock instead.
  EXPECT_FLOAT_EQ(gate.LockedGateSlider->fillAmount(), 0.6f);
  EXPECT_FLOAT_EQ(gate.GateValue(), 5.0f);
  HitWithStrength(gate, 18.0f);
  EXPECT_FLOAT_EQ(gate.LockedGateValue(), 0.0f);
  EXPECT_FALSE(gate.isLockedGate);
  EXPECT_FALSE(Shown(gate.LockedGateCanvas));
  EXPECT_TRUE(Shown(gate.GateCanvas));
  EXPECT_EQ(gate.GateTitleText->text(), "DAMAGE");
  EXPECT_EQ(LookOf(gate), GateBehaviour::kPositive);
  // Open, it takes hits like any gate.
  HitWithStrength(gate, 2.0f);
  // 5 + 2 is 7, so the hit that opened the lock added nothing to the value.
  EXPECT_FLOAT_EQ(gate.GateValue(), 7.0f);
}

TEST_F(GateBehaviourTest, ALockedGatePassedGivesNothingButCloses) {
  GateBehaviour& gate = Unstarted(GateTypes::Damage, 50.0f);
  gate.isLockedGate = true;
  gate._lockedGateValue = 30.0f;
  RunFrames(1);
  // Worn down, but not to 0.
  HitWithStrength(gate, 29.0f);
  gate.Interact();
  // The lock still has 1 left. Open, the gate would have paid 50 x 2.5 = 125; locked, it pays
  // nothing but still counts as passed.
  EXPECT_FLOAT_EQ(stats->GateDamageValue, 0.0f);
  EXPECT_EQ(Passed(), 1);
  EXPECT_TRUE(gate.closed());
}

TEST_F(GateBehaviourTest, ALockMultiplierOfZeroOpensTheGateAtStartWithAnEmptyBar) {
  // Has to be set before the gate's first frame, which applies it to the lock: 30 x 0 is 0, and a
  // lock at 0 is open.
  engine::PlayerPrefs::SetFloat(PrefKeys::kLockedGateMultiplier, 0.0f);
  GateBehaviour& gate = Unstarted(GateTypes::Range, 3.0f);
  gate.isLockedGate = true;
  gate._lockedGateValue = 30.0f;
  RunFrames(1);
  EXPECT_FALSE(gate.isLockedGate);
  // 0 divided by 0 would be NaN, which EXPECT_FLOAT_EQ fails on, so the bar must come out as a
  // plain 0.
  EXPECT_FLOAT_EQ(gate.LockedGateSlider->fillAmount(), 0.0f);
  EXPECT_FALSE(Shown(gate.LockedGateCanvas));
  EXPECT_TRUE(Shown(gate.GateCanvas));
}

TEST_F(GateBehaviourTest, AFullStaminaBarRaisesTheValueByOneAndItsCapacityByHalf) {
  GateBehaviour& gate = Unstarted(GateTypes::FireRate, 1234.0f);
  gate.isStaminaGate = true;
  gate.staminaGateMaxValue = 10.0f;
  gate.staminaDecreaseAmount = 5.0f;
  RunFrames(1);
  EXPECT_TRUE(Shown(gate.staminaGateCanvas));
  EXPECT_EQ(gate.staminaGateValueText->text(), "1,234");
  EXPECT_EQ(gate.staminaGateNextValueText->text(), "1,235");
  HitWithStrength(gate, 12.0f);
  // 12 is enough for the bar of 10, but the value goes up only after the fill animation has run.
  EXPECT_FLOAT_EQ(gate.GateValue(), 1234.0f);
  RunSeconds(GateBehaviour::kStaminaFillSeconds + 0.05f);
  EXPECT_FLOAT_EQ(gate.GateValue(), 1235.0f);
  // A full bar makes the next one longer: 10 x 1.5 is 15.
  EXPECT_FLOAT_EQ(gate.staminaGateMaxValue, 15.0f);
  EXPECT_EQ(gate.staminaGateValueText->text(), "1,235");
  EXPECT_FLOAT_EQ(gate.staminaGateSlider->fillAmount(), 0.0f);

  // A hit short of the bar fills part of it and drains away.
  HitWithStrength(gate, 7.5f);
  RunFrames(1);
  // 7.5 of the new 15 is half. One frame of drain takes 5/60, about 0.083, which is 0.006 of the
  // bar and within the tolerance of 0.01.
  EXPECT_NEAR(gate.staminaGateSlider->fillAmount(), 0.5f, 0.01f);
  RunSeconds(2.0f);
  // At 5 a second the 7.5 are gone in 1.5 seconds, within the 2 that run, and the bar stops at 0.
  EXPECT_NEAR(gate.staminaGateSlider->fillAmount(), 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(gate.GateValue(), 1235.0f);
}

// Gates from a level file.
class GateKindTest : public testing::LevelFileTest {
 protected:
  GateKindTest() { CombatKinds::Register(); }
};

TEST_F(GateKindTest, APairFromALevelFileCarriesItsSettingsAndFindsItsNeighbours) {
  // The neighbours setting takes one text or an array of texts. A text is split at commas, names
  // are trimmed and blanks dropped, so " GateL " finds GateL and "GateL, ,GateR," gives two names.
  // GateR may name GateM before that gate is listed, because names are resolved in the first
  // frame.
  const auto level = LoadText(Level(R"(
    {"kind": "Gate", "position": [-2.5, 0, 90],
     "settings": {"name": "GateL", "type": "fireRate", "value": -5, "neighbours": "GateR",
                  "limited": true, "limitValue": 2}},
    {"kind": "Gate", "position": [2.5, 0, 90],
     "settings": {"name": "GateR", "type": "double", "neighbours": [" GateL ", "GateM"],
                  "locked": true, "lockValue": 40}},
    {"kind": "Gate", "position": [0, 0, 90],
     "settings": {"name": "GateM", "neighbours": "GateL, ,GateR,"}},
    {"kind": "Gate", "position": [0, 0, 200],
     "settings": {"name": "Stamina", "stamina": true, "staminaCapacity": 8,
                  "staminaDrain": 2}})"));
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();
  RunFrames(1);

  const engine::GameObject* leftObject = scene().Find("GateL");
  const engine::GameObject* rightObject = scene().Find("GateR");
  ASSERT_NE(leftObject, nullptr);
  ASSERT_NE(rightObject, nullptr);
  auto* left = leftObject->GetComponent<GateBehaviour>();
  auto* right = rightObject->GetComponent<GateBehaviour>();
  EXPECT_EQ(left->transform().position(), glm::vec3(-2.5f, 0, 90));
  EXPECT_TRUE(leftObject->GetComponent<engine::Collider>()->isTrigger());
  EXPECT_EQ(left->_gateType, GateTypes::FireRate);
  EXPECT_FLOAT_EQ(left->GateValue(), -5.0f);
  EXPECT_TRUE(left->isLimitedGate);
  EXPECT_FLOAT_EQ(left->LimitValue, 2.0f);
  ASSERT_EQ(left->NeighbourGates.size(), 1u);
  EXPECT_EQ(left->NeighbourGates[0].Get(), right);
  ASSERT_EQ(right->NeighbourGates.size(), 2u);
  EXPECT_EQ(right->NeighbourGates[0].Get(), left);
  const auto* middle = scene().Find("GateM")->GetComponent<GateBehaviour>();
  EXPECT_EQ(right->NeighbourGates[1].Get(), middle);
  ASSERT_EQ(middle->NeighbourGates.size(), 2u);
  EXPECT_EQ(middle->NeighbourGates[0].Get(), left);
  EXPECT_EQ(middle->NeighbourGates[1].Get(), right);
  EXPECT_EQ(right->_gateType, GateTypes::Double);
  EXPECT_TRUE(right->isLockedGate);
  EXPECT_FLOAT_EQ(right->LockedGateValue(), 40.0f);

  const auto* stamina = scene().Find("Stamina")->GetComponent<GateBehaviour>();
  // Type and value were left out for this gate, so these are the defaults: a damage gate worth 10.
  EXPECT_EQ(stamina->_gateType, GateTypes::Damage);
  EXPECT_FLOAT_EQ(stamina->GateValue(), 10.0f);
  EXPECT_TRUE(stamina->isStaminaGate);
  EXPECT_FLOAT_EQ(stamina->staminaGateMaxValue, 8.0f);
  EXPECT_FLOAT_EQ(stamina->staminaDecreaseAmount, 2.0f);
}

struct BadGate {
  std::string settings;
  std::string problem;
};

TEST_F(GateKindTest, BadSettingsAreNamedAndLeaveTheirGateOut) {
  // The capacity must be above 0, while a drain of 0 is allowed. The value and limitValue ranges
  // reach below zero, since gates may start negative or step down. One wrong element, the 3 in
  // neighbours, fails the whole setting.
  const std::vector<BadGate> cases = {
      {R"({"stamina": true, "staminaCapacity": 0})",
       "staminaCapacity: expected a number above 0 and at most 100000"},
      {R"({"stamina": true, "staminaCapacity": -3})",
       "staminaCapacity: expected a number above 0 and at most 100000"},
      {R"({"stamina": true, "staminaDrain": -1})",
       "staminaDrain: expected a number from 0 to 100000"},
      {R"({"locked": true, "lockValue": 0})",
       "lockValue: expected a number above 0 and at most 100000"},
      {R"({"value": 1e9})", "value: expected a number from -100000 to 100000"},
      {R"({"limited": true, "limitValue": -1e7})",
       "limitValue: expected a number from -100000 to 100000"},
      {R"({"neighbours": ["GateL", 3]})", "neighbours: expected an array of texts or a text"},
      {R"({"type": "speed"})",
       R"(type: expected one of "fireRate", "damage", "range", "double", "triple")"},
  };
  for (const BadGate& c : cases) {
    SCOPED_TRACE(c.settings);
    CheckLeftOut(R"("kind": "Gate", "settings": )" + c.settings, c.problem, {"Gate"});
  }
}

}  // namespace
}  // namespace game
