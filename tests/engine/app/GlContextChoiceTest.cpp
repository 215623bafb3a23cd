#include "engine/app/sdl/GlContextChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(GlContextChoice, ReadsTheAskedSampleCount) {
  const struct {
    const char* text;
    std::optional<int> samples;
  } cases[] = {{nullptr, std::nullopt},
               {"", std::nullopt},
               {"0", 0},
               {"4", 4},
               {"16", 16},
               {"17", std::nullopt},
               {"-1", std::nullopt},
               {"4x", std::nullopt},
               {"many", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(GlContextChoice::Requested(c.text), c.samples) << (c.text ? c.text : "null");
  }
}

// A window that cannot be had multisampled is asked for once more without; asked for no
// samples, it is asked for once.
TEST(GlContextChoice, TriesAgainWithoutSamplesWhenTheWindowFails) {
  const struct {
    const char* asked;
    int attempts;
  } cases[] = {{nullptr, 2}, {"8", 2}, {"0", 1}};
  for (const auto& c : cases) {
    if (c.asked != nullptr) {
      setenv("SNAKELOCKS_MSAA", c.asked, 1);
    } else {
      unsetenv("SNAKELOCKS_MSAA");
    }
    int attempts = 0;
    const GlContextChoice::Made made =
        GlContextChoice::Make("Snakelocks", [&](const char* title, Uint32 flags) -> SDL_Window* {
          // Tries stay hidden and untitled until one is kept.
          EXPECT_STREQ(title, "");
          EXPECT_NE(flags & SDL_WINDOW_HIDDEN, 0u);
          ++attempts;
          return nullptr;
        });
    EXPECT_EQ(made.window, nullptr);
    EXPECT_EQ(made.context, nullptr);
    EXPECT_EQ(attempts, c.attempts) << (c.asked ? c.asked : "unset");
  }
  unsetenv("SNAKELOCKS_MSAA");
}

}  // namespace
}  // namespace engine
