#include "engine/render/gl/GlMesh.h"

#include <epoxy/gl.h>
