#pragma once
// The test video machine's tables now live beside it in machines/test/; this header keeps the
// older include path working.
#include "machines/test/TestVideoSlotMachineTables.h"
