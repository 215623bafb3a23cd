#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "apps/snakelocks/IconPicture.h"

namespace snakelocks {

// What the program was asked to do, as its command line says.
struct Flags {
  bool headless = false;
  int frames = 0;
  float seconds = 0.0f;
  float fixedDt = 0.0f;
  std::string dataDir;
  std::string assetsDir;  // empty: the one AssetsFolder finds
  std::optional<std::uint32_t> seed;
  std::string screenshot;
  float screenshotAt = 0.0f;
  bool autoplay = false;
  bool noise = false;  // --noise: the bot's steering is disturbed at random, seeded by --seed
  std::string report;
  int level = 0;
  std::string window;  // "WxH"; empty: a size that fits the desktop
  int map = 0;         // 1-based level drawn from above; 0: the game plays
  // --validate: the files to check (empty: every level and the game data); unset: no check
  std::optional<std::vector<std::string>> validate;
  // --levels: levels the bot plays in a row; 0: a run of frames
  int levels = 0;
  std::string record;  // --record: the file the run's input is written to
  std::string replay;  // --replay: the recording played back
  std::string icon;    // --icon: the PNG the program's icon is written to
  int iconSize = IconPicture::kDefaultSide;
};

// The frame length of the runs that need a fixed one (--levels, --record) when --fixed-dt is
// not given, and what --seconds counts without it: the phone's 60 frames a second.
constexpr float kNominalFrameSeconds = 1.0f / 60.0f;

// A headless run without a limit would never end: it stops after ten seconds of frames.
constexpr int kDefaultHeadlessFrames = 600;
// The window of --map without --window: a course of about 650 units by 10 in seven rows of 100,
// about ten pixels a unit, as wide as a README's page.
constexpr const char* kMapWindow = "1000x1100";
// The seed of --map without --seed, so that which walls wear armour and which side an obstacle
// takes come out the same in every picture of a level.
constexpr std::uint32_t kMapSeed = 1;

// Every flag of the program, with its checks and its help text.
void AddFlags(CLI::App& cli, Flags& flags);
// Combinations CLI11 cannot word; throws CLI::ValidationError.
void CheckCombinations(const Flags& flags);
// The frames --frames or --seconds ask for; 0: no limit. A few seconds still make one frame, and
// a huge number saturates.
int FrameLimit(const Flags& flags);
// "1280x720": width, an x, height; nullopt for anything else.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

}  // namespace snakelocks
