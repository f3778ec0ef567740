/*
 * Writes small binary glTF files by hand. A figure's boxes are gathered as plain arrays, `Buffer`
 * packs these into one block and numbers them, and the JSON text refers to them by those numbers.
 * `MakeGlb` then joins text and block into one file. The hostile files come about the same way,
 * from a figure with odd settings or from JSON written out in full.
 */
#include "support3d/gltf_fixtures.h"

#include <algorithm>
#include <cmath>

#include "base/byte_writer.h"
#include "base/text.h"

namespace {

constexpr int kFloat = 5126, kUnsignedByte = 5121, kUnsignedShort = 5123;

// Escapes quotes and backslashes, which the picture names with backslashes need: `..\` goes out as
// `..\\` and a JSON reader turns it back. Control characters are passed on as they are, so the
// text must not hold any.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string Numbers(const float* values, std::size_t count)
{
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) {
        // Nine significant digits are enough to get the same float back.
        text += Format("%s%.9g", i == 0 ? "" : ",", static_cast<double>(values[i]));
    }
    return text + "]";
}

/// The binary chunk with its views and accessors, each view on a 4-byte boundary.
class Buffer {
public:
    // Adds the bytes as a new view and returns its number. The padding goes before the view and is
    // not part of its length: after a view of 5 bytes at offset 0, the next starts at 8.
    int View(const void* data, std::size_t length)
    {
        while (bytes_.size() % 4 != 0) {
            bytes_.push_back(0);
        }
        // The size is the new view's offset only until the bytes are inserted, so this comes
        // first.
        views_ += Format("%s{\"buffer\":0,\"byteOffset\":%zu,\"byteLength\":%zu}", views_.empty() ? "" : ",",
                         bytes_.size(), length);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), first, first + length);
        return viewCount_++;
    }

    // `width` is the number of values in one element: 144 floats as "VEC3" with width 3 give a
    // count of 48. The values are copied as they lie in memory, which is glTF's byte order on a
    // little-endian machine.
    template <class T>
    int Accessor(const std::vector<T>& values, int componentType, const char* type, std::size_t width)
    {
        const int view = View(values.data(), values.size() * sizeof(T));
        accessors_ += Format("%s{\"bufferView\":%d,\"componentType\":%d,\"count\":%zu,\"type\":\"%s\"}",
                             accessors_.empty() ? "" : ",", view, componentType, values.size() / width, type);
        return accessorCount_++;
    }

    // Gives the total length as it is now, so call it after the last `View` or `Accessor`. The
    // buffer has no uri, which in a binary file means the binary chunk.
    std::string Json() const
    {
        return Format("\"accessors\":[%s],\"bufferViews\":[%s],\"buffers\":[{\"byteLength\":%zu}]", accessors_.c_str(),
                      views_.c_str(), bytes_.size());
    }
    const Bytes& Data() const { return bytes_; }

private:
    Bytes bytes_;
    std::string views_, accessors_;
    int viewCount_ = 0, accessorCount_ = 0;
};

// Parallel arrays with one entry per vertex: three floats of position and of normal, two of uv,
// four joints and four weights. `indices` makes triangles of them.
struct BoxMesh {
    std::vector<float> positions, normals, uvs, weights;
    std::vector<std::uint8_t> joints;
    std::vector<std::uint16_t> indices;

    /// A box from `low` to `high`, its faces turned outwards, all on one joint.
    void Box(Vector3 low, Vector3 high, std::uint8_t joint)
    {
        const float lo[3] = {low.x, low.y, low.z};
        const float hi[3] = {high.x, high.y, high.z};
        for (int axis = 0; axis < 3; ++axis) {
            for (const int side : {0, 1}) {
                // The two other axes in cyclic order, so that u, v and `axis` are right-handed:
                // for y they are z and x. The winding below depends on it.
                const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                // Each face has four vertices of its own, because a corner's normal differs from
                // face to face; a box takes 24. The numbers are 16 bits wide, which limits a mesh
                // to 65536 vertices.
                const auto first = static_cast<std::uint16_t>(positions.size() / 3);
                for (const auto& [a, b] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                    float corner[3];
                    corner[axis] = side == 0 ? lo[axis] : hi[axis];
                    corner[u] = a == 0 ? lo[u] : hi[u];
                    corner[v] = b == 0 ? lo[v] : hi[v];
                    positions.insert(positions.end(), corner, corner + 3);
                    float normal[3] = {0, 0, 0};
                    normal[axis] = side == 0 ? -1.0F : 1.0F;
                    normals.insert(normals.end(), normal, normal + 3);
                    uvs.insert(uvs.end(), {static_cast<float>(a), static_cast<float>(b)});
                    // glTF wants four joints for each vertex. The first has the full weight, so a
                    // box moves stiffly with its joint.
                    joints.insert(joints.end(), {joint, 0, 0, 0});
                    weights.insert(weights.end(), {1, 0, 0, 0});
                }
                // Counter-clockwise seen from outside on the high side; the low side the other way round.
                const std::uint16_t order[2][6] = {{0, 2, 1, 0, 3, 2}, {0, 1, 2, 0, 2, 3}};
                // Counted from the face's first vertex: the second face of the first box, a high
                // side, gives 4 5 6 and 4 6 7.
                for (const std::uint16_t corner : order[side]) {
                    indices.push_back(static_cast<std::uint16_t>(first + corner));
                }
            }
        }
    }
};

} // namespace

Bytes MakeGlb(std::string_view json, ByteSpan data)
{
    std::string text(json);
    // Chunks must end on a 4-byte boundary. The text is filled up with spaces, which JSON ignores,
    // and the binary data with zeros.
    while (text.size() % 4 != 0) {
        text += ' ';
    }
    Bytes binary(data.begin(), data.end());
    while (binary.size() % 4 != 0) {
        binary.push_back(0);
    }
    ByteWriter file;
    // 12 bytes of file header and 8 in front of each chunk: 5 characters of text and 4 bytes of
    // data give 12 + 8 + 8 + 8 + 4 = 40. Without data the second chunk is left out altogether.
    const std::size_t length = 12 + 8 + text.size() + (binary.empty() ? 0 : 8 + binary.size());
    file.Append(AsBytes("glTF")).U32(2).U32(static_cast<std::int64_t>(length));
    file.U32(static_cast<std::int64_t>(text.size())).Append(AsBytes("JSON")).Append(AsBytes(text));
    if (!binary.empty()) {
        // The length is given because the tag's fourth byte is a zero, at which a plain literal
        // would end.
        file.U32(static_cast<std::int64_t>(binary.size())).Append(AsBytes(std::string_view("BIN\0", 4)));
        file.Append(binary);
    }
    return file.Data();
}

// Everything that goes into the buffer gets its number first, and the JSON is put together around
// these numbers at the end.
Bytes MakeGltfFigure(const GltfFigure& figure)
{
    Buffer buffer;
    BoxMesh mesh;
    const float half = figure.width / 2;
    // With the default size this box reaches from 0 to 1 in height and the next from 1 to 2, a
    // tenth narrower. The last argument is a place in the skin's joint list, not a node number.
    mesh.Box({-half, 0, -half}, {half, figure.height / 2, half}, 0);
    mesh.Box({-half * 0.9F, figure.height / 2, -half * 0.9F}, {half * 0.9F, figure.height, half * 0.9F}, 1);
    const int positions = buffer.Accessor(mesh.positions, kFloat, "VEC3", 3);
    const int normals = buffer.Accessor(mesh.normals, kFloat, "VEC3", 3);
    const int uvs = buffer.Accessor(mesh.uvs, kFloat, "VEC2", 2);
    const int joints = buffer.Accessor(mesh.joints, kUnsignedByte, "VEC4", 4);
    const int weights = buffer.Accessor(mesh.weights, kFloat, "VEC4", 4);
    const int indices = buffer.Accessor(mesh.indices, kUnsignedShort, "SCALAR", 1);

    // The joints stand at the feet and halfway up in the scene; their places under the parent make up for it.
    const Matrix4 above = figure.parent.value_or(Matrix4::Identity());
    // Takes a point of the scene to the parent's space, so the parent's matrix must have an
    // inverse.
    const Matrix4 into = above.Inverse();
    const Vector3 hipsAt = into.TransformPoint({0, 0, 0});
    // The chest hangs under the hips, so its place is the difference of the two. With a parent
    // that lifts by 5, the hips are at -5 and the chest at 1 above them.
    const Vector3 chestAt = into.TransformPoint({0, figure.height / 2, 0}) - hipsAt;
    // The joint's own matrix stands on the left and its parent's on the right. The parent cancels
    // out, and the hips' origin lands on the scene's.
    const Matrix4 hipsWorld = Matrix4::Translation(hipsAt) * above;
    const Matrix4 chestWorld = Matrix4::Translation(chestAt) * hipsWorld;
    std::vector<float> inverseBinds;
    // An inverse bind matrix undoes its joint's rest pose, so an unmoved skeleton leaves the
    // vertices where they are. The order must be that of the skin's joints, hips before chest.
    for (const Matrix4& world : {hipsWorld, chestWorld}) {
        const Matrix4 inverse = world.Inverse();
        inverseBinds.insert(inverseBinds.end(), inverse.m.begin(), inverse.m.end());
    }
    const int binds = buffer.Accessor(inverseBinds, kFloat, "MAT4", 16);

    const bool hasParent = figure.parent.has_value();
    // Node 0 is the mesh and node 1 the parent, if there is one. So hips and chest are 1 and 2, or
    // 2 and 3 under a parent, and the nodes must be appended in this order.
    const int hips = hasParent ? 2 : 1;
    const int chest = hips + 1;
    // `index` picks the name and is not the node's number; `more` is JSON that is added as it
    // stands.
    const auto joint = [&](int index, Vector3 at, const char* more) {
        const std::string& name = figure.jointNames[static_cast<std::size_t>(index)];
        return Format("{%s\"translation\":[%.9g,%.9g,%.9g]%s}",
                      name.empty() ? "" : ("\"name\":" + Quoted(name) + ",").c_str(), static_cast<double>(at.x),
                      static_cast<double>(at.y), static_cast<double>(at.z), more);
    };
    std::string nodes = Format("{\"name\":\"figure\",\"mesh\":0,\"skin\":0}");
    if (hasParent) {
        nodes += Format(",{\"name\":\"armature\",\"matrix\":%s,\"children\":[%d]}", Numbers(above.m.data(), 16).c_str(),
                        hips);
    }
    nodes += "," + joint(0, hipsAt, Format(",\"children\":[%d]", chest).c_str());
    nodes += "," + joint(1, chestAt, "");

    std::string material;
    std::string image;
    // A name wins over held bytes when both are given. Held bytes become a view of their own,
    // without an accessor.
    if (!figure.imageUri.empty()) {
        image = "{\"uri\":" + Quoted(figure.imageUri) + "}";
    } else if (!figure.heldImage.empty()) {
        image = Format("{\"bufferView\":%d,\"mimeType\":\"image/png\"}",
                       buffer.View(figure.heldImage.data(), figure.heldImage.size()));
    }
    // The material's number goes into the mesh, the lists it refers to go to the top level.
    // Without a picture both texts stay empty and the mesh has no material.
    if (!image.empty()) {
        material = ",\"material\":0";
        image = ",\"materials\":[{\"pbrMetallicRoughness\":{\"baseColorTexture\":{\"index\":0}}}],"
                "\"textures\":[{\"source\":0}],\"images\":[" +
                image + "]";
    }
    std::string animation;
    if (figure.bendChest) {
        const int times = buffer.Accessor(std::vector<float>{0, 1}, kFloat, "SCALAR", 1);
        const float s = std::sqrt(0.5F);
        // Two quaternions as x, y, z, w: no turn at 0 seconds, then (0, 0, s, s) at 1 second. As s
        // is both the sine and the cosine of 45 degrees, that is a turn of 90.
        const int turns = buffer.Accessor(std::vector<float>{0, 0, 0, 1, 0, 0, s, s}, kFloat, "VEC4", 4);
        animation = Format(",\"animations\":[{\"channels\":[{\"sampler\":0,\"target\":{\"node\":%d,\"path\":"
                           "\"rotation\"}}],\"samplers\":[{\"input\":%d,\"output\":%d}]}]",
                           chest, times, turns);
    }
    const std::string extras = figure.assetExtras.empty() ? "" : ",\"extras\":" + figure.assetExtras;
    // The scene has two roots, the mesh and node 1, which is the parent or else the hips. The
    // buffer's JSON is taken here, once all views are in.
    const std::string json =
        Format("{\"asset\":{\"version\":\"2.0\"%s},\"scene\":0,\"scenes\":[{\"nodes\":[0,%d]}],\"nodes\":[%s],"
               "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":%d,\"NORMAL\":%d,\"TEXCOORD_0\":%d,"
               "\"JOINTS_0\":%d,\"WEIGHTS_0\":%d},\"indices\":%d%s}]}],\"skins\":[{\"joints\":[%d,%d],"
               "\"inverseBindMatrices\":%d}]%s%s,%s}",
               extras.c_str(), hasParent ? 1 : hips, nodes.c_str(), positions, normals, uvs, joints, weights, indices,
               material.c_str(), hips, chest, binds, image.c_str(), animation.c_str(), buffer.Json().c_str());
    return MakeGlb(json, buffer.Data());
}

// Depth 2 gives {"a":{"a":0}} and depth 0 just the number. A loop builds it, so a great depth
// costs no stack here.
std::string DeeplyNested(int depth)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(depth) * 7);
    for (int i = 0; i < depth; ++i) {
        text += "{\"a\":";
    }
    text += "0";
    text.append(static_cast<std::size_t>(depth), '}');
    return text;
}

std::vector<HostileModelFile> HostileModelFiles(const std::string& outside)
{
    std::vector<HostileModelFile> files;
    constexpr const char* kTooDeep = "nests deeper than";
    // Adds a file that the reader must turn down with this text.
    const auto refused = [&](std::string what, Bytes file, const char* why) {
        files.push_back({std::move(what), std::move(file), why});
    };
    // Adds a sound figure whose picture has a bad name. The empty refusal says that the model
    // itself should open.
    const auto pictured = [&](std::string what, const std::string& uri) {
        GltfFigure figure;
        figure.imageUri = uri;
        files.push_back({std::move(what), MakeGltfFigure(figure), {}});
    };
    GltfFigure deep;
    deep.assetExtras = DeeplyNested(100'000);
    refused("objects nested 100,000 deep in the asset's extras", MakeGltfFigure(deep), kTooDeep);
    deep.assetExtras = std::string(100'000, '[') + std::string(100'000, ']');
    refused("arrays nested 100,000 deep", MakeGltfFigure(deep), kTooDeep);
    // These objects sit inside the root and the asset, so the innermost is at level 67.
    deep.assetExtras = DeeplyNested(65);
    refused("objects nested just too deep", MakeGltfFigure(deep), kTooDeep);
    const Bytes four = {1, 2, 3, 4};
    // The buffer has 4 bytes and the view starts at 4, so not one of its 50 bytes is inside.
    refused("a held picture past the end of its buffer",
            MakeGlb(R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":4}],)"
                    R"("bufferViews":[{"buffer":0,"byteOffset":4,"byteLength":50}],)"
                    R"("images":[{"bufferView":0,"mimeType":"image/png"}]})",
                    four),
            "a picture outside its buffer");
    // The JSON declares no bytes although the binary chunk holds four.
    refused("a buffer of no bytes", MakeGlb(R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":0}]})", four),
            "the glTF library cannot read it");

    std::string up, backUp;
    // Steps beyond the root stay at the root, so sixteen reach it from any folder up to that deep.
    for (int i = 0; i < 16; ++i) {
        up += "../";
        backUp += "..\\";
    }
    // Without its leading slashes the path can follow other text: "/tmp/a.png" becomes
    // "tmp/a.png". `outside` must hold more than slashes, or `substr` throws.
    const std::string below = outside.substr(outside.find_first_not_of('/'));
    std::string backslashed = below;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    pictured("a picture sixteen folders up", up + below);
    pictured("a picture up by backslashes", backUp + backslashed);
    // Goes into a folder and out again, so the name does not begin with the dots.
    pictured("a picture up from inside the maps", "skins/../../../" + up + below);
    pictured("a picture by its absolute name", outside);
    pictured("a picture on a drive", "C:\\" + backslashed);
    pictured("a picture on a drive without a slash", "c:" + below);
    return files;
}
