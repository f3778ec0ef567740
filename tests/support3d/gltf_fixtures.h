// Binary glTF files made in a few lines, for the model reader's tests and as seeds of the fuzzing: a box figure on a
// skin of two joints, in the shapes that other makers' files take (a node above the skeleton, joints without names,
// a picture held in the file), and hostile files that the reader must refuse or read without leaving the data folder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "platform/matrix.h"

/// A file of that text and, when there is any, that binary data.
Bytes MakeGlb(std::string_view json, ByteSpan data = {});

/// A box `width` across that stands `height` tall on the ground, facing +z: its lower half on the joint "hips" at its
/// feet, its upper half on "chest" halfway up.
struct GltfFigure {
    float height = 2.0F;
    float width = 0.5F;
    /// Hips, then chest; an empty name is left out of the file.
    std::array<std::string, 2> jointNames{"hips", "chest"};
    /// The node that the skeleton hangs under, written as its "matrix"; the joints' own places make up for it, so
    /// that the figure still stands.
    std::optional<Matrix4> parent;
    /// The material's picture by name, or else held in the file, still encoded.
    std::string imageUri;
    Bytes heldImage;
    /// An animation in the same file that turns the chest a quarter about z over a second.
    bool bendChest = false;
    /// Text put into the asset's "extras" as it stands.
    std::string assetExtras;
};

Bytes MakeGltfFigure(const GltfFigure& figure);

struct HostileModelFile {
    std::string what;
    Bytes file;
    /// What the reader's refusal says; when empty, the model opens and its texture is the missing one.
    std::string refusal;
};

/// Text nested `depth` levels deep, objects inside each other.
std::string DeeplyNested(int depth);
/// Deep nesting, a held picture past the end of its buffer, a buffer of no bytes, and pictures named by `..`, absolute
/// and drive names that all lead to `outside`, an absolute path of a picture outside the data folder.
std::vector<HostileModelFile> HostileModelFiles(const std::string& outside);
