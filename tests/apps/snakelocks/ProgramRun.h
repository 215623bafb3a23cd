#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace snakelocks::testing {

struct Outcome {
  int exitCode = -1;
  std::string output;  // stdout and stderr together, in order
};

// Runs a shell command line, as a player types it, and waits for it to end.
inline Outcome RunProgram(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[4096];
  while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) outcome.output += buffer;
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace snakelocks::testing
