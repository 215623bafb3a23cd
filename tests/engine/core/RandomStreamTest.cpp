#include "engine/core/RandomStream.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace engine {
namespace {

// A stream of its own gives the sequence the shared generator gives for the same seed, and
// drawing from it leaves the shared one where it was: a run with and without it draws the same.
TEST(RandomStream, DrawsTheSharedSequenceOfItsSeedWithoutMovingTheShared) {
  Random::InitState(7);
  const int sharedFirst = Random::Range(0, 1000000);
  const std::vector<float> sharedNext = {Random::value(), Random::Range(-2.0f, 2.0f)};

  Random::InitState(7);
  RandomStream own(7);
  EXPECT_EQ(own.Range(0, 1000000), sharedFirst);
  for (int i = 0; i < 50; ++i) own.value();
  EXPECT_EQ(Random::Range(0, 1000000), sharedFirst) << "the shared generator did not move";
  EXPECT_EQ((std::vector<float>{Random::value(), Random::Range(-2.0f, 2.0f)}), sharedNext);
}

TEST(RandomStream, InitStateRestartsTheSequence) {
  RandomStream stream(3);
  const float first = stream.value();
  stream.value();
  stream.InitState(3);
  EXPECT_EQ(stream.value(), first);
  stream.InitState(4);
  EXPECT_NE(stream.value(), first);
}

}  // namespace
}  // namespace engine
