/*
 * Settles whether a character's skin comes from a cached file or has to wait for the texture
 * worker. PrepareFromCache makes that choice, and both outcomes end in SetSkinReady, which looks
 * for the file again unless the character is high-detail. A single hook, shared by all characters,
 * then passes the result on.
 */
#include "avatar/SkinPreparation.h"

#include "avatar/AvatarTextureWorker.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/SkinCache.h"
#include "platform/Log.h"

#include <utility>

namespace {
SkinPreparation::SceneHook g_sceneHook;
} // namespace

void SkinPreparation::SetSceneHook(SceneHook hook) {
    g_sceneHook = std::move(hook);
}

void SkinPreparation::SetSkinReady(Casino3DCharacter& character, bool ready) {
    if (!ready) {
        character.SkinReady = false;
    } else if (character.HighDetail) {
        character.SkinReady = true;
    } else {
        const std::string path = GetSkinCachePath(character);
        // A missing file leaves the old texture name in place; only SkinReady tells the result.
        if (!path.empty()) character.SkinTextureName = path;
        character.SkinReady = !path.empty();
    }
    // Passes the stored state, not the argument: the two differ when ready was asked for without a
    // cache file.
    if (g_sceneHook) g_sceneHook(character, character.SkinReady);
}

std::string SkinPreparation::GetSkinCachePath(const Casino3DCharacter& character) {
    return SkinCache::FindFile(character.CharacterId, character.SkinVersion);
}

int SkinPreparation::DeleteOldSkinCaches(const Casino3DCharacter& character) {
    return SkinCache::DeleteOldVersions(character.CharacterId, character.SkinVersion);
}

bool SkinPreparation::PrepareFromCache(Casino3DCharacter& character) {
    const std::string path = GetSkinCachePath(character);
    if (!path.empty()) {
        character.SkinTextureName = path;
        Platform::LogLine("Using cached texture for " + character.IdentityName);
        SetSkinReady(character, true);
        return true;
    }
    DeleteOldSkinCaches(character);
    if (AvatarTextureWorker* worker = GetAvatarTextureWorker()) worker->Enqueue(&character);
    // Emptied before SetSkinReady, so that the hook does not see the name of an outdated file.
    character.SkinTextureName.clear();
    SetSkinReady(character, false);
    return false;
}
