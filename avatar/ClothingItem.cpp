/*
 * Completes a mesh name for the wearer's sex, leaving hair and already prefixed names alone.
 */
#include "avatar/ClothingItem.h"

#include "avatar/ClothingCategory.h"

namespace {
bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match only at the start.
    return text.rfind(prefix, 0) == 0;
}
} // namespace

std::string ClothingItem::GetWornMeshName(bool male) const {
    if (MeshName.empty() || Category == ClothingCategoryHair) return MeshName;
    if (StartsWith(MeshName, "M_") || StartsWith(MeshName, "F_") || StartsWith(MeshName, "Fem_")) return MeshName;
    return (male ? "M_" : "F_") + MeshName;
}
