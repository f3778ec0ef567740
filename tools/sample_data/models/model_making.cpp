/*
 * Turns skeletons, simple solids and colour squares into model, animation and picture files under
 * "models/" in a SampleData. A caller gets its bones from RestBones and builds a MeshMaker on the
 * same rest stances; its solids pass through Quad and Triangle to Vertex, which swaps y and z and
 * scales, until Take hands the mesh over for AddModel. KeysOf samples a pose function and gives
 * turns relative to each parent, for AddModelAnimation with the same bones. The lines of the model
 * list gather in one shared vector, which ModelLines reads back.
 */
#include "sample_data/models/model_making.h"

#include <array>
#include <cmath>

#include "base/byte_writer.h"

namespace {

// Must stay four times kCellSide: the palette's square numbers count four squares to a row.
constexpr int kSkinSide = 256;
constexpr int kCellSide = 64;

/// The turn whose matrix has these columns (a proper rotation), as x, y, z, w.
GltfQuat QuaternionOf(GltfVec3 cx, GltfVec3 cy, GltfVec3 cz)
{
    const float m00 = cx[0], m10 = cx[1], m20 = cx[2];
    const float m01 = cy[0], m11 = cy[1], m21 = cy[2];
    const float m02 = cz[0], m12 = cz[1], m22 = cz[2];
    const float trace = m00 + m11 + m22;
    GltfQuat q{};
    // Each branch divides by the largest of the four parts, so s never comes near zero. A half
    // turn about x has trace -1 and m00 = 1: the next branch gives s = 4 and (1, 0, 0, 0), where
    // this one would divide by zero.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    // Takes out the rounding errors that the axes bring along, so that the keys hold unit
    // quaternions.
    const float length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    return {q[0] / length, q[1] / length, q[2] / length, q[3] / length};
}

/// A stance's axes in model space: the columns of its turn.
std::array<GltfVec3, 3> AxesOf(const Stance& stance)
{
    // Swapping y and z mirrors space, and a mirror has no quaternion. Taking the stance's z as the
    // second column and its y as the third mirrors once more, which leaves a proper rotation; an
    // unturned stance gives the identity.
    return {ToModelDirection(stance.x.Unit()), ToModelDirection(stance.z.Unit()), ToModelDirection(stance.y.Unit())};
}

float DotOf(GltfVec3 a, GltfVec3 b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Asks for the colours row by row from the top left and stores each texel as blue, green, red,
// alpha.
Bytes EncodeTga(int side, const std::function<Rgba(int, int)>& colourAt)
{
    ByteWriter out;
    out.U8(0).U8(0).U8(2); // no id, no colour map, true colour
    out.U16(0).U16(0).U8(0);
    out.U16(0).U16(0).U16(static_cast<std::uint16_t>(side)).U16(static_cast<std::uint16_t>(side));
    out.U8(32).U8(0x28); // 8 alpha bits, rows from the top
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Rgba c = colourAt(x, y);
            const auto channel = [](float value) {
                // Grain and tints can take a channel above 1. Without the clamp 1.08 would become
                // 275, which wraps to 19 in a byte and shows as a dark speck.
                return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
            };
            out.U8(channel(c.blue)).U8(channel(c.green)).U8(channel(c.red)).U8(channel(c.alpha));
        }
    }
    return out.Data();
}

// The list is made at the first call, so it does not depend on the order in which the files'
// globals are set up. Nothing empties it: adding the same content twice would give every line
// twice.
std::vector<ModelLine>& Lines()
{
    static std::vector<ModelLine> lines;
    return lines;
}

} // namespace

GltfVec3 ToModel(Float3 at)
{
    // (0, 30, 60), half a unit south and one up, becomes (0, 1, 0.5).
    return {at.x / kSculptureUnitsPerModelUnit, at.z / kSculptureUnitsPerModelUnit, at.y / kSculptureUnitsPerModelUnit};
}

GltfVec3 ToModelDirection(Float3 at)
{
    return {at.x, at.z, at.y};
}

std::vector<RawBone> RestBones(const std::vector<std::string>& names, const std::vector<int>& parents,
                               const BoneStances& rest)
{
    // The plain difference of two origins is the offset in the parent's axes only because no bone
    // is turned at rest. The three lists run in parallel and need the same length and order.
    std::vector<RawBone> bones;
    for (std::size_t b = 0; b < names.size(); ++b) {
        const int parent = parents[b];
        const Float3 from = parent < 0 ? Float3{} : rest[static_cast<std::size_t>(parent)].origin;
        bones.push_back({names[b], parent, ToModel(rest[b].origin - from)});
    }
    return bones;
}

std::vector<RawBoneKeys> KeysOf(const std::vector<int>& parents, const std::function<BoneStances(float)>& poseAt,
                                int keys, float seconds, const std::vector<int>& moving)
{
    // One track for each bone, at the bone's own index, even for a bone that never moves.
    std::vector<RawBoneKeys> tracks(parents.size());
    for (std::size_t b = 0; b < parents.size(); ++b) {
        tracks[b].bone = static_cast<int>(b);
    }
    // Both ends are included: 16 keys over 0.9 seconds give 17 moments, 0.05625 seconds apart, the
    // last at exactly 0.9.
    for (int k = 0; k <= keys; ++k) {
        // With no steps there is a single key at moment 0, and no division of zero by zero.
        const float moment = keys == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(keys);
        const BoneStances stances = poseAt(moment);
        const float time = moment * seconds;
        for (std::size_t b = 0; b < parents.size(); ++b) {
            const int parent = parents[b];
            const auto axes = AxesOf(stances[b]);
            GltfVec3 offset = ToModel(stances[b].origin);
            // A bone without a parent is measured against the model's own axes and origin.
            std::array<GltfVec3, 3> parentAxes{GltfVec3{1, 0, 0}, GltfVec3{0, 1, 0}, GltfVec3{0, 0, 1}};
            if (parent >= 0) {
                const Stance& above = stances[static_cast<std::size_t>(parent)];
                parentAxes = AxesOf(above);
                const GltfVec3 base = ToModel(above.origin);
                offset = {offset[0] - base[0], offset[1] - base[1], offset[2] - base[2]};
            }
            // In the parent's axes: the transposed parent turn times our own.
            std::array<GltfVec3, 3> local{};
            for (int column = 0; column < 3; ++column) {
                for (int row = 0; row < 3; ++row) {
                    // The transpose undoes the parent's turn only while its axes are perpendicular
                    // and of length one; AxesOf makes them unit vectors. Columns are the outer
                    // index, as QuaternionOf takes them.
                    local[column][row] = DotOf(parentAxes[row], axes[column]);
                }
            }
            auto& track = tracks[b];
            track.rotationTimes.push_back(time);
            track.rotations.push_back(QuaternionOf(local[0], local[1], local[2]));
            // A bone that is not listed keeps its turns but loses any shift against its parent, so
            // a pose that changes such a distance does not show it.
            if (std::find(moving.begin(), moving.end(), static_cast<int>(b)) != moving.end()) {
                track.moveTimes.push_back(time);
                track.moves.push_back(
                    {DotOf(parentAxes[0], offset), DotOf(parentAxes[1], offset), DotOf(parentAxes[2], offset)});
            }
        }
    }
    return tracks;
}

// Holds for the solids added afterwards, up to Take, and makes their palette squares irrelevant.
// The two texels of inset keep filtering at the edge from mixing in what lies outside: left 94 and
// right 136 become 96/256 and 134/256. A side must be longer than four texels, or the range turns
// round.
MeshMaker& MeshMaker::InRegion(int left, int top, int right, int bottom)
{
    inRegion_ = true;
    const float inset = 2;
    region_[0] = (left + inset) / kSkinSide;
    region_[1] = (top + inset) / kSkinSide;
    region_[2] = (right - inset) / kSkinSide;
    region_[3] = (bottom - inset) / kSkinSide;
    return *this;
}

// Adds the rest origin but not the rest turn, which matches the unturned bones of RestBones. Each
// vertex follows one bone completely, and the index must fit in 8 bits.
void MeshMaker::Vertex(int bone, Float3 at, Float3 normal, float u, float v, PaletteCell cell)
{
    RawModelVertex vertex;
    vertex.position = ToModel(rest_[static_cast<std::size_t>(bone)].origin + at);
    vertex.normal = ToModelDirection(normal.Unit());
    if (inRegion_) {
        vertex.uv = {Mix(region_[0], region_[2], u), Mix(region_[1], region_[3], v)};
    } else {
        // Six texels of margin inside the square: in column 1, u = 0 lands on texel 70 and u = 1
        // on texel 122 of the range 64 to 128.
        const float inset = 6.0f / kCellSide;
        vertex.uv = {(cell.column + Mix(inset, 1 - inset, u)) * kCellSide / kSkinSide,
                     (cell.row + Mix(inset, 1 - inset, v)) * kCellSide / kSkinSide};
    }
    vertex.joints = {static_cast<std::uint8_t>(bone), 0, 0, 0};
    mesh_.vertices.push_back(vertex);
}

// Each face has four vertices of its own with one shared normal, so faces are shaded flat and
// edges stay hard. The corners go round the face in order, since both triangles start at a.
// Indices have 16 bits, which limits a mesh to 65536 vertices.
void MeshMaker::Quad(int bone, Float3 a, Float3 b, Float3 c, Float3 d, PaletteCell cell)
{
    const Float3 normal = (b - a).Cross(d - a);
    const auto first = static_cast<std::uint16_t>(mesh_.vertices.size());
    Vertex(bone, a, normal, 0, 0, cell);
    Vertex(bone, b, normal, 1, 0, cell);
    Vertex(bone, c, normal, 1, 1, cell);
    Vertex(bone, d, normal, 0, 1, cell);
    for (const int i : {0, 1, 2, 0, 2, 3}) {
        mesh_.indices.push_back(static_cast<std::uint16_t>(first + i));
    }
}

void MeshMaker::Triangle(int bone, Float3 a, Float3 b, Float3 c, PaletteCell cell)
{
    const Float3 normal = (b - a).Cross(c - a);
    const auto first = static_cast<std::uint16_t>(mesh_.vertices.size());
    Vertex(bone, a, normal, 0, 0, cell);
    Vertex(bone, b, normal, 1, 0, cell);
    Vertex(bone, c, normal, 0.5f, 1, cell);
    for (const int i : {0, 1, 2}) {
        mesh_.indices.push_back(static_cast<std::uint16_t>(first + i));
    }
}

MeshMaker& MeshMaker::Box(int bone, Float3 c, Float3 h, PaletteCell cell)
{
    const auto corner = [&](float sx, float sy, float sz) {
        return Float3{c.x + sx * h.x, c.y + sy * h.y, c.z + sz * h.z};
    };
    // Each face wound as the shafts are, so that its outer side is the one drawn.
    Quad(bone, corner(1, -1, -1), corner(1, -1, 1), corner(1, 1, 1), corner(1, 1, -1), cell);
    Quad(bone, corner(-1, 1, -1), corner(-1, 1, 1), corner(-1, -1, 1), corner(-1, -1, -1), cell);
    Quad(bone, corner(1, 1, -1), corner(1, 1, 1), corner(-1, 1, 1), corner(-1, 1, -1), cell);
    Quad(bone, corner(-1, -1, -1), corner(-1, -1, 1), corner(1, -1, 1), corner(1, -1, -1), cell);
    Quad(bone, corner(-1, -1, 1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, -1, 1), cell);
    Quad(bone, corner(-1, 1, -1), corner(-1, -1, -1), corner(1, -1, -1), corner(1, 1, -1), cell);
    return *this;
}

// Each side adds a quad and one triangle for each end, ten vertices in all, so eight sides cost
// 80. The ends must differ, or the shaft has no direction.
MeshMaker& MeshMaker::Shaft(int bone, Float3 from, float r0, Float3 to, float r1, PaletteCell cell, int sides)
{
    const Float3 along = (to - from).Unit();
    // A helper nearly parallel to the shaft would give a cross product close to zero. A leg
    // pointing straight down, (0, 0, -1), therefore takes the x axis instead.
    const Float3 helper = std::abs(along.z) < 0.9f ? Float3{0, 0, 1} : Float3{1, 0, 0};
    const Float3 side = along.Cross(helper).Unit();
    const Float3 up = side.Cross(along).Unit();
    const auto ring = [&](Float3 centre, float radius, int i) {
        const float angle = kFullTurn * static_cast<float>(i) / static_cast<float>(sides);
        return centre + side * (radius * std::cos(angle)) + up * (radius * std::sin(angle));
    };
    for (int i = 0; i < sides; ++i) {
        // For the last side i + 1 equals the number of sides, a full turn, which meets the first
        // corner again and closes the shaft.
        Quad(bone, ring(from, r0, i), ring(from, r0, i + 1), ring(to, r1, i + 1), ring(to, r1, i), cell);
        Triangle(bone, from, ring(from, r0, i + 1), ring(from, r0, i), cell);
        Triangle(bone, to, ring(to, r1, i), ring(to, r1, i + 1), cell);
    }
    return *this;
}

MeshMaker& MeshMaker::Ellipsoid(int bone, Float3 c, Float3 r, PaletteCell cell)
{
    constexpr int kAround = 8, kUp = 5;
    const auto point = [&](int around, int up) {
        const float a = kFullTurn * static_cast<float>(around) / kAround;
        const float e = kFullTurn / 2 * (static_cast<float>(up) / kUp - 0.5f);
        return Float3{c.x + r.x * std::cos(e) * std::cos(a), c.y + r.y * std::cos(e) * std::sin(a),
                      c.z + r.z * std::sin(e)};
    };
    for (int up = 0; up < kUp; ++up) {
        for (int around = 0; around < kAround; ++around) {
            const Float3 a = point(around, up), b = point(around + 1, up), d = point(around, up + 1),
                         e = point(around + 1, up + 1);
            // Wound as the shafts are, so that the outer side is the one drawn.
            if (up == 0) {
                // At the lowest and highest band two of the four corners fall together on a pole,
                // so a triangle takes the quad's place there.
                Triangle(bone, a, d, e, cell);
            } else if (up == kUp - 1) {
                Triangle(bone, a, d, b, cell);
            } else {
                Quad(bone, a, d, e, b, cell);
            }
        }
    }
    return *this;
}

// Leaves the maker empty and out of its region, so another mesh can be started on the same rest
// stances.
RawModelMesh MeshMaker::Take(const std::string& texture)
{
    mesh_.texture = texture;
    RawModelMesh taken = std::move(mesh_);
    mesh_ = {};
    inRegion_ = false;
    return taken;
}

void AddPaletteTexture(SampleData& data, const std::string& name, const Palette& palette)
{
    // Whole squares are counted before multiplying: texel (70, 130) is in column 1 of row 2,
    // square 9. Squares past the end of the colours become mid grey, and those past the end of the
    // hued list stay black in the mask.
    const auto cellOf = [](int x, int y) { return y / kCellSide * 4 + x / kCellSide; };
    data.AddFile("models/maps/" + name + ".tga", EncodeTga(kSkinSide, [&](int x, int y) {
                     const auto cell = static_cast<std::size_t>(cellOf(x, y));
                     const Rgba colour = cell < palette.colours.size() ? palette.colours[cell] : Grey(0.5f);
                     // A little grain, so that the faces do not look printed.
                     return colour * (0.92f + 0.16f * Scatter(x, y, 7));
                 }));
    data.AddFile("models/maps/" + name + "_m.tga", EncodeTga(kSkinSide, [&](int x, int y) {
                     const auto cell = static_cast<std::size_t>(cellOf(x, y));
                     return cell < palette.hued.size() && palette.hued[cell] ? Grey(1) : Grey(0);
                 }));
}

void AddRegionTexture(SampleData& data, const std::string& name, int left, int top, int right, int bottom, Rgba colour,
                      bool hued)
{
    // Right and bottom lie just outside, so rectangles that share an edge value do not overlap.
    const auto inside = [=](int x, int y) { return x >= left && x < right && y >= top && y < bottom; };
    data.AddFile("models/maps/" + name + ".tga", EncodeTga(kSkinSide, [&](int x, int y) {
                     // Halving the coordinates makes each grain two texels wide and high.
                     return inside(x, y) ? colour * (0.9f + 0.2f * Scatter(x / 2, y / 2, 3)) : Rgba{};
                 }));
    data.AddFile("models/maps/" + name + "_m.tga",
                 EncodeTga(kSkinSide, [&](int x, int y) { return inside(x, y) && hued ? Grey(1) : Grey(0); }));
}

void AddModel(SampleData& data, const std::string& folder, const std::string& name, const std::vector<RawBone>& bones,
              const std::vector<RawModelMesh>& meshes)
{
    // Both levels of detail get the same bytes, so the file is encoded once.
    const Bytes file = EncodeModelFile(bones, meshes);
    data.AddFile("models/" + folder + "/" + name + "_LOD1.grn", file);
    data.AddFile("models/" + folder + "/" + name + "_LOD2.grn", file);
}

void AddModelAnimation(SampleData& data, const std::string& folder, const std::string& name,
                       const std::string& animation, const std::vector<RawBone>& bones,
                       const std::vector<RawBoneKeys>& keys)
{
    // For "Animals", "HORSE" and "WALK" the path is "models/Animals/HORSE_WALK.grn".
    data.AddFile("models/" + folder + "/" + name + "_" + animation + ".grn", EncodeAnimationFile(bones, keys));
}

void AddShadowBlob(SampleData& data)
{
    // 24 bits, rows from the bottom; white where the shadow is darkest.
    constexpr int kSide = 64;
    ByteWriter out;
    // BMP rows must fill whole groups of four bytes. 64 * 3 = 192 does so without padding; a side
    // that is not a multiple of four would need some.
    const int rowBytes = kSide * 3;
    // 54 is the 14 byte file header plus the 40 byte picture header, where the texels start.
    out.U8('B').U8('M').U32(54 + rowBytes * kSide).U32(0).U32(54);
    out.U32(40).U32(kSide).U32(kSide).U16(1).U16(24).U32(0).U32(rowBytes * kSide).U32(2835).U32(2835).U32(0).U32(0);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
            // The factor 1.4 makes a flat core: the level stays at full white out to about 0.29 of
            // the radius, then falls to black at the rim. The second clamp cuts off what goes
            // above 1.
            const float level = Clamp01(1 - std::sqrt(dx * dx + dy * dy)) * 1.4f;
            const auto grey = static_cast<std::uint8_t>(Clamp01(level) * 255);
            out.U8(grey).U8(grey).U8(grey);
        }
    }
    data.AddFile("models/maps/shadow_blob.bmp", out.Data());
}

void AddModelLine(const ModelLine& line)
{
    Lines().push_back(line);
}

// Complete only after all content has been added. The reference stays good, but a later
// AddModelLine may move the elements it leads to.
const std::vector<ModelLine>& ModelLines()
{
    return Lines();
}
