/*
 * Builds a simple box-shaped avatar set with OGRE (skeleton, bodies, attachments, material script,
 * font definition) and writes the files that the given root does not have yet. Run drives it all:
 * the skeleton comes first because each body is bound to it, then bodies and attachments go from
 * Geometry through BuildMesh and the pose functions to ExportMesh. Mesh, material and pose names
 * come from the avatar tables and the clothing catalogue, while shapes, colours and motions are
 * made here. Each output passes through one Writer, which fills the report that Run returns.
 * OGRE's mesh, skeleton and hardware buffer managers must exist before Run is called.
 */
#include "tools/StandInAssets/ogre/StandInAvatarMeshes.h"

#include "avatar/AvatarAttachmentTables.h"
#include "avatar/AvatarBodyMeshName.h"
#include "avatar/Casino3DCharacterTables.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/ClothingCategory.h"
#include "avatar/ClothingItem.h"
#include "avatar/SkinComposerTables.h"

#include <Ogre.h>
#include <OgreMeshSerializer.h>
#include <OgreSkeletonSerializer.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Serves both as the skeleton's resource name and as its file name. An exported body stores the
// resource name as its skeleton link, so the two have to stay equal.
const char* const kSkeletonName = "StandInAvatar.skeleton";
// Upper bound for reading PoseSlotNames, which needs at least this many entries.
constexpr int kPoseSlots = 60;
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Bones of the stand-in skeleton: handle order, parent, position in the model (feet at y 0,
// facing +z).
enum BoneId { Root, Pelvis, Spine, Neck, Head, LeftArm, RightArm, LeftLeg, RightLeg, BoneCount };
struct BoneDef {
    const char* name;
    // Index of the parent bone, or -1 for the root. It must be lower than the bone's own index,
    // because BuildSkeleton attaches each bone to one it has already created.
    int parent;
    // Absolute, not relative to the parent. BuildSkeleton subtracts the parent's position: the
    // neck at 74 under the spine at 54 gets a local height of 20.
    Ogre::Vector3 position; // in the model
};
// Rows must stay in BoneId order, since the row index becomes the bone handle that vertices and
// animation tracks refer to.
const BoneDef kBones[BoneCount] = {
    {"Root", -1, {0, 0, 0}},           {"Pelvis", Root, {0, 44, 0}},     {"Spine", Pelvis, {0, 54, 0}},
    {"Neck", Spine, {0, 74, 0}},       {"Head", Neck, {0, 79, 0}},       {"L_Arm", Spine, {14.5f, 72, 0}},
    {"R_Arm", Spine, {-14.5f, 72, 0}}, {"L_Leg", Pelvis, {5.5f, 44, 0}}, {"R_Leg", Pelvis, {-5.5f, 44, 0}},
};

// The head bone is turned so that an attachment hung on it with the game's fixed orientation
// (Ry(-90) Rx(96.83671) Rz(180)) stands upright in the model's axes: attachments are modelled
// around the head bone's position in the model's own axes.
Ogre::Quaternion AttachmentOrientation() {
    // Quaternion products apply from right to left: the turn about z comes first, then x, then y.
    return Ogre::Quaternion(Ogre::Degree(-90.0f), Ogre::Vector3::UNIT_Y) *
           Ogre::Quaternion(Ogre::Degree(96.83671f), Ogre::Vector3::UNIT_X) *
           Ogre::Quaternion(Ogre::Degree(180.0f), Ogre::Vector3::UNIT_Z);
}
// Being the inverse, it cancels the attachment's orientation: bone times attachment gives the
// identity. Change the angles in AttachmentOrientation only, so that both sides keep matching.
Ogre::Quaternion HeadBindOrientation() {
    return AttachmentOrientation().Inverse();
}

struct Vertex {
    Ogre::Vector3 position;
    Ogre::Vector3 normal;
    float u, v;
};

// Triangles with one bone per vertex.
struct Geometry {
    std::vector<Vertex> vertices;
    // 16-bit indices limit a mesh to 65536 vertices. A box takes 24, so the figures here stay far
    // below that.
    std::vector<Ogre::uint16> indices;
    // Runs parallel to the vertices, one BoneId for each. BuildMesh reads it only for skinned
    // meshes.
    std::vector<int> bones;

    // An axis-aligned box, texture coordinates projected from the front.
    void AddBox(const Ogre::Vector3& lo, const Ogre::Vector3& hi, int bone) {
        // A corner number is three bits: bit 0 picks high x, bit 1 high y, bit 2 high z. Corner 5
        // (binary 101) is therefore high x, low y, high z, and the first face 1, 5, 7, 3 has bit 0
        // set throughout, which makes it the +x side.
        static const int kFaces[6][4] = {{1, 5, 7, 3}, {4, 0, 2, 6}, {2, 3, 7, 6},
                                         {4, 5, 1, 0}, {5, 4, 6, 7}, {0, 1, 3, 2}};
        static const Ogre::Vector3 kNormals[6] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_X,
                                                  Ogre::Vector3::UNIT_Y, Ogre::Vector3::NEGATIVE_UNIT_Y,
                                                  Ogre::Vector3::UNIT_Z, Ogre::Vector3::NEGATIVE_UNIT_Z};
        for (int f = 0; f < 6; ++f) {
            // Each face gets four vertices of its own, because corners shared between faces would
            // need three different normals.
            const Ogre::uint16 first = static_cast<Ogre::uint16>(vertices.size());
            for (int k = 0; k < 4; ++k) {
                const int c = kFaces[f][k];
                const Ogre::Vector3 p((c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z);
                // Maps x from -30..30 to u 0..1 and y from 0..100 to v 1..0. The head corner at x
                // 7, y 95 gets u 0.617 and v 0.05. Depth plays no part, so front and back show the
                // same piece of texture.
                vertices.push_back({p, kNormals[f], (p.x + 30.0f) / 60.0f, 1.0f - p.y / 100.0f});
                bones.push_back(bone);
            }
            // Splits the quad into two triangles along the diagonal from its first to its third
            // corner.
            for (int k : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<Ogre::uint16>(first + k));
        }
    }

    Ogre::AxisAlignedBox Bounds() const {
        // Starts as a null box, which the first merge replaces, so the origin is not drawn into
        // the bounds.
        Ogre::AxisAlignedBox box;
        for (const Vertex& v : vertices)
            box.merge(v.position);
        return box;
    }
};

// A pose moves some vertices: those whose position passes `select`, by `offset`.
template <typename Select>
void AddPose(Ogre::Mesh& mesh, const Geometry& g, const std::string& name, Select select, const Ogre::Vector3& offset) {
    // Target 0 is the mesh's shared vertex data, where BuildMesh puts all vertices. The pose is
    // created even if no vertex passes, which keeps later poses at their expected positions.
    Ogre::Pose* pose = mesh.createPose(0, name);
    // The index in the geometry is used as the index in the mesh, so g must be the same geometry
    // that the mesh was built from.
    for (size_t i = 0; i < g.vertices.size(); ++i)
        if (select(g.vertices[i].position)) pose->addVertex(i, offset);
}

// The direction a face pose pushes: larger / higher / wider words outward or up, the others in.
Ogre::Vector3 FaceOffset(const std::string& name, int slot) {
    // Case-sensitive search anywhere in the name. A name with none of these words counts as
    // shrinking.
    const bool grows = name.find("Large") != std::string::npos || name.find("High") != std::string::npos ||
                       name.find("Long") != std::string::npos || name.find("Wide") != std::string::npos ||
                       name.find("Up") != std::string::npos || name.find("Thick") != std::string::npos ||
                       name.find("Puffy") != std::string::npos || name.find("Protruding") != std::string::npos ||
                       name.find("Smile") != std::string::npos || name.find("Grin") != std::string::npos;
    const float amount = grows ? 0.8f : -0.6f;
    // The axis follows from the slot number alone, not from the feature named: slot 10 moves along
    // y, slot 11 along z, slot 12 along x.
    switch (slot % 3) {
    case 0:
        return Ogre::Vector3(amount, 0, 0);
    case 1:
        return Ogre::Vector3(0, amount, 0);
    default:
        return Ogre::Vector3(0, 0, amount);
    }
}

// Used for attachments only. AddBodyPoses sorts its slots by name prefix instead.
bool IsFaceSlot(int slot) {
    return slot >= 10; // "Eyes_Large" onwards
}

// Makes a mesh with one submesh, ready for poses and export. The two flags decide the buffer
// layout and the bone assignments only; the caller still has to bind the skeleton and add the
// poses afterwards. The name must be unused in the mesh manager.
Ogre::MeshPtr BuildMesh(const std::string& name, const Geometry& g, const std::string& material, bool skinned,
                        bool poses) {
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
    auto* data = new Ogre::VertexData();
    // The mesh takes ownership of the vertex data and frees it, so there is no delete here.
    mesh->sharedVertexData = data;
    data->vertexCount = g.vertices.size();
    Ogre::VertexDeclaration* decl = data->vertexDeclaration;
    // Grows into the vertex size: 12 bytes of position, 12 of normal and three sets of 8 give 48
    // bytes, or 12 floats.
    size_t offset = 0;
    decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    offset += 12;
    decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    offset += 12;
    // Set 0 carries the skin; the beauty mark and the top's decal passes use sets 1 and 2.
    for (unsigned short set = 0; set < 3; ++set) {
        decl->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, set);
        offset += 8;
    }
    std::vector<float> floats;
    floats.reserve(g.vertices.size() * offset / 4);
    for (const Vertex& v : g.vertices) {
        // The floats must follow the declaration exactly: position, normal, then the same u and v
        // three times. Adding an element above without adding it here would shift all the
        // following data.
        floats.insert(floats.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z});
        for (int set = 0; set < 3; ++set)
            floats.insert(floats.end(), {v.u, v.v});
    }
    // The final true asks for a shadow copy in system memory, which lets this write-only buffer be
    // read back when it is reorganised and exported.
    Ogre::HardwareVertexBufferSharedPtr vertices = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        offset, data->vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    vertices->writeData(0, vertices->getSizeInBytes(), floats.data(), true);
    data->vertexBufferBinding->setBinding(0, vertices);
    // Skinning and poses run in software into fresh copies of the buffer that holds the positions,
    // and they write the positions and normals only: anything else in that buffer (the texture
    // coordinates) would be drawn from whatever the copy held. Animated meshes keep their positions
    // apart, as OGRE lays them out.
    if (skinned || poses) data->reorganiseBuffers(decl->getAutoOrganisedDeclaration(skinned, poses, false));

    Ogre::SubMesh* sub = mesh->createSubMesh();
    // Ties the submesh to the shared vertices, so that the mesh-level bone assignments and poses
    // on target 0 affect it.
    sub->useSharedVertices = true;
    sub->indexData->indexCount = g.indices.size();
    sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, g.indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    sub->indexData->indexBuffer->writeData(0, sub->indexData->indexBuffer->getSizeInBytes(), g.indices.data(), true);
    sub->setMaterialName(material);

    // One bone with full weight makes each box move rigidly. The bone index is the BoneId, which
    // is also the handle given in BuildSkeleton.
    if (skinned) {
        for (size_t i = 0; i < g.vertices.size(); ++i) {
            Ogre::VertexBoneAssignment assignment;
            assignment.vertexIndex = static_cast<unsigned int>(i);
            assignment.boneIndex = static_cast<unsigned short>(g.bones[i]);
            assignment.weight = 1.0f;
            mesh->addBoneAssignment(assignment);
        }
    }
    Ogre::AxisAlignedBox bounds = g.Bounds();
    // The figure itself lies inside this box (arms to x 17, head top at y 95), so each body ends
    // up with these same bounds.
    if (skinned) bounds.merge(Ogre::AxisAlignedBox(-60, -30, -60, 60, 110, 60)); // room for the animations
    mesh->_setBounds(bounds);
    mesh->_setBoundingSphereRadius((bounds.getMaximum() - bounds.getMinimum()).length() / 2.0f);
    return mesh;
}

// The figure: legs, hips and torso, arms, neck, head with a nose; a woman a little narrower with
// longer hair painted by her attachments.
Geometry BodyGeometry(bool male) {
    Geometry g;
    // Scales widths only. The narrower arm reaches x 14.96 instead of 17, while neck, head,
    // heights and bone positions stay the same for both figures.
    const float w = male ? 1.0f : 0.88f;
    // Box edges meet at the joints: the legs end at 44, where the leg bones pivot, and the pelvis
    // ends at 54, where the spine starts. Heights changed here need the matching change in kBones
    // and in the pose ranges below.
    g.AddBox({2 * w, 0, -4}, {9 * w, 44, 4}, LeftLeg);
    g.AddBox({-9 * w, 0, -4}, {-2 * w, 44, 4}, RightLeg);
    g.AddBox({-10 * w, 44, -6}, {10 * w, 54, 6}, Pelvis);
    g.AddBox({-12 * w, 54, -6}, {12 * w, 74, 6}, Spine);
    g.AddBox({12 * w, 46, -3}, {17 * w, 73, 3}, LeftArm);
    g.AddBox({-17 * w, 46, -3}, {-12 * w, 73, 3}, RightArm);
    g.AddBox({-3, 74, -3}, {3, 79, 3}, Neck);
    g.AddBox({-7, 79, -7}, {7, 95, 7}, Head);
    g.AddBox({-1.2f, 84, 7}, {1.2f, 88, 9.5f}, Head); // the nose shows which way the figure faces
    return g;
}

// Body poses: the two arm poses first (the first two slots act on the mesh's first two poses by
// position), then every named slot in slot order.
void AddBodyPoses(Ogre::Mesh& mesh, const Geometry& g) {
    // Chosen by position, not by bone. On the wide figure this takes the whole arm boxes plus the
    // torso's lower corners at x 12, y 54. On the narrow one the inner arm side lies at 10.56 and
    // stays put, so only the outer side moves.
    auto arms = [](const Ogre::Vector3& p) { return std::fabs(p.x) > 11.5f && p.y > 45 && p.y < 74; };
    AddPose(mesh, g, AvatarAttachmentTables::AttachmentPoseName(0), arms, {0, 0, 1.5f});
    AddPose(mesh, g, AvatarAttachmentTables::AttachmentPoseName(1), arms, {0, 0, -1.0f});
    // Each branch creates exactly one pose, so a pose's index in the mesh equals its slot number.
    for (int slot = 2; slot < kPoseSlots; ++slot) {
        const std::string name = PoseSlotNames[slot];
        // Used by the last branch only, at half strength, so 0.4 or -0.3. There it moves the nose
        // and the head's upper front edge at y 95, while the lower edge at y 79 stays joined to
        // the neck.
        const Ogre::Vector3 offset = FaceOffset(name, slot);
        // An rfind from position 0 that returns 0 means that the name starts with the word. The
        // belly test then catches just the front corners at y 54, where pelvis and torso meet.
        // Both boxes move by the same offset, so no gap opens.
        if (name.rfind("Belly", 0) == 0) {
            AddPose(mesh, g, name, [](const Ogre::Vector3& p) { return p.z > 0 && p.y > 46 && p.y < 66; },
                    {0, 0, name.find("Large") != std::string::npos ? 4.0f : -2.0f});
        } else if (name.rfind("Hips", 0) == 0 || name.rfind("Legs", 0) == 0 || name.rfind("Arms", 0) == 0) {
            const bool large = name.find("Large") != std::string::npos;
            // Height range by body part: legs 0 to 44, hips 44 to 54, arms 46 to 73.
            const float lo = name.rfind("Legs", 0) == 0 ? 0.0f : name.rfind("Hips", 0) == 0 ? 44.0f : 46.0f;
            const float hi = name.rfind("Legs", 0) == 0 ? 44.0f : name.rfind("Hips", 0) == 0 ? 54.0f : 73.0f;
            Ogre::Mesh* target = &mesh;
            Ogre::Pose* pose = target->createPose(0, name);
            for (size_t i = 0; i < g.vertices.size(); ++i) {
                const Ogre::Vector3& p = g.vertices[i].position;
                // Both limits are included, so a hips pose also takes the leg tops at 44 and the
                // torso's bottom at 54, and the boxes stay joined. Vertices near x 0 are left out
                // because they belong to neither side.
                if (p.y < lo || p.y > hi || std::fabs(p.x) < 0.5f) continue;
                // Pushes each side away from the middle by 1.5 for a large name, or towards it by
                // 1 for the others.
                pose->addVertex(i, Ogre::Vector3((p.x > 0 ? 1.0f : -1.0f) * (large ? 1.5f : -1.0f), 0, 0));
            }
        } else {
            // Face poses move the front of the head.
            AddPose(
                mesh, g, name, [](const Ogre::Vector3& p) { return p.y > 80 && p.z > 6; }, offset * 0.5f);
        }
    }
}

// Face poses of an attachment follow the face's: every face slot's name, moving the whole piece a
// little the way the face moves.
void AddAttachmentPoses(Ogre::Mesh& mesh, const Geometry& g) {
    for (int slot = 2; slot < kPoseSlots; ++slot) {
        // The first pose made is therefore slot 10, so pose indices here do not equal slot numbers
        // as they do on a body. The pose name is what links the two.
        if (!IsFaceSlot(slot)) continue;
        const std::string name = PoseSlotNames[slot];
        AddPose(
            mesh, g, name, [](const Ogre::Vector3&) { return true; }, FaceOffset(name, slot) * 0.25f);
    }
}

// Attachments are modelled around the head bone (model y 79), in the model's axes.
enum class Piece { Hair, LongHair, Hat, Beard, Glasses };

// All boxes pass bone 0, but Run builds attachments unskinned, so the value is not used. Adding 79
// to a height gives its place on the body.
Geometry AttachmentGeometry(Piece piece) {
    Geometry g;
    switch (piece) {
    case Piece::Hair:
        // The cap spans model heights 90 to 97, covering the head's top at 95, and stands 0.6
        // outside its sides at x 7. The second box hangs down behind the head.
        g.AddBox({-7.6f, 11, -7.6f}, {7.6f, 18, 6.0f}, 0);
        g.AddBox({-7.6f, 4, -7.6f}, {7.6f, 11, -6.0f}, 0);
        break;
    case Piece::LongHair:
        g.AddBox({-7.6f, 11, -7.6f}, {7.6f, 18, 6.0f}, 0);
        // Reaches down to -6, model height 73, just below the top of the torso.
        g.AddBox({-7.6f, -6, -8.6f}, {7.6f, 11, -6.0f}, 0);
        break;
    case Piece::Hat:
        // A wide flat brim with the narrower crown standing on it at 15.5.
        g.AddBox({-11, 14, -11}, {11, 15.5f, 11}, 0);
        g.AddBox({-7.2f, 15.5f, -7.2f}, {7.2f, 24, 7.2f}, 0);
        break;
    case Piece::Beard:
        // Starts at z 6.5, inside the head's front face at 7, so no gap shows between beard and
        // face.
        g.AddBox({-5, 0, 6.5f}, {5, 5, 8.2f}, 0);
        break;
    case Piece::Glasses:
        // The lenses start at y 9, level with the top of the nose, and sit just in front of the
        // face.
        g.AddBox({-6, 9, 7.2f}, {-1, 12, 7.8f}, 0);
        g.AddBox({1, 9, 7.2f}, {6, 12, 7.8f}, 0);
        // One bar serves as bridge and side arms: its middle is hidden inside the head, and its
        // ends show beyond the head's sides at x 7.
        g.AddBox({-7.5f, 10.5f, -4}, {7.5f, 11.2f, 7.8f}, 0);
        break;
    }
    return g;
}

bool IsLongHair(const std::string& mesh) {
    return mesh.find("Pony") != std::string::npos || mesh.find("Long") != std::string::npos ||
           mesh.find("Pigtails") != std::string::npos || mesh.find("Afro") != std::string::npos;
}

struct AttachmentDef {
    std::string mesh;
    Piece piece;
};

std::vector<AttachmentDef> Attachments() {
    std::vector<AttachmentDef> out;
    // Different tables may name the same mesh. The first entry decides its piece and later ones
    // are dropped, so the order of the sources below matters.
    std::set<std::string> seen;
    auto add = [&](const std::string& mesh, Piece piece) {
        if (!mesh.empty() && seen.insert(mesh).second) out.push_back({mesh, piece});
    };
    // Index 0 is the female set and 1 the male set.
    for (int male = 0; male < 2; ++male) {
        for (int style = 0; style < AvatarAttachmentTables::HairStyleCount; ++style) {
            const std::string mesh = AvatarAttachmentTables::HairMesh(male != 0, style);
            add(mesh, IsLongHair(mesh) ? Piece::LongHair : Piece::Hair);
        }
        for (int style = 0; style < AvatarAttachmentTables::GlassesStyleCount; ++style)
            add(AvatarAttachmentTables::GlassesMesh(male != 0, style), Piece::Glasses);
    }
    for (int style = 0; style < AvatarAttachmentTables::BeardStyleCount; ++style)
        add(AvatarAttachmentTables::BeardMesh(style), Piece::Beard);
    for (int preset = 0; preset < SkinPresetCount; ++preset) {
        const std::string mesh = AvatarAttachmentTables::PresetHairMesh(preset);
        add(mesh, IsLongHair(mesh) ? Piece::LongHair : Piece::Hair);
    }
    ClothingCatalogue catalogue;
    catalogue.FindItem(0); // builds the content
    for (const auto& item : catalogue.GetItems()) {
        // Items without a mesh of their own have nothing to hang on the head bone.
        if (item->MeshName.empty()) continue;
        if (item->Category == ClothingCategoryHair) {
            add(item->MeshName, IsLongHair(item->MeshName) ? Piece::LongHair : Piece::Hair);
        } else {
            // Any category other than hair and glasses gets the hat shape.
            const Piece piece = item->Category == ClothingCategoryGlasses ? Piece::Glasses : Piece::Hat;
            // The worn name can depend on the wearer's sex, so both are asked for. If they are
            // equal, the second is dropped as a duplicate.
            add(item->GetWornMeshName(true), piece);
            add(item->GetWornMeshName(false), piece);
        }
    }
    return out;
}

// Colour of a material, from its name: hair by colour number, glasses brown or black, the rest a
// steady colour made from the name.
struct Rgb {
    float r, g, b;
};

Rgb MaterialColour(const std::string& name) {
    static const Rgb kHair[10] = {
        {0.08f, 0.06f, 0.05f}, {0.25f, 0.15f, 0.08f}, {0.45f, 0.28f, 0.12f}, {0.62f, 0.42f, 0.2f}, {0.35f, 0.2f, 0.1f},
        {0.85f, 0.7f, 0.4f},   {0.7f, 0.25f, 0.1f},   {0.55f, 0.55f, 0.55f}, {0.9f, 0.9f, 0.88f},  {0.2f, 0.2f, 0.6f}};
    // Colour words come before the number test, so a name with "Brown" in it keeps brown even if
    // it ends in digits.
    if (name.find("Brown") != std::string::npos) return {0.4f, 0.25f, 0.1f};
    if (name.find("Black") != std::string::npos) return {0.05f, 0.05f, 0.05f};
    // Walks back to where the trailing digits start. "BeardColor1" leaves one digit, so number is
    // 1 and the first hair colour is taken.
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    // Only one or two digits count as a colour number. An ending of 10 picks the last hair colour,
    // while 0, 12 or a three-digit ending falls through to the hash.
    if (digits < name.size() && name.size() - digits <= 2) {
        const int number = std::atoi(name.c_str() + digits);
        if (number >= 1 && number <= 10) return kHair[number - 1];
    }
    // FNV-1a over the name; unsigned overflow is part of the method. The same name gives the same
    // colour in each run, which std::hash does not promise.
    unsigned hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Each channel takes one byte of the hash and maps 0..255 to 0.3..0.9, which keeps the colours
    // clear of black and white.
    return {0.3f + 0.6f * static_cast<float>(hash & 0xFF) / 255.0f,
            0.3f + 0.6f * static_cast<float>((hash >> 8) & 0xFF) / 255.0f,
            0.3f + 0.6f * static_cast<float>((hash >> 16) & 0xFF) / 255.0f};
}

std::string MaterialScript(const std::vector<std::string>& names) {
    std::string out = "// Stand-in avatar materials, made by make_standin_avatars.\n\n";
    // The body: its first pass carries the skin texture (replaced per character), lit so the
    // figure's shape reads.
    out += "material CharacterSh\n{\n    technique\n    {\n        pass\n        {\n"
           "            ambient 1 1 1\n            diffuse 1 1 1\n"
           "            texture_unit\n            {\n                texture CharacterShBase.png\n"
           "                tex_coord_set 0\n            }\n        }\n    }\n}\n\n";
    char line[160];
    for (const std::string& name : names) {
        // The body material is already written above, and a second definition under the same name
        // would clash when OGRE parses the script.
        if (name == "CharacterSh") continue;
        const Rgb c = MaterialColour(name);
        std::snprintf(line, sizeof line, "%.3f %.3f %.3f", c.r, c.g, c.b);
        out += "material " + name + "\n{\n    technique\n    {\n        pass\n        {\n" + "            ambient " +
               line + "\n            diffuse " + line + "\n        }\n    }\n}\n\n";
    }
    return out;
}

// Animation keys: a bone turned about a model axis, or the pelvis lowered.
struct Motion {
    int bone;
    Ogre::Vector3 axis;
    float degrees;
    enum Shape { Rise, Swing, Turn, Sink } shape;
    // Only Swing reads this; the other shapes run once over the length.
    int cycles;
};

struct AnimationDef {
    const char* name;
    float length;
    std::vector<Motion> motions;
};

const Ogre::Vector3 X = Ogre::Vector3::UNIT_X;
const Ogre::Vector3 Y = Ogre::Vector3::UNIT_Y;
const Ogre::Vector3 Z = Ogre::Vector3::UNIT_Z;

// With the figure facing +z, a negative turn about X raises a hanging arm forwards, and a positive
// one bends the spine forwards. Turns about Z lift the arms sideways, positive for the left and
// negative for the right.
std::vector<AnimationDef> AnimationDefs() {
    using M = Motion;
    // In the walk, each arm turns against the leg on its own side. Swing and Rise end where they
    // began, so such an animation can repeat without a jump, while a Turn stops at its full angle.
    return {
        {"Walk_Cycle",
         1.0f,
         {M{LeftLeg, X, 25, M::Swing, 1}, M{RightLeg, X, -25, M::Swing, 1}, M{LeftArm, X, -20, M::Swing, 1},
          M{RightArm, X, 20, M::Swing, 1}}},
        {"Pirouette", 2.0f, {M{Root, Y, 360, M::Turn, 1}}},
        {"TaDa", 1.5f, {M{LeftArm, Z, 120, M::Rise, 1}, M{RightArm, Z, -120, M::Rise, 1}}},
        {"ThumbsUp", 1.5f, {M{RightArm, X, -90, M::Rise, 1}}},
        {"Check_Arms", 2.0f, {M{LeftArm, X, -60, M::Rise, 1}, M{Head, Y, 30, M::Rise, 1}}},
        {"Check_Butt", 2.0f, {M{Spine, Y, 60, M::Rise, 1}, M{Head, Y, 40, M::Rise, 1}}},
        {"Check_Pants", 2.0f, {M{Spine, X, 20, M::Rise, 1}, M{Head, X, 25, M::Rise, 1}}},
        {"Idle_Still", 3.0f, {M{Spine, Z, 2, M::Swing, 1}}},
        {"Idle_ShiftLeft", 2.0f, {M{Pelvis, Z, 6, M::Rise, 1}}},
        {"Idle_ShiftRight", 2.0f, {M{Pelvis, Z, -6, M::Rise, 1}}},
        {"Pirouette_Slow", 4.0f, {M{Root, Y, 360, M::Turn, 1}}},
        {"Turn_90_Left", 1.0f, {M{Root, Y, 90, M::Turn, 1}}},
        {"Turn_90_Right", 1.0f, {M{Root, Y, -90, M::Turn, 1}}},
        {"Wave_Excited", 1.5f, {M{RightArm, Z, -150, M::Rise, 1}, M{RightArm, X, 15, M::Swing, 3}}},
        {"Salute_Casual", 1.5f, {M{RightArm, Z, -140, M::Rise, 1}}},
        {"Bow_Fancy", 2.0f, {M{Spine, X, 45, M::Rise, 1}, M{RightArm, X, -45, M::Rise, 1}}},
        {"Table_IdleStill", 3.0f, {M{Spine, Z, 2, M::Swing, 1}, M{Head, X, 4, M::Swing, 1}}},
        {"Table_Applaud",
         1.5f,
         {M{LeftArm, X, -70, M::Rise, 1}, M{RightArm, X, -70, M::Rise, 1}, M{LeftArm, Y, -20, M::Swing, 4},
          M{RightArm, Y, 20, M::Swing, 4}}},
        {"Table_Sitout",
         1.5f,
         {M{Pelvis, Y, 18, M::Sink, 1}, M{LeftLeg, X, -80, M::Turn, 1}, M{RightLeg, X, -80, M::Turn, 1}}},
        {"Table_Fan", 1.5f, {M{RightArm, X, -100, M::Rise, 1}, M{RightArm, Y, 25, M::Swing, 4}}},
        {"Table_ForeheadSlap", 1.2f, {M{RightArm, X, -150, M::Rise, 1}, M{Head, X, -15, M::Rise, 1}}},
        {"Table_HeadHang", 2.0f, {M{Head, X, 35, M::Rise, 1}, M{Spine, X, 10, M::Rise, 1}}},
        {"Table_Jump",
         1.0f,
         {M{Root, Y, 12, M::Sink, 1}, M{LeftArm, Z, 150, M::Rise, 1}, M{RightArm, Z, -150, M::Rise, 1}}},
        {"Table_Kisses", 1.5f, {M{RightArm, X, -120, M::Rise, 1}, M{Head, X, -10, M::Rise, 1}}},
        {"Table_Shrug",
         1.2f,
         {M{LeftArm, Z, 30, M::Rise, 1}, M{RightArm, Z, -30, M::Rise, 1}, M{Head, Z, 10, M::Rise, 1}}},
        {"Table_Sigh", 2.0f, {M{Spine, X, 12, M::Rise, 1}, M{Head, X, 15, M::Rise, 1}}},
        {"Table_ThumbsUp", 1.5f, {M{RightArm, X, -90, M::Rise, 1}, M{LeftArm, X, -90, M::Rise, 1}}},
        {"Table_Woot",
         1.5f,
         {M{LeftArm, Z, 160, M::Rise, 1}, M{RightArm, Z, -160, M::Rise, 1}, M{Head, X, -20, M::Rise, 1}}},
        {"Table_YesPump", 1.2f, {M{RightArm, Z, -120, M::Rise, 1}, M{RightArm, X, -30, M::Swing, 3}}},
        {"Table_Bringit",
         1.5f,
         {M{LeftArm, X, -80, M::Rise, 1}, M{RightArm, X, -80, M::Rise, 1}, M{Spine, X, -8, M::Swing, 2}}},
        {"Table_Disappointed",
         2.0f,
         {M{Head, X, 25, M::Rise, 1}, M{LeftArm, Z, -10, M::Rise, 1}, M{RightArm, Z, 10, M::Rise, 1}}},
        {"Table_HeyHo", 1.5f, {M{LeftArm, Z, 140, M::Rise, 1}, M{LeftArm, X, 20, M::Swing, 3}}},
        {"Table_Loser", 1.5f, {M{RightArm, Z, -150, M::Rise, 1}, M{Head, Z, 15, M::Rise, 1}}},
        {"Table_ShakeFist", 1.5f, {M{RightArm, Z, -130, M::Rise, 1}, M{RightArm, X, 20, M::Swing, 4}}},
        {"Table_Shoot",
         1.2f,
         {M{RightArm, X, -90, M::Rise, 1}, M{LeftArm, X, -90, M::Rise, 1}, M{Spine, X, -10, M::Rise, 1}}},
        {"Head_Turn_90_L", 0.6f, {M{Head, Y, 90, M::Turn, 1}}},
        {"Head_Turn_90_R", 0.6f, {M{Head, Y, -90, M::Turn, 1}}},
    };
}

// The fraction of a motion at time fraction t (0..1): Rise goes up and back, Swing oscillates,
// Turn and Sink go from 0 to their full amount and stay.
float MotionAmount(Motion::Shape shape, int cycles, float t) {
    switch (shape) {
    case Motion::Rise:
        // Half a sine wave: 0 at the start, 1 at t 0.5, back to 0 at the end. A Rise of -90
        // degrees is thus fully up halfway through.
        return std::sin(t * Ogre::Math::PI);
    case Motion::Swing:
        // Whole sine periods, so the motion starts and ends at the bind pose for any whole number
        // of cycles.
        return std::sin(t * Ogre::Math::TWO_PI * static_cast<float>(cycles));
    case Motion::Turn:
    case Motion::Sink:
        return t;
    }
    return 0.0f;
}

Ogre::SkeletonPtr BuildSkeleton() {
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(kSkeletonName, Ogre::RGN_DEFAULT, true);
    Ogre::Bone* bones[BoneCount] = {};
    // Goes in BoneId order, so a parent already exists when its child is attached.
    for (int i = 0; i < BoneCount; ++i) {
        bones[i] = skeleton->createBone(kBones[i].name, static_cast<unsigned short>(i));
        const int parent = kBones[i].parent;
        const Ogre::Vector3 parentPosition = parent < 0 ? Ogre::Vector3::ZERO : kBones[parent].position;
        if (parent >= 0) bones[parent]->addChild(bones[i]);
        // Plain subtraction is enough because the head is the only turned bone and has no
        // children. A child under a turned bone would also need its offset rotated into that
        // bone's frame.
        bones[i]->setPosition(kBones[i].position - parentPosition);
        if (i == Head) bones[i]->setOrientation(HeadBindOrientation());
    }
    // Must follow the placing of all bones, because animation keys are stored as changes from this
    // pose.
    skeleton->setBindingPose();

    // Thirteen keys make twelve steps, with key 6 exactly on the peak of a Rise. A 360 degree turn
    // becomes steps of 30, so interpolation cannot take the short way round. Swings need few
    // cycles: at 4 there are three steps per cycle and the keys reach 0.866 of the angle, and at 6
    // each key would fall on zero.
    const int kKeys = 13;
    for (const AnimationDef& def : AnimationDefs()) {
        Ogre::Animation* animation = skeleton->createAnimation(def.name, def.length);
        // Collects each bone once, as an animation can hold only one track per bone.
        std::set<int> animated;
        for (const Motion& m : def.motions)
            animated.insert(m.bone);
        for (int bone : animated) {
            Ogre::NodeAnimationTrack* track =
                animation->createNodeTrack(static_cast<unsigned short>(bone), bones[bone]);
            for (int k = 0; k < kKeys; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(kKeys - 1);
                Ogre::Quaternion turn = Ogre::Quaternion::IDENTITY;
                Ogre::Vector3 move = Ogre::Vector3::ZERO;
                for (const Motion& m : def.motions) {
                    if (m.bone != bone) continue;
                    const float amount = MotionAmount(m.shape, m.cycles, t);
                    if (m.shape == Motion::Sink) {
                        move.y -= m.degrees * amount; // for a sink the "degrees" are units down
                    } else {
                        // Multiplying on the left applies later motions after earlier ones. In
                        // "Wave_Excited" the arm is first raised about Z and then swung about X,
                        // so the order in the table matters.
                        turn = Ogre::Quaternion(Ogre::Degree(m.degrees * amount), m.axis) * turn;
                    }
                }
                // Keys are in the bone's own frame; only the head's differs from the model's.
                if (bone == Head) turn = HeadBindOrientation().Inverse() * turn * HeadBindOrientation();
                Ogre::TransformKeyFrame* key = track->createNodeKeyFrame(def.length * t);
                key->setRotation(turn);
                key->setTranslate(move);
            }
        }
    }
    return skeleton;
}

// Writes only what the root lacks; original assets win.
class Writer {
public:
    // Keeps a reference, so the report must outlive the writer.
    explicit Writer(StandInAvatarMeshes::Report& report) : report_(report) {}

    // Does more than answer: an existing file is recorded as kept, and for a missing one the
    // folders are created. Call it once per file, and follow a true result with Done or Failed.
    bool Wanted(const fs::path& path) {
        std::error_code ec;
        if (fs::exists(path, ec)) {
            report_.kept.push_back(path.string());
            return false;
        }
        // The error is not checked here; if the folder cannot be made, the write that follows
        // fails and is reported.
        fs::create_directories(path.parent_path(), ec);
        return true;
    }
    void Done(const fs::path& path) { report_.written.push_back(path.string()); }
    void Failed(const fs::path& path, const std::string& why) { report_.errors.push_back(path.string() + ": " + why); }

private:
    StandInAvatarMeshes::Report& report_;
};

void ExportMesh(Writer& writer, const Ogre::MeshPtr& mesh, const fs::path& path) {
    if (!writer.Wanted(path)) return;
    // Caught per file, so one mesh that cannot be written does not stop the rest.
    try {
        Ogre::MeshSerializer serializer;
        serializer.exportMesh(mesh.get(), path.string());
        writer.Done(path);
    } catch (const Ogre::Exception& e) {
        writer.Failed(path, e.getDescription());
    }
}

void WriteText(Writer& writer, const fs::path& path, const std::string& text) {
    if (!writer.Wanted(path)) return;
    // Binary mode keeps the line ends the same on each platform. If the file cannot be opened, the
    // stream is already in a failed state and the text ends up reported below.
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (out.good()) {
        writer.Done(path);
    } else {
        writer.Failed(path, "cannot write");
    }
}

} // namespace

// The order is a contract with Run: index 0 is male, 1 is female, and preset n sits at n + 2.
std::vector<std::string> StandInAvatarMeshes::BodyMeshNames() {
    std::vector<std::string> names = {AvatarBodyMeshName::MaleFallback, AvatarBodyMeshName::FemaleFallback};
    for (int preset = 0; preset < SkinPresetCount; ++preset)
        names.push_back(AvatarBodyMeshName::PresetBodyMesh(preset));
    return names;
}

std::vector<std::string> StandInAvatarMeshes::AttachmentMeshNames() {
    std::vector<std::string> names;
    for (const AttachmentDef& def : Attachments())
        names.push_back(def.mesh);
    return names;
}

std::vector<std::string> StandInAvatarMeshes::MaterialNames() {
    std::set<std::string> seen;
    std::vector<std::string> names;
    auto add = [&](const std::string& name) {
        // Drops empty and repeated names, so each material is defined once in the script.
        if (!name.empty() && seen.insert(name).second) names.push_back(name);
    };
    add("CharacterSh");
    for (int male = 0; male < 2; ++male) {
        for (int style = 0; style < AvatarAttachmentTables::HairStyleCount; ++style)
            for (int colour = 0; colour < AvatarAttachmentTables::HairColourCount; ++colour)
                add(AvatarAttachmentTables::HairMaterial(male != 0, style, colour));
        for (int style = 0; style < AvatarAttachmentTables::GlassesStyleCount; ++style)
            for (int colour = 0; colour < AvatarAttachmentTables::GlassesColourCount; ++colour)
                add(AvatarAttachmentTables::GlassesMaterial(male != 0, style, colour));
    }
    for (int style = 0; style < AvatarAttachmentTables::BeardStyleCount; ++style)
        for (int colour = 0; colour < AvatarAttachmentTables::BeardColourCount; ++colour)
            add(AvatarAttachmentTables::BeardMaterial(style, colour));
    for (int preset = 0; preset < SkinPresetCount; ++preset)
        add(AvatarAttachmentTables::PresetHairMaterial(preset));
    ClothingCatalogue catalogue;
    catalogue.FindItem(0);
    for (const auto& item : catalogue.GetItems()) {
        if (item->MaterialName.empty() || item->MeshName.empty()) continue;
        if (item->Category == ClothingCategoryHair) {
            // For catalogue hair the material name is only a stem, and the colour number is
            // appended counting from 1. MaterialColour reads that number back, so a stem with "3"
            // added gets the third hair colour, unless the stem holds a colour word.
            for (int colour = 1; colour <= AvatarAttachmentTables::HairColourCount; ++colour)
                add(item->MaterialName + std::to_string(colour));
        } else {
            add(item->MaterialName);
        }
    }
    return names;
}

std::vector<std::string> StandInAvatarMeshes::AnimationNames() {
    std::vector<std::string> names;
    for (const AnimationDef& def : AnimationDefs())
        names.push_back(def.name);
    return names;
}

// OGRE errors do not leave this method; they are collected in the report. The caller has to look
// at its errors to learn whether all went well.
StandInAvatarMeshes::Report StandInAvatarMeshes::Run(const std::string& gameRoot) {
    Report report;
    Writer writer(report);
    const fs::path root(gameRoot);
    const fs::path meshes = root / "Avatar";
    const fs::path sixteen = root / "16BIT";
    const fs::path scripts = root / "AvatarScripts";

    try {
        // Built even if its file already exists, because the bodies below need it for their
        // binding.
        Ogre::SkeletonPtr skeleton = BuildSkeleton();
        const fs::path skeletonPath = meshes / kSkeletonName;
        if (writer.Wanted(skeletonPath)) {
            Ogre::SkeletonSerializer serializer;
            // A failure here goes to the outer catch and skips all meshes, unlike a failed mesh
            // export, which is handled in ExportMesh.
            serializer.exportSkeleton(skeleton.get(), skeletonPath.string());
            writer.Done(skeletonPath);
        }

        const std::vector<std::string> bodies = BodyMeshNames();
        for (size_t i = 0; i < bodies.size(); ++i) {
            // Relies on the order of BodyMeshNames: body 5, for example, is preset 3.
            const bool male = i == 0   ? true
                              : i == 1 ? false
                                       : AvatarBodyMeshName::PresetIsMale(static_cast<int>(i) - 2);
            const Geometry g = BodyGeometry(male);
            // This name is only for the mesh manager, and the index keeps it unique. The file name
            // comes from the list of bodies.
            Ogre::MeshPtr mesh = BuildMesh("StandInBody" + std::to_string(i), g, "CharacterSh", true, true);
            // Needed before the export, since it gives the mesh the skeleton link that is written
            // to its file.
            mesh->_notifySkeleton(skeleton);
            AddBodyPoses(*mesh, g);
            ExportMesh(writer, mesh, meshes / bodies[i]);
            // The same mesh goes into both folders, and each copy is checked and reported
            // separately.
            ExportMesh(writer, mesh, sixteen / bodies[i]);
            // Releases the mesh before the next one is built, and frees its name in the manager.
            Ogre::MeshManager::getSingleton().remove(mesh);
        }

        int made = 0;
        for (const AttachmentDef& def : Attachments()) {
            const Geometry g = AttachmentGeometry(def.piece);
            // Beards and glasses lie on the face and must move with it; hair and hats get no
            // poses. The flag is also passed to BuildMesh, because posed meshes need their
            // positions in a separate buffer.
            const bool faceFollower = def.piece == Piece::Beard || def.piece == Piece::Glasses;
            const std::string material = def.piece == Piece::Beard ? "BeardColor1" : "HairSh";
            Ogre::MeshPtr mesh =
                BuildMesh("StandInAttachment" + std::to_string(made++), g, material, false, faceFollower);
            if (faceFollower) AddAttachmentPoses(*mesh, g);
            ExportMesh(writer, mesh, meshes / def.mesh);
            ExportMesh(writer, mesh, sixteen / def.mesh);
            Ogre::MeshManager::getSingleton().remove(mesh);
        }
    } catch (const Ogre::Exception& e) {
        report.errors.push_back(std::string("avatar meshes: ") + e.getDescription());
    }

    // Stands outside the try block, so scripts and font are still written when the mesh part has
    // failed.
    WriteText(writer, scripts / "StandInAvatar.material", MaterialScript(MaterialNames()));
    WriteText(
        writer, scripts / "BlueHighway.fontdef",
        "// The name tags' font: a stand-in made from DejaVu Sans.\n"
        "font BlueHighway\n{\n    type truetype\n    source BlueHighway.ttf\n    size 32\n    resolution 96\n}\n");
    // The font definition refers to this file by its bare name, so OGRE has to find this folder
    // among its resource locations.
    const fs::path font = meshes / "BlueHighway.ttf";
    if (writer.Wanted(font)) {
        std::error_code ec;
        // Without an overwrite option the copy refuses an existing target, but Wanted has already
        // ruled that out. A missing source font comes back in ec and is reported, not thrown.
        fs::copy_file(kFontFile, font, ec);
        if (ec) {
            writer.Failed(font, "cannot copy " + std::string(kFontFile) + ": " + ec.message());
        } else {
            writer.Done(font);
        }
    }
    return report;
}
