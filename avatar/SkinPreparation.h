#pragma once
// How a character that is loaded gets its skin texture, as far as files go: a character that is
// not high-detail takes its texture from the cache file of its id and skin version when there is
// one; otherwise older versions are removed, a request goes to the avatar texture worker, and
// the character stays not ready (its body hidden) until a finished job finds the new file.
//
// The character's 3D side (putting the texture on the body's material, showing or hiding the
// body) registers a hook that runs whenever the readiness is set. Render thread only.
#include <functional>
#include <string>

class Casino3DCharacter;

class SkinPreparation {
public:
    // Called after the readiness is set, with the character's new SkinReady.
    using SceneHook = std::function<void(Casino3DCharacter& character, bool ready)>;
    // An empty function removes the hook.
    static void SetSceneHook(SceneHook hook);

    // Not ready: SkinReady false. Ready: a high-detail character is ready at once (its texture is
    // made in memory); any other one becomes ready only when its cache file exists, and the
    // file becomes its SkinTextureName; without the file it stays not ready. Then the hook.
    static void SetSkinReady(Casino3DCharacter& character, bool ready);

    // The cache file's path for the character's id and version when the file exists, else empty.
    static std::string GetSkinCachePath(const Casino3DCharacter& character);
    // Removes the cache files of the character's versions below its present one.
    static int DeleteOldSkinCaches(const Casino3DCharacter& character);

    // The cache side of preparing the skin of a character that is not high-detail. With a cache
    // file: it becomes SkinTextureName, "Using cached texture for " + identity name is logged and
    // the character is set ready; returns true. Without: older versions are removed, the
    // character is queued on the avatar texture worker (if there is one), its texture name is
    // emptied and it is set not ready; returns false.
    static bool PrepareFromCache(Casino3DCharacter& character);
};
