// A backend may use its own library and every layer below it.
#include "engine/app/sdl/Window.h"
#include "engine/audio/Sound.h"
#include "engine/render/gl/GlMesh.h"
#include <SDL.h>
