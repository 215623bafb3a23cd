/*
 * Runs a JSON field reader over tables of small objects and checks three things for each: the
 * value returned, the exact line logged and whether the reader counts as failed. Reads of
 * different types are wrapped as functions that return text, which lets a single table hold them
 * all. The JSON is parsed from the table itself, and the file name in the source only heads the
 * messages. Further tests cover a number with a built-in fallback and reading on after a fault.
 */
#include "game/core/DataFileReader.h"

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace game {
namespace {

using json = nlohmann::json;

enum class Side { Left, Right };
// Kept in the order of the enumerators, because Shown uses the enum value as an index here. The
// error message lists the names in this order too.
constexpr std::pair<std::string_view, Side> kSides[] = {{"Left", Side::Left},
                                                        {"Right", Side::Right}};

// What a read gave, as text, so that one table holds reads of every type.
std::string Shown(float value) {
  // A stream prints 2.5 as "2.5" and 4 as "4", where std::to_string would pad both with zeros.
  std::ostringstream text;
  text << value;
  return text.str();
}
std::string Shown(const std::optional<float>& value) {
  return value ? Shown(*value) : "none";
}
std::string Shown(const std::optional<int>& value) {
  return value ? std::to_string(*value) : "none";
}
std::string Shown(const std::optional<bool>& value) {
  // The outer test asks whether there is a value at all, so a false that was read shows as "false"
  // and not as "none".
  return value ? (*value ? "true" : "false") : "none";
}
std::string Shown(const std::optional<std::string>& value) {
  return value.value_or("none");
}
std::string Shown(const std::optional<Side>& value) {
  return value ? std::string(kSides[static_cast<int>(*value)].first) : "none";
}
std::string Shown(const std::optional<glm::vec3>& value) {
  if (!value) return "none";
  return Shown(value->x) + " " + Shown(value->y) + " " + Shown(value->z);
}
std::string Shown(const json* value) {
  // Null stands for a failed read; otherwise the value is shown as compact JSON.
  return value != nullptr ? value->dump() : "none";
}

// Reads the field "v" of the object at place "tuning".
using Read = std::function<std::string(DataFileReader& reader, const json& object)>;

const Read kNumber = [](DataFileReader& r, const json& o) {
  return Shown(r.Number(o, "tuning", "v"));
};
// The default stands in for an absent field only. A field that is present but bad, null included,
// still gives nothing and an error.
const Read kNumberOr4 = [](DataFileReader& r, const json& o) {
  return Shown(r.Number(o, "tuning", "v", 4.0f));
};
const Read kPositive = [](DataFileReader& r, const json& o) {
  return Shown(r.Number(o, "tuning", "v", NumberRange::Positive()));
};
// Zero is allowed here, unlike in kPositive, which refuses it.
const Read kCost = [](DataFileReader& r, const json& o) {
  return Shown(r.Number(o, "tuning", "v", NumberRange::AtLeast(0.0f)));
};
const Read kShare = [](DataFileReader& r, const json& o) {
  return Shown(r.Number(o, "tuning", "v", NumberRange::Between(0.0f, 1.0f)));
};
const Read kInteger = [](DataFileReader& r, const json& o) {
  return Shown(r.Integer(o, "tuning", "v"));
};
const Read kCount = [](DataFileReader& r, const json& o) {
  return Shown(r.Integer(o, "tuning", "v", IntRange::AtLeast(1)));
};
// The range applies to a value in the file even though there is a default: 0 gives nothing, not 1.
const Read kCountOr1 = [](DataFileReader& r, const json& o) {
  return Shown(r.Integer(o, "tuning", "v", 1, IntRange::AtLeast(1)));
};
const Read kBoolean = [](DataFileReader& r, const json& o) {
  return Shown(r.Boolean(o, "tuning", "v"));
};
const Read kText = [](DataFileReader& r, const json& o) { return Shown(r.Text(o, "tuning", "v")); };
const Read kTextOrNone = [](DataFileReader& r, const json& o) {
  return Shown(r.Text(o, "tuning", "v", "unnamed"));
};
const Read kSide = [](DataFileReader& r, const json& o) {
  return Shown(r.Enum<Side>(o, "tuning", "v", kSides));
};
const Read kSideOrRight = [](DataFileReader& r, const json& o) {
  return Shown(r.Enum(o, "tuning", "v", kSides, Side::Right));
};
const Read kVector = [](DataFileReader& r, const json& o) {
  return Shown(r.Vector(o, "tuning", "v"));
};
const Read kObject = [](DataFileReader& r, const json& o) {
  return Shown(r.Object(o, "tuning", "v"));
};
const Read kArray = [](DataFileReader& r, const json& o) {
  return Shown(r.Array(o, "tuning", "v"));
};
// This read returns a reference, so its address is never null. A bad field shows as "[]" like an
// absent one, and only the error tells them apart.
const Read kArrayOrEmpty = [](DataFileReader& r, const json& o) {
  return Shown(&r.ArrayOrEmpty(o, "tuning", "v"));
};

struct ReadCase {
  const char* object;
  // Points at one of the constants above, which live as long as the program, so the functions are
  // not copied into the table.
  const Read* read;
  const char* value;    // what the read gives, "none" for nothing
  const char* problem;  // the one error line after "<file>: tuning.v: ", "" for none
};

TEST(DataFileReader, ReadsGoodValuesAndNamesEachBadOneWithFilePlaceAndProblem) {
  // 1e39 is valid JSON but beyond the largest float, about 3.4e38, so it is no number here. Whole
  // numbers must fit a 32-bit int: -2147483648 just does, 3000000000 does not, and 2.5 is not
  // rounded. Names of an enum are case-sensitive, and its number is not accepted in their place.
  // An absent object is reported as "expected an object", while an absent number is "missing".
  const std::vector<ReadCase> cases = {
      {R"({"v": 2.5})", &kNumber, "2.5", ""},
      {R"({"v": -7})", &kNumber, "-7", ""},
      {R"({})", &kNumber, "none", "missing"},
      {R"({"v": "fast"})", &kNumber, "none", "expected a number"},
      {R"({"v": 1e39})", &kNumber, "none", "expected a number"},
      {R"({"v": -1e39})", &kNumber, "none", "expected a number"},
      {R"({})", &kNumberOr4, "4", ""},
      {R"({"v": null})", &kNumberOr4, "none", "expected a number"},
      {R"({"v": 0.5})", &kPositive, "0.5", ""},
      {R"({"v": 0})", &kPositive, "none", "expected a positive number"},
      {R"({"v": 0})", &kCost, "0", ""},
      {R"({"v": -0.5})", &kCost, "none", "expected a number of 0 or more"},
      {R"({"v": 1})", &kShare, "1", ""},
      {R"({"v": 1.5})", &kShare, "none", "expected a number from 0 to 1"},
      {R"({"v": -2147483648})", &kInteger, "-2147483648", ""},
      {R"({"v": 2.5})", &kInteger, "none", "expected a whole number"},
      {R"({"v": 3000000000})", &kInteger, "none", "expected a whole number"},
      {R"({"v": -3000000000})", &kInteger, "none", "expected a whole number"},
      {R"({"v": 0})", &kCount, "none", "expected a whole number of 1 or more"},
      {R"({})", &kCountOr1, "1", ""},
      {R"({"v": 0})", &kCountOr1, "none", "expected a whole number of 1 or more"},
      {R"({"v": false})", &kBoolean, "false", ""},
      {R"({"v": 1})", &kBoolean, "none", "expected true or false"},
      {R"({"v": "Hair"})", &kText, "Hair", ""},
      {R"({"v": 7})", &kText, "none", "expected a text"},
      {R"({})", &kTextOrNone, "unnamed", ""},
      {R"({"v": "Left"})", &kSide, "Left", ""},
      {R"({"v": "left"})", &kSide, "none", R"(expected one of "Left", "Right")"},
      {R"({"v": 0})", &kSide, "none", R"(expected one of "Left", "Right")"},
      {R"({})", &kSideOrRight, "Right", ""},
      {R"({"v": [1, 2.5, -3]})", &kVector, "1 2.5 -3", ""},
      {R"({"v": [1, 2]})", &kVector, "none", "expected an array of 3 numbers"},
      {R"({"v": [1, 2, 3, 4]})", &kVector, "none", "expected an array of 3 numbers"},
      {R"({"v": [1, "2", 3]})", &kVector, "none", "expected an array of 3 numbers"},
      {R"({"v": [1, 2, 1e39]})", &kVector, "none", "expected an array of 3 numbers"},
      {R"({"v": {"x": 1}})", &kObject, R"({"x":1})", ""},
      {R"({"v": [1]})", &kObject, "none", "expected an object"},
      {R"({})", &kObject, "none", "expected an object"},
      {R"({"v": {}})", &kArray, "none", "expected an array"},
      {R"({})", &kArrayOrEmpty, "[]", ""},
      {R"({"v": 3})", &kArrayOrEmpty, "[]", "expected an array"},
  };
  const engine::AssetSource source{"tuning.json", "tuning"};
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.object);
    engine::LogCapture log;
    // A new reader and log for each case, so failed() and the line count speak of that case alone.
    DataFileReader reader(source);
    // The parsed object is a temporary that lasts until this statement ends. The read turns its
    // result into text before then, so no pointer into the object is used afterwards.
    EXPECT_EQ((*c.read)(reader, json::parse(c.object)), c.value);
    // An empty problem text begins with its terminator, which marks a case that should succeed.
    EXPECT_EQ(reader.failed(), *c.problem != '\0');
    if (*c.problem == '\0') {
      EXPECT_TRUE(log.lines().empty());
    } else {
      // Guards the index below, and also requires that a fault is reported only once.
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].text, std::string("tuning.json: tuning.v: ") + c.problem);
    }
  }
}

struct BuiltInCase {
  const char* object;
  float value;
  const char* problem;  // the error line after "<file>: tuning.v: ", "" for none
};

// Unlike a default, the built-in value does not excuse an absent field: that is an error as well.
TEST(DataFileReader, NumberWithABuiltInValueNamesABadOneThenWarnsThatTheBuiltInPlays) {
  const std::vector<BuiltInCase> cases = {
      {R"({"v": 2.5})", 2.5f, ""},
      {R"({})", 4.3f, "missing"},
      {R"({"v": 0})", 4.3f, "expected a positive number"},
      {R"({"v": "fast"})", 4.3f, "expected a number"},
      {R"({"v": 1e39})", 4.3f, "expected a number"},
  };
  const engine::AssetSource source{"tuning.json", "tuning"};
  for (const BuiltInCase& c : cases) {
    SCOPED_TRACE(c.object);
    engine::LogCapture log;
    DataFileReader reader(source);
    EXPECT_EQ(
        reader.NumberOrBuiltIn(json::parse(c.object), "tuning", "v", 4.3f, NumberRange::Positive()),
        c.value);
    // A usable number comes back in every case, yet the reader still counts as failed after a bad
    // one.
    EXPECT_EQ(reader.failed(), *c.problem != '\0');
    if (*c.problem == '\0') {
      EXPECT_TRUE(log.lines().empty());
      continue;
    }
    // The error naming the fault has to come first, then the warning that says which value plays
    // instead.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, std::string("tuning.json: tuning.v: ") + c.problem);
    EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[1].text, "tuning.json: tuning.v: using the built-in 4.3");
  }
}

TEST(DataFileReader, KeepsReadingAfterAFaultSoEveryFaultIsReported) {
  engine::LogCapture log;
  const engine::AssetSource source{"game.json", "game"};
  DataFileReader reader(source);
  const json list = json::parse(R"([2, "three", 4, null])");
  std::vector<float> read;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Element adds the zero-based index to the place, so the second entry is named "bonuses[1]".
    const auto value = reader.NumberValue(list[i], DataFileReader::Element("bonuses", i));
    // Bad entries are skipped and leave no gap: 4 stands at index 2 in the list but at index 1 in
    // the result.
    if (value) read.push_back(*value);
  }
  EXPECT_EQ(read, (std::vector<float>{2.0f, 4.0f}));
  EXPECT_TRUE(reader.failed());
  // Two lines, for "three" and for null, show that the first fault did not stop the reads after
  // it.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "game.json: bonuses[1]: expected a number");
  EXPECT_EQ(log.lines()[1].text, "game.json: bonuses[3]: expected a number");
}

}  // namespace
}  // namespace game
