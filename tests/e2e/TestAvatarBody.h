#pragma once
// A tiny skinned figure made in code for the end-to-end tests of the avatar's animation channels
// and live picture: a torso box on the bone "Spine" and a head box on the bone "Head" (feet at
// y 40, head top at y 95, facing +z, in one solid colour), and one skeleton animation for every
// name the seat frames play. "Head_Turn_90_L" / "_R" turn the head 90 degrees left / right over
// one second; "Table_Sitout" lowers the spine by 20 over one second; every other animation nods
// the spine over two seconds.
//
// The game's own stand-in body ("M_PantsTShirtLOD.mesh", the body every look falls back to, with
// its skeleton and the animations the avatar plays) comes from a staged game root: UseGameRoot
// makes it loadable, and Load takes it by name.
#include <string>

namespace Ogre {
class Entity;
class SceneManager;
} // namespace Ogre

class Casino3DCharacter;

namespace TestAvatarBody {

extern const char* const MeshName;
// Every animation name the mesh has.
extern const char* const AnimationNames[];
extern const int AnimationCount;
// The staged stand-in body and the resource group its mesh, skeleton and materials are in.
extern const char* const StandInMeshName;
extern const char* const StandInGroup;

// Makes the mesh, its skeleton and material in group "General" once.
void Prepare();
// Stages the game root of that name (see RunningGame) once per program and makes its files
// loadable as the game's resources.cfg does: the root, with its sub-folders, in group "General"
// (frame images, fonts), and the avatar stand-ins in StandInGroup. False when staging failed.
bool UseGameRoot(const std::string& rootName);
// Loads the character into the scene as the avatar code does: node base + "SceneNode" under the
// root, entity base + "Entity" of the mesh (the test figure, or StandInMeshName after
// UseGameRoot) with cumulative blending, visible. Unload reverses it (and stops the channels
// first).
void Load(Casino3DCharacter& character, Ogre::SceneManager* sceneManager, const std::string& meshName = MeshName);
void Unload(Casino3DCharacter& character);

} // namespace TestAvatarBody
