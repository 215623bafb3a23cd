/*
 * Sets Application's atomic quit flag on SIGINT or SIGTERM; RunFrames tests it before starting
 * each frame.
 */
#include "engine/app/QuitSignals.h"

#include <csignal>

#include "engine/app/Application.h"

namespace engine {

namespace {

extern "C" void AskToQuit(int signal) {
  Application::Quit();
  std::signal(signal, SIG_DFL);
}

}  // namespace

void QuitSignals::Install() {
  std::signal(SIGINT, AskToQuit);
  std::signal(SIGTERM, AskToQuit);
}

}  // namespace engine
