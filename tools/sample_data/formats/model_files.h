// Encodes skeletal models and their animations as binary glTF 2.0, as the 3D program reads them.
//
// The rest pose has no turns: a bone is its parent's place plus an offset, so each inverse bind is a plain move.
// Whoever links this also links the model runtime, which holds the glTF library's code.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/byte_reader.h"

using GltfVec3 = std::array<float, 3>;
/// x, y, z, w.
using GltfQuat = std::array<float, 4>;

struct RawBone {
    std::string name;
    int parent = -1;   ///< A lower index, or -1.
    GltfVec3 offset{}; ///< From the parent, in the rest pose.
};

struct RawModelVertex {
    GltfVec3 position{};
    GltfVec3 normal{0.0F, 1.0F, 0.0F};
    std::array<float, 2> uv{};
    std::array<std::uint8_t, 4> joints{};
    GltfQuat weights{1.0F, 0.0F, 0.0F, 0.0F};
};

struct RawModelMesh {
    std::string texture; ///< A file name beside the model, or empty.
    std::vector<RawModelVertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// One bone's keys; a bone without rotations or moves keeps its rest pose in that respect.
struct RawBoneKeys {
    int bone = 0;
    std::vector<float> rotationTimes;
    std::vector<GltfQuat> rotations;
    std::vector<float> moveTimes;
    std::vector<GltfVec3> moves; ///< Offsets from the parent, replacing the rest offset.
};

Bytes EncodeModelFile(const std::vector<RawBone>& bones, const std::vector<RawModelMesh>& meshes);
Bytes EncodeAnimationFile(const std::vector<RawBone>& bones, const std::vector<RawBoneKeys>& keys);
