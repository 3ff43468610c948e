#pragma once
// One wearable thing of the wardrobe: a garment painted into the skin texture as up to four
// layers, or a hairstyle, glasses or hat attached to the head as a mesh with a material.
#include "avatar/ClothingLayer.h"

#include <cstdint>
#include <string>

struct ClothingItem {
    static constexpr int MaxLayers = 4;

    int32_t Id = 0;
    int32_t Category = 0;   // a ClothingCategory
    int32_t LayerCount = 0; // how many Layers are used, 0..4
    ClothingLayer Layers[MaxLayers];
    std::string IconName; // thumbnail; nothing in the game reads it
    // Hat or glasses: the material of the attached mesh. Hairstyle: the start of the material's
    // name, followed by the hair colour number (1 upwards).
    std::string MaterialName;
    // Hairstyle: the mesh file. Hat or glasses: the base name behind the sex prefix.
    std::string MeshName;
    // Worn as the top: a texture on the avatar material's decal pass; empty removes the pass.
    std::string DecalName;

    // The mesh file to attach for an avatar of that sex: a hairstyle's mesh as it is; for glasses
    // and hats "M_" or "F_" in front of the base name, unless the name already says which model
    // it was made for ("M_", "F_" or "Fem_": the female glasses "Fem_Glasses_3.mesh" stay as they
    // are instead of becoming "F_Fem_Glasses_3.mesh"). Empty for an item without a mesh.
    std::string GetWornMeshName(bool male) const;
};
