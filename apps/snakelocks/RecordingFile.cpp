/*
 * Stores a Recording as one line of JSON and reads it back. Write builds the document with
 * RecordingJson, one compact array per frame. Read parses the text, then ReadRecording checks the
 * origin before any other field and copies each value through a helper that tests its type and
 * range. A helper that finds something wrong throws a Fault, which Read turns into the problem
 * text, so a caller gets a whole Recording or none.
 */
#include "apps/snakelocks/RecordingFile.h"

#include <cmath>
#include <cstddef>
#include <fstream>
#include <limits>
#include <string_view>

#include "engine/core/GamepadButton.h"
#include "engine/core/JsonFile.h"
#include "engine/core/KeyCode.h"

namespace snakelocks {

namespace {

using json = nlohmann::json;
using engine::InputSample;
using engine::RecordedFrame;

constexpr std::string_view kFormat = "snakelocks recording";
// The range --fixed-dt allows.
constexpr double kShortestFrame = 0.0001;
constexpr double kLongestFrame = 1.0;
// Each side of the screen, in pixels.
constexpr long long kLargestScreenSide = 1 << 16;
// A frame takes some 60 bytes, so this holds most of a day of play at 60 frames a second.
constexpr std::size_t kLargestFile = std::size_t{256} << 20;

// The values have no names in the file, just their places in the array. ReadFrame takes them by
// the same nine positions, so the two must change together, along with RecordingFile::kVersion.
json FrameJson(const RecordedFrame& frame) {
  const InputSample& input = frame.input;
  json keys = json::array();
  // Only held keys are listed, by index: with keys 4 and 7 down the list is [4,7], which keeps an
  // idle frame short.
  for (std::size_t key = 0; key < engine::kKeyCodeCount; ++key) {
    if (input.keysHeld[key]) keys.push_back(key);
  }
  json fingers = json::array();
  for (int i = 0; i < input.pointerCount; ++i) {
    const engine::InputPointer& finger = input.pointers[i];
    fingers.push_back(json::array({finger.id, finger.position.x, finger.position.y}));
  }
  const engine::GamepadSample& pad = input.gamepad;
  return json::array({frame.screen.x, frame.screen.y, input.mousePosition.x, input.mousePosition.y,
                      input.mouseButtonsHeld, std::move(keys), std::move(fingers),
                      json::array({pad.leftStick.x, pad.leftStick.y, pad.buttonsHeld}),
                      input.focused ? 1 : 0});
}

// nlohmann makes an object of this list because each inner pair starts with a string. Floats widen
// to double without loss and are written with enough digits to read back the same, so a replay
// gets the very values recorded. frameCount repeats the length of the list as a check for
// ReadRecording.
json RecordingJson(const Recording& recording) {
  json frames = json::array();
  for (const RecordedFrame& frame : recording.frames) frames.push_back(FrameJson(frame));
  return {{"format", kFormat},
          {"version", RecordingFile::kVersion},
          {"game", SNAKELOCKS_VERSION},
          {"data", recording.gameData},
          {"seed", recording.seed},
          {"frameSeconds", recording.frameSeconds},
          {"level", recording.level},
          {"preferences", recording.preferences},
          {"frameCount", recording.frames.size()},
          {"frames", std::move(frames)}};
}

// What is wrong at a place of the document, as "place: problem"; ends the reading.
struct Fault {
  std::string text;
};

// Fault does not derive from std::exception, so a handler for that type would not catch it;
// RecordingFile::Read has the handler.
[[noreturn]] void Fail(std::string_view place, std::string_view problem) {
  throw Fault{std::string(place) + ": " + std::string(problem)};
}

// The result refers into the document and is valid only as long as that lives. CheckOrigin has
// made sure that the document is an object before the first call.
const json& Field(const json& object, std::string_view name) {
  const auto found = object.find(name);
  if (found == object.end()) Fail(name, "missing");
  return *found;
}

long long Whole(const json& value, std::string_view place, long long low, long long high) {
  if (!value.is_number_integer()) Fail(place, "expected a whole number");
  // Beyond the range of long long it would wrap around into the range.
  const bool huge = value.is_number_unsigned() &&
                    value.get<unsigned long long>() > static_cast<unsigned long long>(high);
  const auto number = value.get<long long>();
  if (huge || number < low || number > high) {
    Fail(place, value.dump() + " is out of range (" + std::to_string(low) + " to " +
                    std::to_string(high) + ")");
  }
  return number;
}

float Finite(const json& value, std::string_view place) {
  if (!value.is_number()) Fail(place, "expected a number");
  const auto number = value.get<double>();
  // Asked as "not within" so that NaN, which compares false, fails too. A value such as 1e39 fits
  // a double but not a float and is refused before the cast.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
    Fail(place, value.dump() + " is out of range for a float");
  }
  return static_cast<float>(number);
}

const json& Array(const json& value, std::string_view place, std::size_t size,
                  std::string_view expected) {
  // The exact size is checked here because callers go on to index the array, and nlohmann does not
  // check an index on a const array.
  if (!value.is_array() || value.size() != size) Fail(place, expected);
  return value;
}

void ReadKeys(const json& keys, std::string_view place, InputSample& input) {
  if (!keys.is_array()) Fail(place, "expected a list of key numbers");
  for (const json& key : keys) {
    // The upper bound keeps the index inside keysHeld. A key listed twice sets the same entry
    // again and changes nothing.
    input.keysHeld.set(static_cast<std::size_t>(
        Whole(key, place, 1, static_cast<long long>(engine::kKeyCodeCount) - 1)));
  }
}

void ReadFingers(const json& fingers, std::string_view place, InputSample& input) {
  // The length is checked before anything is stored, as each finger below takes the next slot of
  // the fixed number in pointers.
  if (!fingers.is_array() || fingers.size() > InputSample::kMaxPointers) {
    Fail(place,
         "expected a list of at most " + std::to_string(InputSample::kMaxPointers) + " fingers");
  }
  for (const json& finger : fingers) {
    Array(finger, place, 3, "expected [finger, x, y]");
    const auto id = static_cast<int>(
        Whole(finger[0], place, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // pointerCount is also the number of fingers read so far, so each new id is compared with the
    // earlier ones, and an id can appear once per frame.
    for (int i = 0; i < input.pointerCount; ++i) {
      if (input.pointers[i].id == id) Fail(place, "finger " + std::to_string(id) + " twice");
    }
    input.pointers[input.pointerCount++] = {id,
                                            {Finite(finger[1], place), Finite(finger[2], place)}};
  }
}

float StickAxis(const json& value, std::string_view place) {
  const float axis = Finite(value, place);
  if (axis < -1.0f || axis > 1.0f) Fail(place, value.dump() + " is out of range (-1 to 1)");
  return axis;
}

void ReadGamepad(const json& value, const std::string& place, InputSample& input) {
  const json& pad = Array(value, place, 3, "expected [stickX, stickY, buttons]");
  input.gamepad.leftStick = {StickAxis(pad[0], place + " stickX"),
                             StickAxis(pad[1], place + " stickY")};
  // One bit per button: with four buttons the largest value would be 15, binary 1111. A higher bit
  // belongs to no button and is refused.
  input.gamepad.buttonsHeld = static_cast<std::uint16_t>(
      Whole(pad[2], place + " buttons", 0, (1ll << engine::kGamepadButtonCount) - 1));
}

// The place passed in grows with every step, so a bad value is reported like "frames[12] mouseX:
// expected a number". The sample starts fresh for each frame; nothing carries over from the one
// before.
RecordedFrame ReadFrame(const json& value, const std::string& place) {
  const json& frame = Array(value, place, 9,
                            "expected [width, height, mouseX, mouseY, buttons, keys, fingers, "
                            "gamepad, focused]");
  RecordedFrame read;
  read.screen = {static_cast<int>(Whole(frame[0], place + " width", 1, kLargestScreenSide)),
                 static_cast<int>(Whole(frame[1], place + " height", 1, kLargestScreenSide))};
  read.input.mousePosition = {Finite(frame[2], place + " mouseX"),
                              Finite(frame[3], place + " mouseY")};
  read.input.mouseButtonsHeld =
      static_cast<std::uint8_t>(Whole(frame[4], place + " buttons", 0, 255));
  ReadKeys(frame[5], place + " keys", read.input);
  ReadFingers(frame[6], place + " fingers", read.input);
  ReadGamepad(frame[7], place + " gamepad", read.input);
  read.input.focused = Whole(frame[8], place + " focused", 0, 1) == 1;
  return read;
}

// The program that reads a recording must be the one that made it.
void CheckOrigin(const json& document) {
  // The object test comes first because value() throws nlohmann's own exception on anything else.
  // A missing format reads as null, which differs from kFormat and fails the same way as a wrong
  // one.
  if (!document.is_object() || document.value("format", json()) != kFormat) {
    Fail("format", "not a snakelocks recording");
  }
  const json& version = Field(document, "version");
  // Checked before the remaining fields, so a file in another layout is reported by its version
  // and not by some field it lacks.
  if (version != RecordingFile::kVersion) {
    Fail("version", version.dump() + " is not a version this program reads (" +
                        std::to_string(RecordingFile::kVersion) + ")");
  }
  const json& game = Field(document, "game");
  if (game != SNAKELOCKS_VERSION) {
    Fail("game", "recorded by snakelocks " + game.dump() +
                     ", which may play it differently; this is " + std::string(SNAKELOCKS_VERSION));
  }
}

Recording ReadRecording(const json& document) {
  CheckOrigin(document);
  Recording recording;
  recording.seed = static_cast<std::uint32_t>(
      Whole(Field(document, "seed"), "seed", 0, std::numeric_limits<std::uint32_t>::max()));
  recording.frameSeconds = Finite(Field(document, "frameSeconds"), "frameSeconds");
  if (recording.frameSeconds < kShortestFrame || recording.frameSeconds > kLongestFrame) {
    Fail("frameSeconds", Field(document, "frameSeconds").dump() + " is out of range (0.0001 to 1)");
  }
  // 0 is allowed: it says that no --level was asked for.
  recording.level = static_cast<int>(
      Whole(Field(document, "level"), "level", 0, std::numeric_limits<int>::max()));
  const json& data = Field(document, "data");
  if (!data.is_string()) Fail("data", "expected the digest of the game data, a text");
  recording.gameData = data.get<std::string>();
  recording.preferences = Field(document, "preferences");
  if (!recording.preferences.is_object() && !recording.preferences.is_null()) {
    Fail("preferences", "expected an object or null");
  }
  const json& frames = Field(document, "frames");
  if (!frames.is_array() || frames.empty()) Fail("frames", "expected a list of frames");
  const long long count =
      Whole(Field(document, "frameCount"), "frameCount", 1, std::numeric_limits<int>::max());
  // A file with 3 frames and a frameCount of 4 is refused here, before any frame is read.
  if (static_cast<std::size_t>(count) != frames.size()) {
    Fail("frames", std::to_string(frames.size()) + " frames, but frameCount says " +
                       std::to_string(count) + " (the file is damaged)");
  }
  recording.frames.reserve(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    recording.frames.push_back(ReadFrame(frames[i], "frames[" + std::to_string(i) + "]"));
  }
  return recording;
}

}  // namespace

bool RecordingFile::Write(const Recording& recording, const std::filesystem::path& file,
                          std::string& problem) {
  // trunc empties an existing file at once, so its old content is gone even if the writing then
  // fails.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << RecordingJson(recording).dump() << '\n';
  // Closing flushes what is still buffered and marks the stream on failure, so the one test below
  // covers opening, writing and flushing.
  out.close();
  if (out) return true;
  problem = file.string() + ": could not be written";
  return false;
}

std::optional<Recording> RecordingFile::Read(const std::filesystem::path& file,
                                             std::string& problem) {
  // The reading and parsing steps are handed problem to fill in themselves; the handler below
  // words just the faults in the content.
  const std::optional<std::string> text = engine::JsonFile::ReadText(file, problem, kLargestFile);
  if (!text) return std::nullopt;
  const std::optional<json> document = engine::JsonFile::TryParse(*text, file, problem);
  if (!document) return std::nullopt;
  try {
    return ReadRecording(*document);
  } catch (const Fault& fault) {
    problem = file.string() + ": " + fault.text;
    return std::nullopt;
  }
}

}  // namespace snakelocks
