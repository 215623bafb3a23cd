#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/render/gl/StreamRing.h"

namespace engine {
namespace {

struct Placed {
  std::size_t offset;
  std::size_t bytes;
};

// Regions handed out since the storage was last made fresh: the draws of those frames may
// still read them, so none may overlap another or leave the storage.
void ExpectDisjointInside(const std::vector<Placed>& regions, std::size_t capacity) {
  for (std::size_t i = 0; i < regions.size(); ++i) {
    EXPECT_EQ(regions[i].offset % StreamRing::kAlignment, 0u);
    EXPECT_LE(regions[i].offset + regions[i].bytes, capacity);
    for (std::size_t j = 0; j < i; ++j) {
      const bool apart = regions[i].offset >= regions[j].offset + regions[j].bytes ||
                         regions[j].offset >= regions[i].offset + regions[i].bytes;
      EXPECT_TRUE(apart) << "region " << i << " overlaps region " << j;
    }
  }
}

// Frames of uploads of changing sizes (a burst of sparks, a screen of text, then quiet), and
// a single upload far larger than the storage.
TEST(StreamRing, RegionsOfOneStorageNeverOverlapAndAlwaysFit) {
  StreamRing ring;
  std::vector<Placed> sinceFresh;
  const std::size_t sizes[] = {0, 1, 63, 64, 65, 100'000, 300'000, 7, 900'000, 5'000'000, 12};
  for (int frame = 0; frame < 40; ++frame) {
    for (const std::size_t bytes : sizes) {
      const std::size_t size = (bytes * static_cast<std::size_t>(frame + 1)) % 1'300'000;
      const StreamRing::Region region = ring.Reserve(size);
      if (region.freshStorage) {
        ExpectDisjointInside(sinceFresh, ring.capacity());
        sinceFresh.clear();
        EXPECT_EQ(region.offset, 0u);
      }
      sinceFresh.push_back({region.offset, size > 0 ? size : 1});
    }
  }
  ExpectDisjointInside(sinceFresh, ring.capacity());
  const StreamRing::Region huge = ring.Reserve(40'000'000);
  EXPECT_TRUE(huge.freshStorage);
  EXPECT_GE(ring.capacity(), 40'000'000u * StreamRing::kUploadsPerStorage);
}

// The storage is re-created once every few frames of a steady upload, not at every upload: a
// driver may allocate at each re-creation.
TEST(StreamRing, SteadyUploadsMakeFreshStorageOnlyEveryFewFrames) {
  struct Case {
    std::size_t bytesPerFrame;
    int framesPerStorage;  // at least
  };
  for (const Case c : {Case{1000, 1000}, Case{200'000, 5}, Case{3'000'000, 3}}) {
    SCOPED_TRACE(c.bytesPerFrame);
    StreamRing ring;
    int fresh = 0;
    constexpr int frames = 300;
    for (int frame = 0; frame < frames; ++frame)
      fresh += ring.Reserve(c.bytesPerFrame).freshStorage;
    EXPECT_GE(fresh, 1);
    EXPECT_LE(fresh, frames / c.framesPerStorage + 1);
  }
}

}  // namespace
}  // namespace engine
