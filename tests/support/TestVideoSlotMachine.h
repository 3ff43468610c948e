#pragma once
// The test video machine now lives with the game's machines (it can be played in developer mode);
// this header keeps the older include path working.
#include "machines/test/TestVideoSlotMachine.h"
