/*
 * Holds the one shared settings object, built with defaults on first use.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings& RenderSettings::current() {
  static RenderSettings settings;
  return settings;
}

}  // namespace engine
