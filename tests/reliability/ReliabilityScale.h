#pragma once

namespace snakelocks::testing {

// How many rounds a save loop runs. With SNAKELOCKS_RELIABILITY_SCALE unset, the short form of
// `make test`: `shortForm`. Set, `full` times its value (1 in `make reliability`), at least 1; a
// value that is not a number above 0 and at most 1000 fails the calling test.
int ScaledCount(int full, int shortForm);

}  // namespace snakelocks::testing
