#pragma once

// A commented-out include is no include: the runner stays above.
// #include "game/runner/Track.h"
#include "engine/audio/Sound.h"
#include "engine/render/Mesh.h"
