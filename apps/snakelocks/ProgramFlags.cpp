#include "apps/snakelocks/ProgramFlags.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace snakelocks {

namespace {

// Without --fixed-dt, --seconds counts frames of this length.
constexpr double kNominalFrameSeconds = 1.0 / 60.0;
// Each side of --window, in window units.
constexpr int kSmallestWindowSide = 160;
constexpr int kLargestWindowSide = 8192;

// A finite number from low to high. CLI11 checks the text before converting it, and its own
// range validators let NaN through and print the limits of double in full; this one names
// the range the way --help shows it.
CLI::Validator Within(double low, double high, const std::string& range) {
  return CLI::Validator(
      [low, high, range](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0') return text + " is not a number";
        if (!std::isfinite(value)) return text + " is not a finite number";
        if (value < low || value > high) return text + " is out of range (" + range + ")";
        return {};
      },
      range);
}

// Digits and nothing else; a number too long for an int saturates, so it reads as out of range.
std::optional<int> ParseWholeNumber(std::string_view digits) {
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || stop != end) return std::nullopt;
  return error == std::errc::result_out_of_range ? INT_MAX : value;
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseWholeNumber(text.substr(0, x));
  const std::optional<int> height = ParseWholeNumber(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return glm::ivec2(*width, *height);
}

namespace {

CLI::Validator WindowSizeCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::optional<glm::ivec2> size = ParseWindowSize(text);
        if (!size) return text + " is not of the form WxH (e.g. 1280x720)";
        const auto inRange = [](int side) {
          return side >= kSmallestWindowSide && side <= kLargestWindowSide;
        };
        if (!inRange(size->x) || !inRange(size->y)) {
          return text + " is out of range (each side " + std::to_string(kSmallestWindowSide) +
                 " to " + std::to_string(kLargestWindowSide) + ")";
        }
        return {};
      },
      "WxH");
}

}  // namespace

void AddFlags(CLI::App& cli, Flags& flags) {
  const std::string frames = std::to_string(kDefaultHeadlessFrames);
  cli.add_flag("--headless", flags.headless,
               "Run the simulation without a window or sound, on the real clock unless "
               "--fixed-dt; without --frames or --seconds it stops after " +
                   frames + " frames");
  cli.add_option(
         "--frames", flags.frames,
         "Stop after this many frames (default: when the window closes; " + frames + " headless)")
      ->check(Within(1, INT_MAX, "1 or more"));
  cli.add_option("--seconds", flags.seconds,
                 "Stop after this many seconds of game time, counted in frames of --fixed-dt "
                 "(else of 1/60 s), at least one frame")
      ->check(Within(std::numeric_limits<float>::denorm_min(), FLT_MAX, "more than 0"));
  cli.add_option("--fixed-dt", flags.fixedDt,
                 "Every frame lasts exactly this many seconds (default: the real clock)")
      ->check(Within(0.0001, 1.0, "0.0001 to 1"));
  cli.add_option("--data-dir", flags.dataDir, "Folder for preferences and records");
  cli.add_option("--assets-dir", flags.assetsDir, "Folder the levels and game data are read from")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", flags.seed, "Seed of the random generator");
  cli.add_option("--screenshot", flags.screenshot, "Write a PNG of the window, then quit");
  cli.add_option("--at", flags.screenshotAt,
                 "Seconds since start of the screenshot, counted in frames of --fixed-dt when "
                 "given; a paused game still gets its screenshot")
      ->check(Within(0, FLT_MAX, "0 or more"));
  cli.add_flag("--autoplay", flags.autoplay, "A bot starts play and steers");
  cli.add_option("--report", flags.report, "Write a JSON summary of the run when it ends");
  cli.add_option("--level", flags.level,
                 "Play this level (1-based) of the level order; it becomes the saved level")
      ->check(Within(1, INT_MAX, "1 or more"));
  cli.add_option("--window", flags.window,
                 "Open the window at this size in window units, each side " +
                     std::to_string(kSmallestWindowSide) + " to " +
                     std::to_string(kLargestWindowSide) +
                     " (1280x720: landscape); default: portrait 9:16, at most 85% of the "
                     "desktop's height and 540x960; it stays resizable")
      ->check(WindowSizeCheck());
}

// A headless run has no window to photograph or size.
void CheckCombinations(const Flags& flags) {
  if (!flags.headless) return;
  const struct {
    bool given;
    const char* flag;
    const char* use;
  } windowFlags[] = {{!flags.screenshot.empty(), "--screenshot", "needs a window to draw"},
                     {!flags.window.empty(), "--window", "sizes the window"}};
  for (const auto& windowFlag : windowFlags) {
    if (windowFlag.given) {
      throw CLI::ValidationError(
          windowFlag.flag, std::string(windowFlag.use) + "; it cannot be used with --headless");
    }
  }
}

int FrameLimit(const Flags& flags) {
  if (flags.frames > 0) return flags.frames;
  if (!(flags.seconds > 0.0f)) return 0;
  const double frame = flags.fixedDt > 0.0f ? flags.fixedDt : kNominalFrameSeconds;
  const double frames = std::round(static_cast<double>(flags.seconds) / frame);
  if (frames >= static_cast<double>(INT_MAX)) return INT_MAX;
  return frames < 1.0 ? 1 : static_cast<int>(frames);
}

}  // namespace snakelocks
