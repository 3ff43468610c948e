// make_standin_avatars <game-root>
// Makes the stand-in meshes, skeleton, materials and name-tag font of the 3D avatar that
// <game-root> lacks (see StandInAvatarMeshes.h). Exits non-zero when one could not be made.
#include "tools/StandInAssets/ogre/StandInAvatarMeshes.h"

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(stderr, "usage: make_standin_avatars <game-root>\n");
        return 2;
    }
    // OGRE without a render system: its managers and plain memory buffers are all the
    // serializers need. Its log stays quiet unless something goes wrong.
    auto logs = std::make_unique<Ogre::LogManager>();
    logs->createLog("make_standin_avatars.log", true, false, true);
    logs->setLogDetail(Ogre::LL_LOW);
    StandInAvatarMeshes::Report report;
    {
        Ogre::Root root("", "", "");
        Ogre::DefaultHardwareBufferManager buffers;
        report = StandInAvatarMeshes().Run(argv[1]);
        Ogre::MeshManager::getSingleton().removeAll();
        Ogre::SkeletonManager::getSingleton().removeAll();
    }
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    std::printf("make_standin_avatars: %zu files made, %zu already there, %zu errors\n", report.written.size(),
                report.kept.size(), report.errors.size());
    return report.Ok() ? 0 : 1;
}
