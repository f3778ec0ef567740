/*
 * Builds a glTF model in memory and lets tinygltf write it as one binary file. Both encoders begin
 * with an empty buffer 0 and the skeleton, so that a bone's number is also its node's number;
 * skins, joints and animation channels rely on this. All vertex, index and key data goes through
 * AddAccessor, which appends to that buffer and returns the index to refer to. Serialise comes
 * last, since it works out the scene's roots from the finished nodes.
 */
#include "sample_data/formats/model_files.h"

#include "client3d/scene/runtime/gltf_library.h"

#include <algorithm>

#include <cstring>
#include <sstream>

namespace {

/// Appends the values to buffer 0 and makes a view and an accessor of them; the accessor's index.
template <class T>
int AddAccessor(tinygltf::Model& gltf, const std::vector<T>& values, int componentType, int type, int components,
                int target)
{
    auto& buffer = gltf.buffers[0].data;
    // glTF wants data aligned to its component size. Three 16-bit indices take 6 bytes, so two
    // zeros go in before the floats of the next part.
    while (buffer.size() % 4 != 0) {
        buffer.push_back(0);
    }
    tinygltf::BufferView view;
    view.buffer = 0;
    // Taken after the padding and before the insertion, so it is exactly where the new values
    // start.
    view.byteOffset = buffer.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);
    gltf.bufferViews.push_back(view);

    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
    accessor.componentType = componentType;
    accessor.type = type;
    // Counts whole elements, not single numbers: 12 floats of three components are 4 positions.
    accessor.count = values.size() / static_cast<std::size_t>(components);
    // The target tells positions from other triples: normals and moves are passed with target 0
    // and get no box.
    if (type == TINYGLTF_TYPE_VEC3 && target == TINYGLTF_TARGET_ARRAY_BUFFER && accessor.count > 0) {
        // Positions must say their box.
        accessor.minValues.assign(3, 1e30);
        accessor.maxValues.assign(3, -1e30);
        for (std::size_t i = 0; i < values.size(); ++i) {
            accessor.minValues[i % 3] = std::min<double>(accessor.minValues[i % 3], values[i]);
            accessor.maxValues[i % 3] = std::max<double>(accessor.maxValues[i % 3], values[i]);
        }
    }
    // This is for key times, for which glTF demands a minimum and maximum. The first and last
    // values serve as such, so times must come in rising order.
    if (type == TINYGLTF_TYPE_SCALAR && componentType == TINYGLTF_COMPONENT_TYPE_FLOAT && accessor.count > 0) {
        accessor.minValues = {static_cast<double>(values.front())};
        accessor.maxValues = {static_cast<double>(values.back())};
    }
    gltf.accessors.push_back(accessor);
    return static_cast<int>(gltf.accessors.size()) - 1;
}

// Must run while the model has no nodes, or bones and nodes would be numbered differently. A
// parent must come before its children, because its node is looked up as soon as the child is
// added.
void AddSkeleton(tinygltf::Model& gltf, const std::vector<RawBone>& bones)
{
    for (std::size_t b = 0; b < bones.size(); ++b) {
        tinygltf::Node node;
        node.name = bones[b].name;
        node.translation = {bones[b].offset[0], bones[b].offset[1], bones[b].offset[2]};
        gltf.nodes.push_back(node);
        if (bones[b].parent >= 0) {
            gltf.nodes[static_cast<std::size_t>(bones[b].parent)].children.push_back(static_cast<int>(b));
        }
    }
}

Bytes Serialise(tinygltf::Model& gltf)
{
    tinygltf::Scene scene;
    // A node that no other node lists as a child is a root. The scene names only roots, as
    // children are reached through their parents. In a model file the roots are the parentless
    // bones and the node that holds the mesh.
    for (std::size_t n = 0; n < gltf.nodes.size(); ++n) {
        bool isChild = false;
        for (const auto& other : gltf.nodes) {
            isChild = isChild || std::find(other.children.begin(), other.children.end(), static_cast<int>(n)) !=
                                     other.children.end();
        }
        if (!isChild) {
            scene.nodes.push_back(static_cast<int>(n));
        }
    }
    gltf.scenes.push_back(scene);
    gltf.defaultScene = 0;
    gltf.asset.version = "2.0";
    gltf.asset.generator = "sample-data";
    std::ostringstream stream;
    tinygltf::TinyGLTF writer;
    // The two flags turn indented JSON off and the binary container on.
    writer.WriteGltfSceneToStream(&gltf, stream, false, true);
    const std::string text = stream.str();
    return {text.begin(), text.end()};
}

} // namespace

Bytes EncodeModelFile(const std::vector<RawBone>& bones, const std::vector<RawModelMesh>& meshes)
{
    tinygltf::Model gltf;
    gltf.buffers.resize(1);
    AddSkeleton(gltf, bones);

    std::vector<GltfVec3> world(bones.size());
    std::vector<float> inverseBinds;
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const auto& offset = bones[b].offset;
        // The parent's place is already known because parents have lower indices. Without turns or
        // scales, places simply add up.
        const GltfVec3 base = bones[b].parent < 0 ? GltfVec3{} : world[static_cast<std::size_t>(bones[b].parent)];
        world[b] = {base[0] + offset[0], base[1] + offset[1], base[2] + offset[2]};
        // Stored column by column, so the move is in the last four numbers. A bone 1 above a
        // parent at height 2 stands at 3, and its matrix moves by -3, which brings vertices into
        // the bone's own space.
        const float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -world[b][0], -world[b][1], -world[b][2], 1};
        inverseBinds.insert(inverseBinds.end(), matrix, matrix + 16);
    }
    tinygltf::Skin skin;
    for (std::size_t b = 0; b < bones.size(); ++b) {
        skin.joints.push_back(static_cast<int>(b));
    }
    // glTF expects this node to be a common root of the joints, so bone 0 should be the ancestor
    // of all others.
    skin.skeleton = 0;
    // Sixteen floats for each bone, in the order of `joints`; the two lists are matched by
    // position.
    skin.inverseBindMatrices =
        AddAccessor(gltf, inverseBinds, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 16, 0);
    gltf.skins.push_back(skin);

    tinygltf::Mesh mesh;
    for (const auto& part : meshes) {
        // Vertices are split into one array per attribute, as each attribute gets an accessor of
        // its own. All five arrays stay in vertex order, so one index picks the same vertex in
        // each.
        std::vector<float> positions, normals, uvs, weights;
        std::vector<std::uint8_t> joints;
        for (const auto& vertex : part.vertices) {
            positions.insert(positions.end(), vertex.position.begin(), vertex.position.end());
            normals.insert(normals.end(), vertex.normal.begin(), vertex.normal.end());
            uvs.insert(uvs.end(), vertex.uv.begin(), vertex.uv.end());
            joints.insert(joints.end(), vertex.joints.begin(), vertex.joints.end());
            weights.insert(weights.end(), vertex.weights.begin(), vertex.weights.end());
        }
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes["POSITION"] = AddAccessor(gltf, positions, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                       TINYGLTF_TYPE_VEC3, 3, TINYGLTF_TARGET_ARRAY_BUFFER);
        primitive.attributes["NORMAL"] =
            AddAccessor(gltf, normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 3, 0);
        primitive.attributes["TEXCOORD_0"] =
            AddAccessor(gltf, uvs, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, 2, 0);
        primitive.attributes["JOINTS_0"] =
            AddAccessor(gltf, joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, 4, 0);
        primitive.attributes["WEIGHTS_0"] =
            AddAccessor(gltf, weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 4, 0);
        // Indices are 16 bits wide and count from the part's own first vertex, so they start again
        // at 0 for each part.
        primitive.indices = AddAccessor(gltf, part.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                        TINYGLTF_TYPE_SCALAR, 1, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        // Image, texture and material are added together, so the three share one index. Parts with
        // the same texture still get a set each. A part without a texture refers to no material,
        // and glTF's default applies.
        if (!part.texture.empty()) {
            tinygltf::Image image;
            image.uri = part.texture;
            gltf.images.push_back(image);
            tinygltf::Texture texture;
            texture.source = static_cast<int>(gltf.images.size()) - 1;
            gltf.textures.push_back(texture);
            tinygltf::Material material;
            material.pbrMetallicRoughness.baseColorTexture.index = static_cast<int>(gltf.textures.size()) - 1;
            gltf.materials.push_back(material);
            primitive.material = static_cast<int>(gltf.materials.size()) - 1;
        }
        mesh.primitives.push_back(primitive);
    }
    gltf.meshes.push_back(mesh);
    // Added after the skeleton, so the bones keep their node numbers. The mesh hangs on a node of
    // its own, outside the bones, and is moved through the skin.
    tinygltf::Node holder;
    holder.name = "mesh";
    holder.mesh = 0;
    holder.skin = 0;
    gltf.nodes.push_back(holder);
    return Serialise(gltf);
}

Bytes EncodeAnimationFile(const std::vector<RawBone>& bones, const std::vector<RawBoneKeys>& keys)
{
    tinygltf::Model gltf;
    gltf.buffers.resize(1);
    AddSkeleton(gltf, bones);
    tinygltf::Animation animation;
    // Makes one sampler and one channel that refers to it. `times` and `values` must describe the
    // same number of keys, as nothing here compares them.
    const auto addChannel = [&](int bone, const std::vector<float>& times, const std::vector<float>& values, int type,
                                int components, const char* path) {
        tinygltf::AnimationSampler sampler;
        sampler.input = AddAccessor(gltf, times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 1, 0);
        sampler.output = AddAccessor(gltf, values, TINYGLTF_COMPONENT_TYPE_FLOAT, type, components, 0);
        sampler.interpolation = "LINEAR";
        animation.samplers.push_back(sampler);
        tinygltf::AnimationChannel channel;
        channel.sampler = static_cast<int>(animation.samplers.size()) - 1;
        channel.target_node = bone;
        channel.target_path = path;
        animation.channels.push_back(channel);
    };
    // A track may add two channels, one or none, as empty lists are skipped. The target node is
    // the bone's number, so the skeleton must list bones in the same order as the model file.
    for (const auto& track : keys) {
        if (!track.rotations.empty()) {
            std::vector<float> values;
            for (const auto& q : track.rotations) {
                values.insert(values.end(), q.begin(), q.end());
            }
            addChannel(track.bone, track.rotationTimes, values, TINYGLTF_TYPE_VEC4, 4, "rotation");
        }
        if (!track.moves.empty()) {
            std::vector<float> values;
            for (const auto& t : track.moves) {
                values.insert(values.end(), t.begin(), t.end());
            }
            addChannel(track.bone, track.moveTimes, values, TINYGLTF_TYPE_VEC3, 3, "translation");
        }
    }
    // Copied into the model only now, when its channels are complete.
    gltf.animations.push_back(animation);
    return Serialise(gltf);
}
