/*
 * Turns an environment variable, read anew on each call, into a round count. An unusable value is
 * recorded as a test failure and then treated as unset.
 */
#include "tests/reliability/ReliabilityScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace snakelocks::testing {
namespace {

constexpr const char* kVariable = "SNAKELOCKS_RELIABILITY_SCALE";

// The scale, or nothing for the short form.
std::optional<double> Scale() {
  const char* text = std::getenv(kVariable);
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  const double scale = std::strtod(text, &end);
  // Text left after the number, as in "2x", is refused. The negated range also catches NaN, which
  // fails both comparisons.
  if (*end != '\0' || !(scale > 0.0 && scale <= 1000.0)) {
    ADD_FAILURE() << kVariable << "=" << text << " is not a number above 0 and at most 1000";
    return std::nullopt;
  }
  return scale;
}

}  // namespace

int ScaledCount(int full, int shortForm) {
  const std::optional<double> scale = Scale();
  if (!scale) return shortForm;
  // 1000 rounds at 0.25 give 250; 20 at 0.01 round to 0 and are raised to 1.
  return std::max(1, static_cast<int>(std::lround(full * *scale)));
}

}  // namespace snakelocks::testing
