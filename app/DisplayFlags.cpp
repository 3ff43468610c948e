/*
 * Gives the three display switches their storage; each starts off.
 */
#include "app/DisplayFlags.h"

bool ForcePowerOfTwoTextures = false;
bool AvatarCacheEnabled = false;
bool AvatarSixteenBitMeshes = false;
