#pragma once
#include "engine/core/Base.h"
#include "game/runner/Track.h"
