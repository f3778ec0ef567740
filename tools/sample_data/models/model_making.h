// Building the 3D models: skeletons posed by stances, meshes of simple solids on their bones, palette textures, and
// the files that go with them.
//
// Sculpture space (x east, y south, z up, about a pixel a unit) becomes model space (x, z, y) / 60: y up, and a
// figure that faces south in the pictures faces +z. A person stands about one unit tall.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sample_data/formats/model_files.h"
#include "sample_data/paint/colour.h"
#include "sample_data/paint/space.h"
#include "sample_data/sample_data.h"

constexpr float kSculptureUnitsPerModelUnit = 60;

GltfVec3 ToModel(Float3 sculpture);
/// A direction, not scaled.
GltfVec3 ToModelDirection(Float3 sculpture);

/// Where each bone lies and how it is turned, in sculpture space.
using BoneStances = std::vector<Stance>;

/// The rest skeleton: each bone at its stance's origin, none turned.
std::vector<RawBone> RestBones(const std::vector<std::string>& names, const std::vector<int>& parents,
                               const BoneStances& rest);

/// Keys for every bone from a pose for each moment of the motion, `keys` + 1 of them over `seconds`.
/// The bones in `moving` get moves as well as turns.
std::vector<RawBoneKeys> KeysOf(const std::vector<int>& parents, const std::function<BoneStances(float)>& poseAt,
                                int keys, float seconds, const std::vector<int>& moving);

/// A square of a palette texture: 4 x 4 squares of 64 x 64 texels in a 256 x 256 picture.
struct PaletteCell {
    int column = 0, row = 0;
};

/// A texture of colour squares, and its mask (white where hues apply).
struct Palette {
    std::vector<Rgba> colours; ///< Square i is column i % 4, row i / 4.
    std::vector<bool> hued;
};

/// The solids of one mesh, each on one bone, given in that bone's own rest axes (sculpture units).
class MeshMaker {
public:
    explicit MeshMaker(const BoneStances& rest) : rest_(rest) {}

    MeshMaker& Box(int bone, Float3 centre, Float3 half, PaletteCell cell);
    /// A tapered shaft of `sides` faces from `from` (radius r0) to `to` (radius r1), closed at both ends.
    MeshMaker& Shaft(int bone, Float3 from, float r0, Float3 to, float r1, PaletteCell cell, int sides = 8);
    MeshMaker& Ellipsoid(int bone, Float3 centre, Float3 radii, PaletteCell cell);
    /// Texture coordinates of what follows go into this rectangle of a 256 x 256 skin instead of a square.
    MeshMaker& InRegion(int left, int top, int right, int bottom);

    RawModelMesh Take(const std::string& texture);

private:
    void Quad(int bone, Float3 a, Float3 b, Float3 c, Float3 d, PaletteCell cell);
    void Triangle(int bone, Float3 a, Float3 b, Float3 c, PaletteCell cell);
    void Vertex(int bone, Float3 at, Float3 normal, float u, float v, PaletteCell cell);

    const BoneStances& rest_;
    RawModelMesh mesh_;
    bool inRegion_ = false;
    float region_[4] = {};
};

/// Writes "models/maps/<name>.tga" and its "_m" mask.
void AddPaletteTexture(SampleData& data, const std::string& name, const Palette& palette);
/// A 256 x 256 skin that holds one colour in one rectangle, and its mask.
void AddRegionTexture(SampleData& data, const std::string& name, int left, int top, int right, int bottom, Rgba colour,
                      bool hued);

/// "models/maps/shadow_blob.bmp": the soft dark patch under a figure at the lowest shadow quality.
void AddShadowBlob(SampleData& data);
/// "models/<folder>/<name>_LOD1.grn" and the same as "_LOD2".
void AddModel(SampleData& data, const std::string& folder, const std::string& name, const std::vector<RawBone>& bones,
              const std::vector<RawModelMesh>& meshes);
void AddModelAnimation(SampleData& data, const std::string& folder, const std::string& name,
                       const std::string& animation, const std::vector<RawBone>& bones,
                       const std::vector<RawBoneKeys>& keys);

/// A line of "models.txt".
struct ModelLine {
    int id;
    int category; ///< 0 monsters, 1 sea creatures, 2 animals, 3 humans, 4 others.
    int animationSource;
    std::uint32_t colour;
    int grasp;
    float scale;
    std::string name;
};
/// The lines that each kind of model adds; "models.txt" is written from all of them.
void AddModelLine(const ModelLine& line);
const std::vector<ModelLine>& ModelLines();

/// The first name of the figures' skeleton is "Bip01"; these are the indices of the others.
struct FigureBone {
    static constexpr int kRoot = 0, kPelvis = 1, kChest = 2, kHead = 3;
    /// Side 0 is the left.
    static constexpr int UpperArm(int side) { return 4 + side * 5; }
    static constexpr int Forearm(int side) { return 5 + side * 5; }
    static constexpr int Hand(int side) { return 6 + side * 5; }
    static constexpr int Grasp(int side) { return 7 + side * 5; }
    static constexpr int Finger(int side) { return 8 + side * 5; }
    static constexpr int Thigh(int side) { return 14 + side * 3; }
    static constexpr int Shin(int side) { return 15 + side * 3; }
    static constexpr int Foot(int side) { return 16 + side * 3; }
    static constexpr int kCount = 20;
};
