#pragma once
// Process-wide display switches, filled from the display preferences before anything else starts.

// Textures must have power-of-two sizes (older cards); new avatars then start with a flat look.
extern bool ForcePowerOfTwoTextures;
// Baked avatar skin textures are kept in DDS cache files.
extern bool AvatarCacheEnabled;
// Avatar meshes use 16-bit indices.
extern bool AvatarSixteenBitMeshes;
