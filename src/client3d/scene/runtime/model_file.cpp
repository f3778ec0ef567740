// Reading binary glTF into models and animations. Every count, offset and index of the file is checked before it
// is used, a file whose text nests deeper than any model needs is refused before it is parsed, and a file that names
// anything outside itself (buffers or images by address) is read without them.
#define TINYGLTF_IMPLEMENTATION
#include "client3d/scene/runtime/gltf_library.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "client3d/scene/runtime/model_runtime.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kMaxVertices = 65535;
constexpr std::size_t kMaxBones = 256;
/// All the meshes of a model together; a small file can name one large mesh many times over.
constexpr std::size_t kMaxModelVertices = std::size_t{1} << 20;
constexpr std::size_t kMaxModelIndices = 3 * kMaxModelVertices;
/// The keys of all the tracks of an animation together, for the same reason.
constexpr std::size_t kMaxAnimationKeys = std::size_t{1} << 22;
/// Objects and arrays inside each other; the file's own structure takes eight, a model's extras a few more.
constexpr int kMaxNesting = 64;

bool RefuseFileExists(const std::string&, void*)
{
    return false;
}
std::string KeepPath(const std::string& path, void*)
{
    return path;
}
bool RefuseRead(std::vector<unsigned char>*, std::string* error, const std::string&, void*)
{
    if (error != nullptr) {
        *error += "a model file holds its own data\n";
    }
    return false;
}
bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*)
{
    return false;
}
/// An image of the file's text (a data address) keeps its bytes, still encoded, where the decoded texels would go;
/// one in a buffer view is taken from the view later, where its bounds are checked.
bool KeepImage(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
               int size, void*)
{
    if (image->bufferView < 0 && bytes != nullptr && size > 0) {
        image->image.assign(bytes, bytes + size);
    }
    return true;
}

/// The text of a binary file, as far as the file holds it; empty when it is too short to have any.
ByteSpan FileText(ByteSpan bytes)
{
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    if (bytes.size() < kHeader + kChunkHeader) {
        return {};
    }
    ByteReader reader(bytes.subspan(kHeader));
    const std::size_t length = std::min<std::size_t>(reader.U32(), bytes.size() - kHeader - kChunkHeader);
    return bytes.subspan(kHeader + kChunkHeader, length);
}

/// How deep the objects and arrays of the text nest, counted up to just past `limit`.
int TextNesting(ByteSpan text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const std::uint8_t c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) {
                break;
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

/// The library takes the address of a picture's first byte in its buffer before anything checks that the buffer has
/// it; a text that the library would not read either passes, and is refused there.
bool PicturesStartInTheirBuffers(ByteSpan text)
{
    const auto file = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        return true;
    }
    const auto list = [&file](const char* name) {
        const auto found = file.find(name);
        return found != file.end() && found->is_array() ? *found : nlohmann::json::array();
    };
    const auto number = [](const nlohmann::json& object, const char* name, std::uint64_t otherwise) {
        const auto found = object.find(name);
        if (found == object.end() || !found->is_number()) {
            return otherwise;
        }
        if (found->is_number_unsigned()) {
            return found->get<std::uint64_t>();
        }
        const double value = found->get<double>();
        return value >= 0.0 && value < 1e18 ? static_cast<std::uint64_t>(value) : otherwise;
    };
    const auto images = list("images");
    const auto views = list("bufferViews");
    const auto buffers = list("buffers");
    for (const auto& image : images) {
        if (!image.is_object()) {
            continue;
        }
        const std::uint64_t view = number(image, "bufferView", views.size());
        if (view >= views.size() || !views[view].is_object()) {
            continue;
        }
        const std::uint64_t buffer = number(views[view], "buffer", buffers.size());
        if (buffer >= buffers.size() || !buffers[buffer].is_object()) {
            continue;
        }
        if (number(views[view], "byteOffset", 0) >= number(buffers[buffer], "byteLength", 0)) {
            return false;
        }
    }
    return true;
}

struct Reading {
    tinygltf::Model gltf;
    std::string error;
};

bool Parse(ByteSpan bytes, Reading& reading)
{
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        reading.error = "too large";
        return false;
    }
    // The parser goes down one call for each level, so a deep enough file would overflow the stack.
    const ByteSpan text = FileText(bytes);
    if (TextNesting(text, kMaxNesting) > kMaxNesting) {
        reading.error = "nests deeper than " + std::to_string(kMaxNesting) + " levels";
        return false;
    }
    if (!PicturesStartInTheirBuffers(text)) {
        reading.error = "a picture outside its buffer";
        return false;
    }
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&RefuseFileExists, &KeepPath, &RefuseRead, &RefuseWrite, nullptr});
    loader.SetImageLoader(&KeepImage, nullptr);
    std::string warning;
    bool read = false;
    try {
        read = loader.LoadBinaryFromMemory(&reading.gltf, &reading.error, &warning, bytes.data(),
                                           static_cast<unsigned int>(bytes.size()));
    } catch (const std::exception&) {
        // The library throws on some damaged files (a buffer of no bytes, for one) rather than saying so.
        reading.gltf = {};
        reading.error = "the glTF library cannot read it";
        return false;
    }
    if (!read) {
        if (reading.error.empty()) {
            reading.error = "not binary glTF";
        }
        return false;
    }
    return true;
}

/// The elements of an accessor as floats (or integers widened to floats), `width` to an element; empty and an
/// error when the accessor does not fit its buffer or has another shape.
class AccessorReader {
public:
    explicit AccessorReader(const tinygltf::Model& gltf) : gltf_(gltf) {}

    bool Read(int index, int type, std::vector<float>& out, bool allowIntegers)
    {
        out.clear();
        if (index < 0 || static_cast<std::size_t>(index) >= gltf_.accessors.size()) {
            return Fail("an accessor that does not exist");
        }
        const auto& accessor = gltf_.accessors[static_cast<std::size_t>(index)];
        if (accessor.type != type || accessor.sparse.isSparse) {
            return Fail("an accessor of another shape");
        }
        const int componentSize = ComponentSize(accessor.componentType, allowIntegers);
        if (componentSize == 0) {
            return Fail("an accessor of another component type");
        }
        const auto width = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type)));
        if (accessor.count == 0) {
            return true;
        }
        if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= gltf_.bufferViews.size()) {
            return Fail("an accessor without data");
        }
        const auto& view = gltf_.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= gltf_.buffers.size()) {
            return Fail("a view of a buffer that does not exist");
        }
        const auto& buffer = gltf_.buffers[static_cast<std::size_t>(view.buffer)].data;
        const std::uint64_t elementSize = width * static_cast<std::uint64_t>(componentSize);
        const std::uint64_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
        // Each offset and length is held to what is left before it is added, so that no sum wraps round.
        if (stride < elementSize || stride > 256 || accessor.count > (1U << 24) || view.byteOffset > buffer.size() ||
            view.byteLength > buffer.size() - view.byteOffset || accessor.byteOffset > view.byteLength ||
            stride * (accessor.count - 1) + elementSize > view.byteLength - accessor.byteOffset) {
            return Fail("an accessor outside its buffer");
        }
        const std::uint64_t first = std::uint64_t{view.byteOffset} + accessor.byteOffset;
        out.resize(accessor.count * width);
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const unsigned char* at = buffer.data() + first + stride * element;
            for (std::size_t c = 0; c < width; ++c) {
                out[element * width + c] = Component(at + c * static_cast<std::size_t>(componentSize),
                                                     accessor.componentType, accessor.normalized);
            }
        }
        return true;
    }

    std::string error;

private:
    static int ComponentSize(int componentType, bool allowIntegers)
    {
        switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return allowIntegers ? 1 : 0;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return allowIntegers ? 2 : 0;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return allowIntegers ? 4 : 0;
        default:
            return 0;
        }
    }

    static float Component(const unsigned char* at, int componentType, bool normalized)
    {
        switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float value = 0.0F;
            std::memcpy(&value, at, 4);
            return std::isfinite(value) ? value : 0.0F;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? static_cast<float>(at[0]) / 255.0F : at[0];
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t value = 0;
            std::memcpy(&value, at, 2);
            return normalized ? static_cast<float>(value) / 65535.0F : static_cast<float>(value);
        }
        default: {
            std::uint32_t value = 0;
            std::memcpy(&value, at, 4);
            return static_cast<float>(value);
        }
        }
    }

    bool Fail(const char* why)
    {
        error = why;
        return false;
    }

    const tinygltf::Model& gltf_;
};

Quaternion Normalized(Quaternion q)
{
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 1e-6F)) {
        return {};
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

/// A node's matrix as ours: glTF stores a column-vector matrix by columns, which read in order is the row-vector one.
Matrix4 StoredMatrix(const tinygltf::Node& node)
{
    Matrix4 matrix;
    for (std::size_t i = 0; i < 16; ++i) {
        const auto value = static_cast<float>(node.matrix[i]);
        matrix.m[i] = std::isfinite(value) ? value : 0.0F;
    }
    return matrix;
}

/// The turn of a matrix whose rows are unit axes at right angles.
Quaternion RotationOf(const float r[3][3])
{
    // The largest of the four terms is taken from the diagonal and the others from it, so none divides by nearly 0.
    const float trace = r[0][0] + r[1][1] + r[2][2];
    if (trace > 0.0F) {
        const float s = std::sqrt(trace + 1.0F) * 2.0F;
        return Normalized({(r[1][2] - r[2][1]) / s, (r[2][0] - r[0][2]) / s, (r[0][1] - r[1][0]) / s, 0.25F * s});
    }
    if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
        const float s = std::sqrt(1.0F + r[0][0] - r[1][1] - r[2][2]) * 2.0F;
        return Normalized({0.25F * s, (r[0][1] + r[1][0]) / s, (r[2][0] + r[0][2]) / s, (r[1][2] - r[2][1]) / s});
    }
    if (r[1][1] > r[2][2]) {
        const float s = std::sqrt(1.0F + r[1][1] - r[0][0] - r[2][2]) * 2.0F;
        return Normalized({(r[0][1] + r[1][0]) / s, 0.25F * s, (r[1][2] + r[2][1]) / s, (r[2][0] - r[0][2]) / s});
    }
    const float s = std::sqrt(1.0F + r[2][2] - r[0][0] - r[1][1]) * 2.0F;
    return Normalized({(r[2][0] + r[0][2]) / s, (r[1][2] + r[2][1]) / s, 0.25F * s, (r[0][1] - r[1][0]) / s});
}

/// A matrix taken apart into the move, turn and scale that make it (glTF's matrices have no shear).
BoneTransform Decompose(const Matrix4& matrix)
{
    BoneTransform transform;
    transform.translation = {matrix(3, 0), matrix(3, 1), matrix(3, 2)};
    float axes[3][3];
    float lengths[3];
    for (int row = 0; row < 3; ++row) {
        lengths[row] = Length({matrix(row, 0), matrix(row, 1), matrix(row, 2)});
        for (int column = 0; column < 3; ++column) {
            axes[row][column] =
                lengths[row] > 1e-12F ? matrix(row, column) / lengths[row] : (row == column ? 1.0F : 0.0F);
        }
    }
    // A mirroring matrix is a turn with one axis scaled by -1.
    const Vector3 x{axes[0][0], axes[0][1], axes[0][2]};
    const Vector3 y{axes[1][0], axes[1][1], axes[1][2]};
    const Vector3 z{axes[2][0], axes[2][1], axes[2][2]};
    if (Dot(Cross(x, y), z) < 0.0F) {
        lengths[0] = -lengths[0];
        for (float& value : axes[0]) {
            value = -value;
        }
    }
    transform.rotation = RotationOf(axes);
    transform.scale = {lengths[0], lengths[1], lengths[2]};
    return transform;
}

/// A node's place relative to its parent: its matrix, or its move, turn and scale.
BoneTransform NodeTransform(const tinygltf::Node& node)
{
    if (node.matrix.size() == 16) {
        return Decompose(StoredMatrix(node));
    }
    BoneTransform transform;
    if (node.translation.size() == 3) {
        transform.translation = {static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                                 static_cast<float>(node.translation[2])};
    }
    if (node.rotation.size() == 4) {
        transform.rotation = Normalized({static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
                                         static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3])});
    }
    if (node.scale.size() == 3) {
        transform.scale = {static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                           static_cast<float>(node.scale[2])};
    }
    return transform;
}

Matrix4 NodeMatrix(const tinygltf::Node& node)
{
    return node.matrix.size() == 16 ? StoredMatrix(node) : NodeTransform(node).ToMatrix();
}

/// Each node's parent, or -1 for a node at the top.
std::vector<int> ParentsOfNodes(const tinygltf::Model& gltf)
{
    std::vector<int> parentOfNode(gltf.nodes.size(), -1);
    for (std::size_t n = 0; n < gltf.nodes.size(); ++n) {
        for (const int child : gltf.nodes[n].children) {
            if (child >= 0 && static_cast<std::size_t>(child) < gltf.nodes.size()) {
                parentOfNode[static_cast<std::size_t>(child)] = static_cast<int>(n);
            }
        }
    }
    return parentOfNode;
}

/// Each joint's node mapped to the joint; false for a joint that is not a node, or one named twice.
bool MapJointsToNodes(const tinygltf::Model& gltf, const std::vector<int>& joints, std::map<int, int>& jointOfNode)
{
    for (std::size_t j = 0; j < joints.size(); ++j) {
        if (joints[j] < 0 || static_cast<std::size_t>(joints[j]) >= gltf.nodes.size() ||
            !jointOfNode.emplace(joints[j], static_cast<int>(j)).second) {
            return false;
        }
    }
    return true;
}

/// The joints' inverse bind matrices, 16 numbers each; none when the skin has none.
bool ReadInverseBinds(const tinygltf::Model& gltf, const tinygltf::Skin& skin, std::vector<float>& inverseBinds)
{
    if (skin.inverseBindMatrices < 0) {
        return true;
    }
    AccessorReader reader(gltf);
    return reader.Read(skin.inverseBindMatrices, TINYGLTF_TYPE_MAT4, inverseBinds, false) &&
           inverseBinds.size() == skin.joints.size() * 16;
}

/// The joints' parents and what lies above them.
struct JointParents {
    /// The nearest joint above each among the nodes, or -1.
    std::vector<int> joint;
    /// The nodes passed on the way there (or to the top, for a root), which move the joint as well.
    std::vector<Matrix4> above;
};

/// False for nodes in a loop.
bool FindJointParents(const tinygltf::Model& gltf, const std::vector<int>& joints,
                      const std::map<int, int>& jointOfNode, JointParents& parents)
{
    const std::vector<int> parentOfNode = ParentsOfNodes(gltf);
    parents.joint.assign(joints.size(), -1);
    parents.above.assign(joints.size(), Matrix4{});
    for (std::size_t j = 0; j < joints.size(); ++j) {
        int node = parentOfNode[static_cast<std::size_t>(joints[j])];
        for (std::size_t guard = 0; node >= 0; ++guard) {
            if (guard == gltf.nodes.size()) {
                return false;
            }
            if (const auto found = jointOfNode.find(node); found != jointOfNode.end()) {
                parents.joint[j] = found->second;
                break;
            }
            parents.above[j] = parents.above[j] * NodeMatrix(gltf.nodes[static_cast<std::size_t>(node)]);
            node = parentOfNode[static_cast<std::size_t>(node)];
        }
    }
    return true;
}

/// The joints, parents before children: `jointOrder[j]` is the place of joint j in the order. False for joints in a
/// loop.
bool OrderJoints(const std::vector<int>& parentJoint, std::vector<int>& jointOrder, std::vector<int>& order)
{
    const std::size_t joints = parentJoint.size();
    jointOrder.assign(joints, -1);
    order.reserve(joints);
    for (std::size_t pass = 0; pass < joints && order.size() < joints; ++pass) {
        for (std::size_t j = 0; j < joints; ++j) {
            const int parent = parentJoint[j];
            if (jointOrder[j] < 0 && (parent < 0 || jointOrder[static_cast<std::size_t>(parent)] >= 0)) {
                jointOrder[j] = static_cast<int>(order.size());
                order.push_back(static_cast<int>(j));
            }
        }
    }
    return order.size() == joints;
}

Bone JointBone(const tinygltf::Model& gltf, int node, int parent, const Matrix4& above, const float* inverseBind)
{
    const auto& held = gltf.nodes[static_cast<std::size_t>(node)];
    Bone bone;
    bone.name = held.name;
    bone.node = node;
    bone.parent = parent;
    bone.rest = NodeTransform(held);
    bone.above = above;
    if (inverseBind != nullptr) {
        // glTF stores column-vector matrices by columns: read row by row, that is our row-vector matrix.
        std::copy_n(inverseBind, 16, bone.inverseBind.m.begin());
    }
    return bone;
}

/// The skin's joints as bones, parents first; `jointOrder[j]` is the bone of joint j.
bool ReadSkeleton(const tinygltf::Model& gltf, Model& model, std::vector<int>& jointOrder, std::string& error)
{
    if (gltf.skins.empty()) {
        // A model without a skin is one rigid piece on one bone.
        model.bones.push_back({"root", -1, -1, {}, {}, Matrix4::Identity()});
        jointOrder.assign(1, 0);
        return true;
    }
    const auto& skin = gltf.skins.front();
    const auto& joints = skin.joints;
    if (joints.empty() || joints.size() > kMaxBones) {
        error = "a skin without joints or with too many";
        return false;
    }
    std::map<int, int> jointOfNode;
    std::vector<float> inverseBinds;
    JointParents parents;
    std::vector<int> order;
    if (!MapJointsToNodes(gltf, joints, jointOfNode)) {
        error = "a joint that is not a node, or twice";
    } else if (!ReadInverseBinds(gltf, skin, inverseBinds)) {
        error = "inverse bind matrices that do not fit the joints";
    } else if (!FindJointParents(gltf, joints, jointOfNode, parents)) {
        error = "nodes in a loop";
    } else if (!OrderJoints(parents.joint, jointOrder, order)) {
        error = "joints in a loop";
    } else {
        for (const int j : order) {
            const auto at = static_cast<std::size_t>(j);
            const int parent = parents.joint[at];
            model.bones.push_back(
                JointBone(gltf, joints[at], parent < 0 ? -1 : jointOrder[static_cast<std::size_t>(parent)],
                          parents.above[at], inverseBinds.empty() ? nullptr : &inverseBinds[at * 16]));
        }
        return true;
    }
    return false;
}

/// The encoded picture that an image of the file holds, from its buffer view or its data address; empty when the view
/// lies outside its buffer.
Bytes HeldImage(const tinygltf::Model& gltf, const tinygltf::Image& image)
{
    if (image.bufferView < 0) {
        return image.image;
    }
    if (static_cast<std::size_t>(image.bufferView) >= gltf.bufferViews.size()) {
        return {};
    }
    const auto& view = gltf.bufferViews[static_cast<std::size_t>(image.bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= gltf.buffers.size()) {
        return {};
    }
    const auto& buffer = gltf.buffers[static_cast<std::size_t>(view.buffer)].data;
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        return {};
    }
    const auto first = buffer.begin() + static_cast<std::ptrdiff_t>(view.byteOffset);
    return {first, first + static_cast<std::ptrdiff_t>(view.byteLength)};
}

/// Gives the mesh the texture of its material: a file name, or an image that the file holds, which `held` (by the
/// file's image) keeps once in the model however many meshes use it.
void ReadTexture(const tinygltf::Model& gltf, int material, std::map<int, int>& held, Model& model, ModelMesh& mesh)
{
    if (material < 0 || static_cast<std::size_t>(material) >= gltf.materials.size()) {
        return;
    }
    const int texture = gltf.materials[static_cast<std::size_t>(material)].pbrMetallicRoughness.baseColorTexture.index;
    if (texture < 0 || static_cast<std::size_t>(texture) >= gltf.textures.size()) {
        return;
    }
    const int image = gltf.textures[static_cast<std::size_t>(texture)].source;
    if (image < 0 || static_cast<std::size_t>(image) >= gltf.images.size()) {
        return;
    }
    const auto& source = gltf.images[static_cast<std::size_t>(image)];
    if (source.bufferView < 0 && !source.uri.empty()) {
        mesh.texture = source.uri;
        return;
    }
    const auto [found, isNew] = held.emplace(image, static_cast<int>(model.images.size()));
    if (isNew) {
        model.images.push_back(HeldImage(gltf, source));
    }
    mesh.image = found->second;
}

/// Reads one triangle primitive's accessors into a mesh; `values` is the buffer that each read fills afresh.
class PrimitiveReader {
public:
    PrimitiveReader(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, ModelMesh& mesh,
                    std::string& error)
        : reader_(gltf), primitive_(primitive), mesh_(mesh), error_(error)
    {
    }

    bool ReadPositions();
    bool ReadNormals();
    bool ReadUvs();
    bool ReadSkinWeights(const std::vector<int>& jointOrder);
    bool ReadIndices();

private:
    /// The accessor of the named attribute, or -1.
    int Attribute(const char* name) const
    {
        const auto found = primitive_.attributes.find(name);
        return found == primitive_.attributes.end() ? -1 : found->second;
    }
    /// Fails with `what` unless the read gives `width` values for each vertex; normals are read as floats alone.
    bool ReadFitting(const char* name, int type, std::size_t width, std::vector<float>& out, const char* what);
    void KeepWeights(std::size_t v, const std::vector<float>& weights, const std::vector<int>& jointOrder);

    AccessorReader reader_;
    const tinygltf::Primitive& primitive_;
    ModelMesh& mesh_;
    std::string& error_;
    std::vector<float> values_;
    std::size_t count_ = 0;
};

bool PrimitiveReader::ReadPositions()
{
    if (!reader_.Read(Attribute("POSITION"), TINYGLTF_TYPE_VEC3, values_, false)) {
        error_ = "positions: " + reader_.error;
        return false;
    }
    count_ = values_.size() / 3;
    if (count_ == 0 || count_ > kMaxVertices) {
        error_ = "a mesh without vertices or with too many";
        return false;
    }
    mesh_.positions.resize(count_);
    for (std::size_t v = 0; v < count_; ++v) {
        mesh_.positions[v] = {values_[v * 3], values_[v * 3 + 1], values_[v * 3 + 2]};
    }
    return true;
}

bool PrimitiveReader::ReadFitting(const char* name, int type, std::size_t width, std::vector<float>& out,
                                  const char* what)
{
    const bool allowIntegers = type != TINYGLTF_TYPE_VEC3;
    if (!reader_.Read(Attribute(name), type, out, allowIntegers) || out.size() != count_ * width) {
        error_ = what;
        return false;
    }
    return true;
}

bool PrimitiveReader::ReadNormals()
{
    mesh_.normals.assign(count_, Vector3{0.0F, 1.0F, 0.0F});
    if (Attribute("NORMAL") < 0) {
        return true;
    }
    if (!ReadFitting("NORMAL", TINYGLTF_TYPE_VEC3, 3, values_, "normals that do not fit the positions")) {
        return false;
    }
    for (std::size_t v = 0; v < count_; ++v) {
        mesh_.normals[v] = Normalize({values_[v * 3], values_[v * 3 + 1], values_[v * 3 + 2]});
    }
    return true;
}

bool PrimitiveReader::ReadUvs()
{
    mesh_.uvs.assign(count_, {0.0F, 0.0F});
    if (Attribute("TEXCOORD_0") < 0) {
        return true;
    }
    if (!ReadFitting("TEXCOORD_0", TINYGLTF_TYPE_VEC2, 2, values_,
                     "texture coordinates that do not fit the positions")) {
        return false;
    }
    for (std::size_t v = 0; v < count_; ++v) {
        mesh_.uvs[v] = {values_[v * 2], values_[v * 2 + 1]};
    }
    return true;
}

bool PrimitiveReader::ReadSkinWeights(const std::vector<int>& jointOrder)
{
    mesh_.joints.assign(count_, {0, 0, 0, 0});
    mesh_.weights.assign(count_, {1.0F, 0.0F, 0.0F, 0.0F});
    if (Attribute("JOINTS_0") < 0 || Attribute("WEIGHTS_0") < 0) {
        return true;
    }
    constexpr const char* kUnfit = "joints or weights that do not fit the positions";
    std::vector<float> weights;
    if (!ReadFitting("JOINTS_0", TINYGLTF_TYPE_VEC4, 4, values_, kUnfit) ||
        !ReadFitting("WEIGHTS_0", TINYGLTF_TYPE_VEC4, 4, weights, kUnfit)) {
        return false;
    }
    for (std::size_t v = 0; v < count_; ++v) {
        KeepWeights(v, weights, jointOrder);
    }
    return true;
}

/// The vertex's four joints as bones, and their weights made to sum to 1.
void PrimitiveReader::KeepWeights(std::size_t v, const std::vector<float>& weights, const std::vector<int>& jointOrder)
{
    float sum = 0.0F;
    for (std::size_t i = 0; i < 4; ++i) {
        // Compared as a number first: one out of the range of an index has no bone.
        const float number = values_[v * 4 + i];
        const bool known = number >= 0.0F && number < static_cast<float>(jointOrder.size());
        const auto joint = known ? static_cast<std::size_t>(number) : 0;
        mesh_.joints[v][i] = known ? static_cast<std::uint8_t>(jointOrder[joint]) : 0;
        mesh_.weights[v][i] = known ? std::max(weights[v * 4 + i], 0.0F) : 0.0F;
        sum += mesh_.weights[v][i];
    }
    if (sum > 1e-6F) {
        for (auto& weight : mesh_.weights[v]) {
            weight /= sum;
        }
    } else {
        mesh_.weights[v] = {1.0F, 0.0F, 0.0F, 0.0F};
    }
}

bool PrimitiveReader::ReadIndices()
{
    if (primitive_.indices >= 0) {
        if (!reader_.Read(primitive_.indices, TINYGLTF_TYPE_SCALAR, values_, true)) {
            error_ = "indices: " + reader_.error;
            return false;
        }
    } else {
        values_.resize(count_);
        for (std::size_t v = 0; v < count_; ++v) {
            values_[v] = static_cast<float>(v);
        }
    }
    // A triangle that names a vertex the mesh lacks is dropped.
    const auto count = static_cast<float>(count_);
    for (std::size_t t = 0; t + 2 < values_.size(); t += 3) {
        if (values_[t] < count && values_[t + 1] < count && values_[t + 2] < count) {
            for (std::size_t i = 0; i < 3; ++i) {
                mesh_.indices.push_back(static_cast<std::uint16_t>(values_[t + i]));
            }
        }
    }
    return true;
}

bool ReadPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive,
                   const std::vector<int>& jointOrder, ModelMesh& mesh, std::string& error)
{
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
        return true; // Only triangle lists are drawn; other kinds are left out.
    }
    PrimitiveReader reader(gltf, primitive, mesh, error);
    return reader.ReadPositions() && reader.ReadNormals() && reader.ReadUvs() && reader.ReadSkinWeights(jointOrder) &&
           reader.ReadIndices();
}

/// The meshes to read, each with the matrix that places it. A skinned mesh follows its joints alone; without a skin,
/// each node that holds a mesh places it with its own transform and its ancestors'. A file whose nodes hold no mesh
/// has its meshes where they stand.
bool PlacedMeshes(const tinygltf::Model& gltf, std::vector<std::pair<std::size_t, Matrix4>>& placed, std::string& error)
{
    if (gltf.skins.empty()) {
        const std::vector<int> parentOfNode = ParentsOfNodes(gltf);
        for (std::size_t n = 0; n < gltf.nodes.size(); ++n) {
            const int mesh = gltf.nodes[n].mesh;
            if (mesh < 0 || static_cast<std::size_t>(mesh) >= gltf.meshes.size()) {
                continue;
            }
            Matrix4 world = NodeMatrix(gltf.nodes[n]);
            int node = parentOfNode[n];
            for (std::size_t guard = 0; node >= 0; ++guard) {
                if (guard == gltf.nodes.size()) {
                    error = "nodes in a loop";
                    return false;
                }
                world = world * NodeMatrix(gltf.nodes[static_cast<std::size_t>(node)]);
                node = parentOfNode[static_cast<std::size_t>(node)];
            }
            placed.emplace_back(static_cast<std::size_t>(mesh), world);
        }
    }
    if (placed.empty()) {
        for (std::size_t m = 0; m < gltf.meshes.size(); ++m) {
            placed.emplace_back(m, Matrix4::Identity());
        }
    }
    return true;
}

/// The mesh moved by `matrix`: its normals by the inverse's transpose, and a mirroring matrix turns its triangles over
/// so that they keep facing outwards.
void PlaceMesh(ModelMesh& mesh, const Matrix4& matrix)
{
    if (matrix == Matrix4::Identity()) {
        return;
    }
    for (Vector3& position : mesh.positions) {
        position = matrix.TransformPoint(position);
    }
    const Matrix4 normals = matrix.Inverse().Transposed();
    for (Vector3& normal : mesh.normals) {
        normal = Normalize(normals.TransformDirection(normal));
    }
    const Vector3 x{matrix(0, 0), matrix(0, 1), matrix(0, 2)};
    const Vector3 y{matrix(1, 0), matrix(1, 1), matrix(1, 2)};
    const Vector3 z{matrix(2, 0), matrix(2, 1), matrix(2, 2)};
    if (Dot(Cross(x, y), z) < 0.0F) {
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
        }
    }
}

template <class Key>
bool ReadKeys(AccessorReader& reader, const tinygltf::AnimationSampler& sampler, int type, std::vector<float>& times,
              std::vector<Key>& keys)
{
    std::vector<float> values;
    if (!reader.Read(sampler.input, TINYGLTF_TYPE_SCALAR, times, false) ||
        !reader.Read(sampler.output, type, values, false)) {
        return false;
    }
    const std::size_t width = type == TINYGLTF_TYPE_VEC4 ? 4 : 3;
    // Cubic keys hold a tangent on each side of the value; the value is the middle one.
    const bool cubic = sampler.interpolation == "CUBICSPLINE";
    const std::size_t perKey = cubic ? 3 : 1;
    if (values.size() != times.size() * width * perKey) {
        return false;
    }
    for (std::size_t k = 1; k < times.size(); ++k) {
        if (times[k] < times[k - 1]) {
            return false;
        }
    }
    keys.resize(times.size());
    for (std::size_t k = 0; k < times.size(); ++k) {
        const float* at = values.data() + (k * perKey + (cubic ? 1 : 0)) * width;
        if constexpr (std::is_same_v<Key, Quaternion>) {
            keys[k] = Normalized({at[0], at[1], at[2], at[3]});
        } else {
            keys[k] = {at[0], at[1], at[2]};
        }
    }
    return true;
}

} // namespace

Opened<Model> OpenModel(ByteSpan fileBytes)
{
    Reading reading;
    if (!Parse(fileBytes, reading)) {
        return {nullptr, reading.error};
    }
    auto model = std::make_unique<Model>();
    std::vector<int> jointOrder;
    if (!ReadSkeleton(reading.gltf, *model, jointOrder, reading.error)) {
        return {nullptr, reading.error};
    }
    std::vector<std::pair<std::size_t, Matrix4>> placed;
    if (!PlacedMeshes(reading.gltf, placed, reading.error)) {
        return {nullptr, reading.error};
    }
    std::map<int, int> heldImages;
    std::size_t vertices = 0;
    std::size_t indices = 0;
    for (const auto& [mesh, matrix] : placed) {
        for (const auto& primitive : reading.gltf.meshes[mesh].primitives) {
            ModelMesh read;
            if (!ReadPrimitive(reading.gltf, primitive, jointOrder, read, reading.error)) {
                return {nullptr, reading.error};
            }
            vertices += read.positions.size();
            indices += read.indices.size();
            if (vertices > kMaxModelVertices || indices > kMaxModelIndices) {
                return {nullptr, "more vertices or triangles in all than a model may have"};
            }
            if (!read.indices.empty()) {
                PlaceMesh(read, matrix);
                ReadTexture(reading.gltf, primitive.material, heldImages, *model, read);
                FindPlaces(read);
                model->meshes.push_back(std::move(read));
            }
        }
    }
    return {std::move(model), {}};
}

Opened<Animation> OpenAnimation(ByteSpan fileBytes)
{
    Reading reading;
    if (!Parse(fileBytes, reading)) {
        return {nullptr, reading.error};
    }
    if (reading.gltf.animations.empty()) {
        return {nullptr, "no animation"};
    }
    const auto& source = reading.gltf.animations.front();
    auto animation = std::make_unique<Animation>();
    std::map<int, std::size_t> trackOfNode;
    AccessorReader reader(reading.gltf);
    std::size_t keys = 0;
    for (const auto& channel : source.channels) {
        const int node = channel.target_node;
        if (node < 0 || static_cast<std::size_t>(node) >= reading.gltf.nodes.size() || channel.sampler < 0 ||
            static_cast<std::size_t>(channel.sampler) >= source.samplers.size()) {
            return {nullptr, "a channel of nothing"};
        }
        auto [found, isNew] = trackOfNode.emplace(node, animation->tracks.size());
        if (isNew) {
            animation->tracks.push_back({});
            animation->tracks.back().bone = reading.gltf.nodes[static_cast<std::size_t>(node)].name;
            animation->tracks.back().node = node;
        }
        auto& track = animation->tracks[found->second];
        const auto& sampler = source.samplers[static_cast<std::size_t>(channel.sampler)];
        bool read = true;
        const std::vector<float>* channelTimes = nullptr;
        if (channel.target_path == "translation") {
            read = ReadKeys(reader, sampler, TINYGLTF_TYPE_VEC3, track.translationTimes, track.translations);
            channelTimes = &track.translationTimes;
        } else if (channel.target_path == "rotation") {
            read = ReadKeys(reader, sampler, TINYGLTF_TYPE_VEC4, track.rotationTimes, track.rotations);
            channelTimes = &track.rotationTimes;
        } else if (channel.target_path == "scale") {
            read = ReadKeys(reader, sampler, TINYGLTF_TYPE_VEC3, track.scaleTimes, track.scales);
            channelTimes = &track.scaleTimes;
        }
        if (!read) {
            return {nullptr, "keys that do not fit their times"};
        }
        keys += channelTimes != nullptr ? channelTimes->size() : 0;
        if (keys > kMaxAnimationKeys) {
            return {nullptr, "more keys in all than an animation may have"};
        }
        for (const auto* times : {&track.translationTimes, &track.rotationTimes, &track.scaleTimes}) {
            if (!times->empty()) {
                animation->duration = std::max(animation->duration, times->back());
            }
        }
    }
    return {std::move(animation), {}};
}

Opened<Model> OpenModelFile(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        return {nullptr, "cannot be read"};
    }
    return OpenModel(*bytes);
}

Opened<Animation> OpenAnimationFile(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        return {nullptr, "cannot be read"};
    }
    return OpenAnimation(*bytes);
}

std::vector<std::string> Model::GetTextureNames() const
{
    std::vector<std::string> names;
    for (const auto& mesh : meshes) {
        if (!mesh.texture.empty() && std::find(names.begin(), names.end(), mesh.texture) == names.end()) {
            names.push_back(mesh.texture);
        }
    }
    return names;
}

int Model::FindBone(std::string_view name) const
{
    for (std::size_t b = 0; b < bones.size(); ++b) {
        if (bones[b].name == name) {
            return static_cast<int>(b);
        }
    }
    return -1;
}

int Model::FindBone(std::string_view name, int node) const
{
    if (!name.empty()) {
        return FindBone(name);
    }
    for (std::size_t b = 0; b < bones.size(); ++b) {
        if (bones[b].name.empty() && bones[b].node == node) {
            return static_cast<int>(b);
        }
    }
    return -1;
}
