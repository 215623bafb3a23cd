#pragma once
#include "engine/core/Base.h"
#  include "engine/audio/Sound.h"
