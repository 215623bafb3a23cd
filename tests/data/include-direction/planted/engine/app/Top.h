#pragma once
#include "engine/render/gl/GlMesh.h"
#include <SDL.h>
