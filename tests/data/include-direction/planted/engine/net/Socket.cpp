#include "engine/core/Base.h"
