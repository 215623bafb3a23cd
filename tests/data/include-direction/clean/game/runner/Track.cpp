#include "game/runner/Track.h"
#include "game/core/Score.h"
#include <glm/vec3.hpp>
