#include "engine/core/Base.h"
#include "engine/app/Top.h"
