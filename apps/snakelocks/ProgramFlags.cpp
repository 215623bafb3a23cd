/*
 * Declares the command line to CLI11 and turns its text into the values of Flags. AddFlags
 * registers the options with checks that see one value at a time, and with the pairs that need or
 * exclude each other. CheckCombinations then looks at the filled Flags for clashes with
 * --headless, so it belongs after parsing. FrameLimit works out from the same Flags how many
 * frames a run may take, and ParseWindowSize serves both as the check of --window and as a reader
 * of its text.
 */
#include "apps/snakelocks/ProgramFlags.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "apps/snakelocks/BalanceRun.h"

namespace snakelocks {

namespace {

// Each side of --window, in window units.
constexpr int kSmallestWindowSide = 160;
constexpr int kLargestWindowSide = 8192;

// A finite number from low to high. CLI11 checks the text before converting it, and its own
// range validators let NaN through and print the limits of double in full; this one names
// the range the way --help shows it.
CLI::Validator Within(double low, double high, const std::string& range) {
  // The lambda holds copies of the limits and the range text because CLI11 keeps the validator and
  // calls it later, when this call's arguments are gone. An empty result means the text is
  // accepted; any other result is the error shown.
  return CLI::Validator(
      [low, high, range](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // strtod reads as far as it can: for "12abc" it gives 12 and leaves end at the "a", so the
        // text must be used up. Empty text is used up at once, which is why it has its own test.
        if (text.empty() || *end != '\0') return text + " is not a number";
        // "nan" and "inf" are numbers to strtod. NaN compares false with both limits, so the range
        // test below would let it pass.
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
  // from_chars skips no leading space and takes no plus sign. On overflow it still moves stop past
  // all the digits, so "99999999999" passes the test for leftovers and becomes INT_MAX, while
  // "12a" stops early and is refused.
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || stop != end) return std::nullopt;
  return error == std::errc::result_out_of_range ? INT_MAX : value;
}

}  // namespace

// Splits at the first x of either case, and both halves must be whole numbers. "1280x720" gives
// (1280, 720); "x720" fails on its empty width, and "1280x720x2" fails because the height "720x2"
// has text left over. The range of the sides is not looked at here: that is left to
// WindowSizeCheck.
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
        // The form is checked before the range so that the message fits the mistake: "1280" is
        // told the form, "100x720" the allowed sides. An overlong side has saturated to INT_MAX by
        // now and so is reported as out of range. The option keeps the text itself, not the two
        // numbers.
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

// --icon draws the gorgon alone and quits: nothing of a game's run goes with it.
void AddIconFlags(CLI::App& cli, Flags& flags) {
  // The help text and the check share the limits of IconPicture, so changing the constants there
  // changes both.
  const std::string sides = std::to_string(IconPicture::kSmallestSide) + " to " +
                            std::to_string(IconPicture::kLargestSide);
  CLI::Option* icon =
      cli.add_option("--icon", flags.icon,
                     "Write the program's icon to this PNG, then quit: the gorgon's head and "
                     "strands drawn by the game in a square window, on a round badge with clear "
                     "corners (without a display, run it under xvfb-run -a)");
  // excludes looks the other option up by its name and throws when it is not registered yet, so
  // AddFlags calls this function last. CLI11 makes an exclusion mutual, so naming it on one side
  // is enough.
  for (const char* other : {"--screenshot", "--autoplay", "--level", "--map", "--levels",
                            "--record", "--replay", "--validate"}) {
    icon->excludes(other);
  }
  cli.add_option("--size", flags.iconSize,
                 "Side of the --icon picture in pixels, " + sides + " (default " +
                     std::to_string(IconPicture::kDefaultSide) + ")")
      ->check(Within(IconPicture::kSmallestSide, IconPicture::kLargestSide, sides))
      ->needs(icon);
}

}  // namespace

// The order of registration matters: needs and excludes find options by name, so a flag must come
// after the ones it names. --levels, for one, stands below --headless, --autoplay, --frames and
// --seconds. The defaults in the help text are built from the constants the program uses, so the
// two stay in step.
void AddFlags(CLI::App& cli, Flags& flags) {
  const std::string frames = std::to_string(kDefaultHeadlessFrames);
  cli.add_flag("--headless", flags.headless,
               "Run the simulation without a window or sound, on the real clock unless "
               "--fixed-dt; without --frames or --seconds it stops after " +
                   frames + " frames");
  // The check starts at 1, which leaves the 0 in Flags free to mean that the flag was not given.
  // --level, --map and --levels work the same way.
  cli.add_option(
         "--frames", flags.frames,
         "Stop after this many frames (default: when the window closes; " + frames + " headless)")
      ->check(Within(1, INT_MAX, "1 or more"));
  // The lowest value is the smallest positive float, so 0 is refused but any longer time a float
  // can hold is allowed. The upper limit keeps the value within the float it is stored in.
  cli.add_option("--seconds", flags.seconds,
                 "Stop after this many seconds of game time, counted in frames of --fixed-dt "
                 "(else of 1/60 s), at least one frame")
      ->check(Within(std::numeric_limits<float>::denorm_min(), FLT_MAX, "more than 0"));
  // With 0 refused here, a fixedDt of 0 in Flags means the real clock or a run's own default, and
  // FrameLimit can divide by any value above 0.
  cli.add_option("--fixed-dt", flags.fixedDt,
                 "Every frame lasts exactly this many seconds (default: the real clock; 1/60 s "
                 "under --levels)")
      ->check(Within(0.0001, 1.0, "0.0001 to 1"));
  cli.add_option("--data-dir", flags.dataDir, "Folder for preferences and records");
  cli.add_option("--assets-dir", flags.assetsDir,
                 "Folder the levels and game data are read from (default: share/games/snakelocks "
                 "beside the installed program, else assets/ of the source tree it was built from)")
      ->check(CLI::ExistingDirectory);
  // Stored in an optional, since 0 is a valid seed and could not stand for "not given".
  cli.add_option("--seed", flags.seed, "Seed of the random generator");
  cli.add_option("--screenshot", flags.screenshot, "Write a PNG of the window, then quit");
  cli.add_option("--at", flags.screenshotAt,
                 "Seconds since start of the screenshot, counted in frames of --fixed-dt when "
                 "given; a paused game still gets its screenshot")
      ->check(Within(0, FLT_MAX, "0 or more"));
  cli.add_flag("--autoplay", flags.autoplay, "A bot starts play and steers");
  cli.add_flag("--noise", flags.noise,
               "Random input noise for the bot, seeded from --seed (from the clock without it): "
               "in stretches of a few seconds its steering is replaced or shaken by random "
               "drags, so it misses gates and runs into obstacles; the game's own randomness "
               "stays as it is")
      ->needs("--autoplay");
  cli.add_option("--report", flags.report, "Write a JSON summary of the run when it ends");
  // The run ends by its count of levels, so the two flags that limit it by frames or time are
  // excluded.
  cli.add_option("--levels", flags.levels,
                 "The balance run: the bot plays this many levels of the order in a row, "
                 "shopping between them, from a fresh save unless --data-dir is given (a lost "
                 "level is played again, as the game does); a level not over after " +
                     std::to_string(static_cast<int>(BalanceRun::kGiveUpSeconds)) +
                     " s of game time is given up, counted as lost, and the next one plays. The "
                     "report lists every level played under \"levels\"")
      ->check(Within(1, INT_MAX, "1 or more"))
      ->needs("--headless")
      ->needs("--autoplay")
      ->excludes("--frames")
      ->excludes("--seconds");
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
  // Stored through a function: given without files, CLI11 would leave an optional list unset,
  // and it passes one empty text for them here.
  cli.add_option_function<std::vector<std::string>>(
         "--validate",
         [&flags](std::vector<std::string> files) {
           // With the empty text erased, a bare --validate leaves a set but empty list, which asks
           // for every file. Without the flag this function is not called and the optional stays
           // unset, which asks for no check.
           std::erase(files, std::string());
           flags.validate = std::move(files);
         },
         "Check these level and game data files (default: every levels/Level_*.json and "
         "game.json of --assets-dir) as the game reads them, print each fault as "
         "FILE: PLACE: PROBLEM and a summary, then quit; exit 1 on any fault. Warnings, "
         "marked (warning), do not fail the check: values that load but play oddly, a "
         "gate's neighbour naming no other gate, a name several gates share while a "
         "neighbour names it, a hair machine with no phase station at or beyond its z, "
         "an object off the track (z before 0 or past its length)")
      ->expected(0, -1);
  cli.add_option("--map", flags.map,
                 "Show this level (1-based) of the level order from above, the whole course from "
                 "left to right in rows one under the other, each row starting at a round z, "
                 "with a ruler of z below the road (a tick every 10 units, a number every 50), "
                 "screens hidden and nothing playing; it becomes the saved level, as with "
                 "--level; the window defaults to " +
                     std::string(kMapWindow) + ", the seed to " + std::to_string(kMapSeed) +
                     " (the same picture every time); with --screenshot it writes the map")
      ->check(Within(1, INT_MAX, "1 or more"))
      ->excludes("--level")
      ->excludes("--autoplay");
  cli.add_option("--record", flags.record,
                 "Write the run to this file when it ends, for --replay: the seed (from the "
                 "clock unless --seed), the frame length (--fixed-dt, else 1/60 s), the level, "
                 "the preferences it started from and every frame's input, the player's or the "
                 "bot's")
      ->excludes("--levels")
      ->excludes("--map");
  // The recording itself supplies the seed, frame length, level and input, and its last frame ends
  // the run, so the flags that would set any of these are excluded.
  cli.add_option("--replay", flags.replay,
                 "Play a --record file again, headless or in the window, with its seed, frame "
                 "length, level and starting preferences, in a fresh data folder unless "
                 "--data-dir is given (its preferences are replaced by the recorded ones); the "
                 "recorded input stands in for the player's and the bot's, and the run stops "
                 "after the last recorded frame. A damaged file or one of another version is "
                 "refused")
      ->excludes("--record")
      ->excludes("--autoplay")
      ->excludes("--seed")
      ->excludes("--fixed-dt")
      ->excludes("--level")
      ->excludes("--frames")
      ->excludes("--seconds")
      ->excludes("--levels")
      ->excludes("--map");
  AddIconFlags(cli, flags);
}

// A headless run has no window to photograph or size.
void CheckCombinations(const Flags& flags) {
  // Every test below asks whether a field differs from its default, and the first match throws.
  // With both --screenshot and --window given, the message names --screenshot.
  if (!flags.headless) return;
  const struct {
    bool given;
    const char* flag;
    const char* use;
  } windowFlags[] = {{!flags.screenshot.empty(), "--screenshot", "needs a window to draw"},
                     {!flags.window.empty(), "--window", "sizes the window"},
                     {flags.map > 0, "--map", "draws the level in the window"},
                     {!flags.icon.empty(), "--icon", "draws the icon in a window"}};
  for (const auto& windowFlag : windowFlags) {
    if (windowFlag.given) {
      throw CLI::ValidationError(
          windowFlag.flag, std::string(windowFlag.use) + "; it cannot be used with --headless");
    }
  }
}

// --frames wins over --seconds when both are given. Without either the result is 0, and a headless
// default is not applied here.
int FrameLimit(const Flags& flags) {
  if (flags.frames > 0) return flags.frames;
  if (!(flags.seconds > 0.0f)) return 0;
  const double frame = flags.fixedDt > 0.0f ? flags.fixedDt : double{kNominalFrameSeconds};
  // Rounded, not cut off, because a frame length is seldom exact in binary: 2 seconds at 0.05 come
  // to about 39.9999994, which must give 40 frames and not 39.
  const double frames = std::round(static_cast<double>(flags.seconds) / frame);
  // Tested before the cast, since converting a double too large for int is undefined.
  if (frames >= static_cast<double>(INT_MAX)) return INT_MAX;
  // 0.005 s at 1/60 s is 0.3 of a frame and rounds to 0, which would mean no limit; it becomes 1
  // instead.
  return frames < 1.0 ? 1 : static_cast<int>(frames);
}

}  // namespace snakelocks
