// The engine knows nothing of the game, nor of folders outside its layers.
// #include "engine/app/Top.h"

#include "engine/net/Socket.h"

  #include "game/core/Score.h"
