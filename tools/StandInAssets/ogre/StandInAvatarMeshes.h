#pragma once
// Stand-ins for the 3D avatar's assets, made with OGRE's own serializers: a small jointed figure
// of boxes (male and female) with the skeleton the game animates, every skeletal animation and
// every body and face pose the avatar code names, the hair, beard, glasses and hat meshes (the
// built-in ones and the wardrobe's), their materials, the body material "CharacterSh" and the
// name-tag font "BlueHighway".
//
// Layout in the game root (files already there are never replaced):
//   Avatar/         meshes, "StandInAvatar.skeleton", "BlueHighway.ttf"
//   16BIT/          the same meshes for the 16-bit mode
//   AvatarScripts/  "StandInAvatar.material", "BlueHighway.fontdef" (scripts only: a folder the
//                   game lists for its meshes must hold no scripts, or they are parsed twice)
#include <string>
#include <vector>

class StandInAvatarMeshes {
public:
    struct Report {
        std::vector<std::string> written;
        std::vector<std::string> kept;
        std::vector<std::string> errors;
        bool Ok() const { return errors.empty(); }
    };

    // The bodies every look can fall back to, and the preset players' bodies.
    static std::vector<std::string> BodyMeshNames();
    // Hair, hats, beards and glasses: the built-in tables' and the wardrobe's.
    static std::vector<std::string> AttachmentMeshNames();
    // Every material the avatar code sets by name.
    static std::vector<std::string> MaterialNames();
    // The skeletal animations of the stand-in skeleton.
    static std::vector<std::string> AnimationNames();

    // Needs OGRE's root to exist (the managers and a hardware buffer manager).
    Report Run(const std::string& gameRoot);
};
