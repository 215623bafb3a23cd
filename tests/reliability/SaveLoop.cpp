// Saves a counter into a preference file as fast as the disk allows, for the tests that kill it
// at random moments. Usage: snakelocks_save_loop FILE SAVES
// Prints "loaded N" with the counter it found, then "committed N" after each save the store
// reports as on disk; exits 1 at the first save that is not.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"

namespace {

// One write a line, unbuffered: a kill right after it cannot take the line back.
void Say(const char* what, int counter) {
  char line[64];
  const int length = std::snprintf(line, sizeof line, "%s %d\n", what, counter);
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line, length);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE SAVES\n", argv[0]);
    return 2;
  }
  const int saves = std::atoi(argv[2]);
  engine::PreferenceStore store{std::filesystem::path(argv[1])};
  int counter = store.GetInt("counter", 0);
  Say("loaded", counter);
  for (int save = 0; save < saves; ++save) {
    ++counter;
    store.SetInt("counter", counter);
    store.SetString("counterText", std::to_string(counter));
    // The file's size changes from save to save, so a torn or mixed file cannot pass for whole.
    store.SetString("padding", std::string(counter % 4096, 'x'));
    store.Commit();
    if (!store.Flush()) return 1;
    Say("committed", counter);
  }
  return engine::Log::errorCount() == 0 ? 0 : 1;
}
