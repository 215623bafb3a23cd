#include "game/runner/Track.h"
#include "engine/render/gl/GlMesh.h"
#include <SDL.h>
