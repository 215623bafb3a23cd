/*
 * Checks that the static Haptics calls reach the device with their values, that a global switch
 * holds them back, and how GamepadRumble turns a vibration into the strengths of two motors. A
 * recording device stands behind the static calls, while the rumble conversion is tested without
 * any device.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/GamepadRumble.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"

namespace engine {
namespace {

using Kind = HapticsCall::Kind;

class HapticsTest : public ::testing::Test {
 protected:
  // The switch and the backend are static and outlive each test, so both are set to a known state
  // here and put back in TearDown.
  void SetUp() override {
    Haptics::SetHapticsActive(true);
    Haptics::SetBackend(&device);
  }
  void TearDown() override {
    Haptics::SetBackend(nullptr);
    Haptics::SetHapticsActive(true);
  }

  RecordingHaptics device;
};

TEST_F(HapticsTest, PresetsVibrationsAndStopReachTheDeviceWithTheirValues) {
  Haptics::Play(HapticPreset::Success);
  Haptics::PlayConstant(0.5f, 0.1f, 0.2f);
  Haptics::Stop();
  ASSERT_EQ(device.calls().size(), 3u);
  EXPECT_EQ(device.calls()[0].kind, Kind::Preset);
  EXPECT_EQ(device.calls()[0].preset, HapticPreset::Success);
  EXPECT_EQ(device.calls()[1].kind, Kind::Constant);
  EXPECT_FLOAT_EQ(device.calls()[1].amplitude, 0.5f);
  EXPECT_FLOAT_EQ(device.calls()[1].frequency, 0.1f);
  EXPECT_FLOAT_EQ(device.calls()[1].seconds, 0.2f);
  EXPECT_EQ(device.calls()[2].kind, Kind::Stop);
}

TEST_F(HapticsTest, SwitchedOffNothingReachesTheDeviceUntilSwitchedOnAgain) {
  Haptics::SetHapticsActive(false);
  EXPECT_FALSE(Haptics::hapticsActive());
  Haptics::Play(HapticPreset::MediumImpact);
  Haptics::PlayConstant(0.25f, 0.22f, 0.2f);
  Haptics::Stop();
  EXPECT_TRUE(device.calls().empty());
  Haptics::SetHapticsActive(true);
  Haptics::Play(HapticPreset::Selection);
  // Calls made while switched off are dropped, not queued: only Selection arrives, and neither the
  // earlier preset nor the Stop follows it.
  ASSERT_EQ(device.calls().size(), 1u);
  EXPECT_EQ(device.calls()[0].preset, HapticPreset::Selection);
}

TEST(GamepadRumble, FrequencyMovesPowerFromTheHeavyToTheLightMotor) {
  struct Case {
    float amplitude, frequency, seconds;
    float low, high, clampedSeconds;
  };
  // The motors share power, not strength: at frequency 0.5 each gets the root of one half, and
  // their squares add up to 1. The third case also shows the limits, with amplitude 2 cut to 1 and
  // -1 seconds raised to 0. NaN compares false with any bound, so an ordinary clamp could pass it
  // on; here it must end as 0.
  const Case cases[] = {
      {0.5f, 0.0f, 0.2f, 0.5f, 0.0f, 0.2f},
      {0.5f, 1.0f, 0.2f, 0.0f, 0.5f, 0.2f},
      {2.0f, 0.5f, -1.0f, std::sqrt(0.5f), std::sqrt(0.5f), 0.0f},
      {NAN, NAN, NAN, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const GamepadRumble rumble = GamepadRumble::ForConstant(c.amplitude, c.frequency, c.seconds);
    EXPECT_NEAR(rumble.lowMotor, c.low, 1e-5f) << c.amplitude << " " << c.frequency;
    EXPECT_NEAR(rumble.highMotor, c.high, 1e-5f) << c.amplitude << " " << c.frequency;
    EXPECT_FLOAT_EQ(rumble.seconds, c.clampedSeconds);
  }
  // Heavier presets are felt more.
  const GamepadRumble light = GamepadRumble::ForPreset(HapticPreset::LightImpact);
  const GamepadRumble heavy = GamepadRumble::ForPreset(HapticPreset::HeavyImpact);
  EXPECT_GT(heavy.lowMotor, light.lowMotor);
  EXPECT_GT(heavy.seconds, light.seconds);
}

}  // namespace
}  // namespace engine
