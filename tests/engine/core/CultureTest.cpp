/*
 * Pins how numbers become text under different separators and where those separators come from.
 * The CultureFormat tests run tables of values through Format and FormatGeneral with a point
 * culture and a comma culture, covering rounding, grouping, signs and refused formats. The
 * CultureSystem tests read separators from the platform's locales, steering the environment
 * through ScopedEnvironment, which restores it afterwards. The current culture, the environment
 * and the C locale are shared by the whole process, so a test that changes one has to put it back.
 */
#include "engine/core/Culture.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <locale.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

const Culture kPoint = Culture::Invariant();
const Culture kComma = Culture::FromSeparators(",", ".");

// One value and format with the text expected under kPoint and under kComma.
struct FormatCase {
  double value;
  const char* format;
  const char* point;
  const char* comma;
};

TEST(CultureFormat, PointAndCommaCultures) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const std::vector<FormatCase> cases = {
      // Exact ties go away from zero, where to_chars and printf would go to even.
      {2.5, "F0", "3", "3"},
      {-2.5, "F0", "-3", "-3"},
      {0.5, "F0", "1", "1"},
      {0.25, "F1", "0.3", "0,3"},
      {0.125, "F2", "0.13", "0,13"},
      {-0.125, "F2", "-0.13", "-0,13"},
      // Not ties: the doubles lie just below (1.005, 0.35) or above (0.05) what is written.
      {1.005, "F2", "1.00", "1,00"},
      {0.35, "F1", "0.3", "0,3"},
      {0.05, "F1", "0.1", "0,1"},
      {12.345678, "F2", "12.35", "12,35"},
      // Carries through every digit, into a new group.
      {9.5, "F0", "10", "10"},
      {99.96, "F1", "100.0", "100,0"},
      {999.5, "n0", "1,000", "1.000"},
      {-999.5, "n0", "-1,000", "-1.000"},
      // Nothing left but zeros: no minus sign.
      {-0.04, "F1", "0.0", "0,0"},
      {-0.0, "F2", "0.00", "0,00"},
      {-0.4, "n0", "0", "0"},
      {-1e-300, "F2", "0.00", "0,00"},
      // F never groups.
      {1234.5, "F1", "1234.5", "1234,5"},
      {1234567.0, "F0", "1234567", "1234567"},
      // Grouping thresholds and large values.
      {999.0, "n0", "999", "999"},
      {1000.0, "n0", "1,000", "1.000"},
      {999999.0, "n0", "999,999", "999.999"},
      {1000000.0, "n0", "1,000,000", "1.000.000"},
      {1234567.0, "n0", "1,234,567", "1.234.567"},
      {-1234567.0, "n0", "-1,234,567", "-1.234.567"},
      {2147483647.0, "n0", "2,147,483,647", "2.147.483.647"},
      {1e15, "n0", "1,000,000,000,000,000", "1.000.000.000.000.000"},
      {1234.56, "N1", "1,234.6", "1.234,6"},
      {1234.5, "n2", "1,234.50", "1.234,50"},
      {0.5, "N", "0.50", "0,50"},
      {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN", "NaN"},
      {kInfinity, "n0", "Infinity", "Infinity"},
      {-kInfinity, "F1", "-Infinity", "-Infinity"},
  };
  for (const FormatCase& c : cases) {
    // std::to_string prints six decimals, so tiny values such as -1e-300 look like zero in the
    // trace; the format helps to tell the cases apart.
    SCOPED_TRACE(std::to_string(c.value) + " " + c.format);
    EXPECT_EQ(Culture::Format(c.value, c.format, kPoint), c.point);
    EXPECT_EQ(Culture::Format(c.value, c.format, kComma), c.comma);
  }
}

TEST(CultureFormat, LargestDoubleKeepsEveryDigit) {
  // 99 decimals on the largest double gives the longest text in these tests, so a fixed buffer
  // that is too short would show here.
  const std::string text = Culture::Format(-std::numeric_limits<double>::max(), "N99", kPoint);
  EXPECT_EQ(text.substr(0, 24), "-179,769,313,486,231,570");
  // A minus sign, 309 digits, (309 - 1) / 3 = 102 group separators, the point and 99 decimals: 512
  // characters.
  EXPECT_EQ(text.size(), 1 + 309 + 102 + 1 + 99u);
  // The largest double is a whole number, so its decimals are zeros.
  EXPECT_EQ(text.substr(text.size() - 4), "0000");
}

TEST(CultureFormat, MultiByteAndEmptyGroupSeparators) {
  // U+202F takes three bytes in UTF-8, so a separator has to be handled as a string and not as one
  // char.
  const Culture narrowSpace = Culture::FromSeparators(",", "\u202F");
  EXPECT_EQ(Culture::Format(1234567.25, "N2", narrowSpace), "1\u202F234\u202F567,25");
  const Culture ungrouped = Culture::FromSeparators(".", "");
  EXPECT_EQ(Culture::Format(1234567.0, "n0", ungrouped), "1234567");
}

struct IntegerCase {
  std::int64_t value;
  const char* format;
  const char* comma;
};

TEST(CultureFormat, IntegersAreExact) {
  constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
  // D pads the digits to the given width without counting the sign, and never shortens: -42 with
  // d4 has four digits after the minus, and 12345 with D2 stays whole. The smallest int64 has no
  // positive counterpart in 64 bits, so its sign cannot be dropped by plain negation.
  const std::vector<IntegerCase> cases = {
      {42, "D", "42"},
      {42, "D4", "0042"},
      {-42, "d4", "-0042"},
      {12345, "D2", "12345"},
      {kSmallest, "D", "-9223372036854775808"},
      {kSmallest, "n0", "-9.223.372.036.854.775.808"},
      {9007199254740993, "F1", "9007199254740993,0"},  // 2^53 + 1: no double holds it
      {1000, "N2", "1.000,00"},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + c.format);
    EXPECT_EQ(Culture::Format(c.value, c.format, kComma), c.comma);
  }
  // Above the int64 range, so unsigned values must not pass through a signed type, where this one
  // would become -1.
  EXPECT_EQ(Culture::Format(std::numeric_limits<std::uint64_t>::max(), "n0", kPoint),
            "18,446,744,073,709,551,615");
}

TEST(CultureFormat, GeneralFormIsTheShortestTextOfTheFloat) {
  const Culture comma = Culture::FromSeparators(",", ".");
  const struct {
    float value;
    const char* point;
    const char* comma;
  } cases[] = {
      {30.0f, "30", "30"},
      {18.5f, "18.5", "18,5"},
      {0.1f, "0.1", "0,1"},
      {-0.25f, "-0.25", "-0,25"},
      {-0.0f, "0", "0"},
      {1234567.0f, "1234567", "1234567"},
      {1e30f, "1E+30", "1E+30"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
      {-INFINITY, "-Infinity", "-Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Culture::FormatGeneral(c.value, Culture::Invariant()), c.point) << c.value;
    EXPECT_EQ(Culture::FormatGeneral(c.value, comma), c.comma) << c.value;
  }
}

TEST(CultureFormat, UnsupportedFormatsLogAnErrorAndGiveNothing) {
  // "D" is valid for integers but refused here because 1.5 is a double. F100 is one past the 99
  // decimals used above, and F1x has text left after its number.
  for (const char* format : {"", "G", "X2", "F-1", "F100", "F1x", "D"}) {
    SCOPED_TRACE(format);
    // A fresh capture in each pass keeps the count at one error per format.
    LogCapture capture;
    EXPECT_EQ(Culture::Format(1.5, format, kPoint), "");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "unsupported number format"));
  }
}

TEST(CultureFormat, DefaultsToTheCurrentCulture) {
  // Kept so that the last line can put it back; tests that run later in this process would
  // otherwise inherit kPoint.
  const Culture before = Culture::Current();
  Culture::SetCurrent(kComma);
  EXPECT_EQ(Culture::Format(1500.0, "N2"), "1.500,00");
  Culture::SetCurrent(kPoint);
  EXPECT_EQ(Culture::Format(1500.0, "N2"), "1,500.00");
  Culture::SetCurrent(before);
}

// Sets or unsets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied into a string before the change, since setenv or unsetenv may
    // invalidate the pointer from getenv. A variable that was unset is kept as nullopt, which
    // differs from one set to an empty string.
    m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    // A null value means unset.
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    // Goes backwards so that a name set twice ends at its oldest value. With LC_ALL set to C and
    // then unset, the undo first writes C and then the value from before the test.
    for (auto saved = m_saved.rbegin(); saved != m_saved.rend(); ++saved) {
      if (saved->second) {
        setenv(saved->first.c_str(), saved->second->c_str(), 1);
      } else {
        unsetenv(saved->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

bool LocaleInstalled(const char* name) {
  // newlocale builds a separate locale object and returns a null one when the name is not
  // installed, so the probe leaves the global locale as it is.
  const locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t{});
  if (locale == locale_t{}) return false;
  freelocale(locale);
  return true;
}

TEST(CultureSystem, LeavesTheGlobalLocaleAlone) {
  // With the environment naming another locale, a setlocale(LC_NUMERIC, "") would show.
  ScopedEnvironment environment;
  environment.Set("LC_ALL", "C.UTF-8");
  // Copied into a string because a later setlocale call may overwrite the text it points to. A
  // null second argument only asks for the name.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  Culture::System();
  Culture::FromLocale("de_DE.UTF-8");
  Culture::FromLocale("");
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

TEST(CultureSystem, PlainOrUnknownLocalesGiveInvariant) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Culture::FromLocale(name), Culture::Invariant());
  }
  ScopedEnvironment environment;
  // An empty locale name is resolved through these three variables, so each has to go before the
  // default is reached.
  environment.Set("LC_ALL", nullptr);
  environment.Set("LC_NUMERIC", nullptr);
  environment.Set("LANG", nullptr);
  EXPECT_EQ(Culture::FromLocale(""), Culture::Invariant());
}

TEST(CultureSystem, ReadsTheSeparatorsOfAnInstalledLocale) {
  // Without this check an absent locale would give Invariant and fail the comparison below for a
  // reason outside the code.
  if (!LocaleInstalled("de_DE.UTF-8")) {
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed; on Debian `sudo apt-get install "
                    "locales-all` installs it (or enable it in /etc/locale.gen and run locale-gen)";
  }
  EXPECT_EQ(Culture::FromLocale("de_DE.UTF-8"), Culture::FromSeparators(",", "."));
  // LC_ALL overrides the others, as it does for setlocale.
  ScopedEnvironment environment;
  // LANG has the lowest rank of the three, so LC_NUMERIC is cleared to let it through once LC_ALL
  // is gone.
  environment.Set("LANG", "de_DE.UTF-8");
  environment.Set("LC_NUMERIC", nullptr);
  environment.Set("LC_ALL", "C");
  EXPECT_EQ(Culture::FromLocale(""), Culture::Invariant());
  // Removing the override brings LANG's separators back, which shows that the environment is read
  // again on each call.
  environment.Set("LC_ALL", nullptr);
  EXPECT_EQ(Culture::FromLocale(""), Culture::FromSeparators(",", "."));
}

}  // namespace
}  // namespace engine
