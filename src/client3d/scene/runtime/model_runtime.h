// The skeletal model runtime: model and animation files, posed instances of a model (sequences), the animations
// that play on them, and the processor skinning that turns a pose into vertices to draw.
//
// Files are binary glTF 2.0. A model file holds one skin (its joints are the bones, in the skin's order) and the
// meshes drawn with it; an animation file holds nodes named like the bones and one animation of them. A bone without
// a name is matched by its node's index in the file instead. The file's axes are the scene's: y up, and a model
// faces +z. Nothing here knows the game.
//
// The calls, in the order in which a user makes them:
// 1. `ModelRuntime`: the library, with the model clock.
// 2. `OpenModel`, `Model::GetTextureNames`.
// 3. `OpenSequence`; `Sequence::GetBoneCount`, `GetBoneState`, `SetSequencePosition`.
// 4. `OpenAnimation`; `Sequence::AddControlledAnimation`, `SetAnimationParameter`, `GetAnimationParameter`,
//    `SetSequenceAccumulating`, `HasControlExpired`, `ReleaseControlledAnimation`.
// 5. `ModelRuntime::AdvanceTime`, `GetCurrentTime`.
// 6. `Sequence::LockForRendering` and `UnlockRendering`.
// 7. `Sequence::WearSequence`, `StopWearingSequence`, `AttachSequence`, `DetachSequence`.
// 8. `Sequence::GetBoneBounds`, `IntersectRay`.
// Closing is the destruction of the objects; a sequence outlives neither its model nor the runtime, and a control
// keeps its animation open until it is gone.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "platform/matrix.h"
#include "platform/render_device.h"

struct Quaternion {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float w = 1.0F;
};

/// A bone's place relative to its parent: scaled, then turned, then moved.
struct BoneTransform {
    Vector3 translation;
    Quaternion rotation;
    Vector3 scale{1.0F, 1.0F, 1.0F};

    Matrix4 ToMatrix() const;
};

struct Bone {
    std::string name;
    int node = -1;   ///< The joint's node in the file.
    int parent = -1; ///< Always a lower index: parents come first.
    BoneTransform rest;
    /// The nodes that are not bones between this bone and its parent (or, for a root, the top of the file), as one
    /// matrix that follows the bone's own transform; the identity when there are none.
    Matrix4 above;
    Matrix4 inverseBind; ///< From the model's space into the bone's, in the rest pose.
};

/// One part of a model that is drawn with one texture.
struct ModelMesh {
    std::string texture; ///< The file name that the material names; empty for none.
    int image = -1;      ///< Or the image that the model file holds (in `Model::images`).
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<std::array<float, 2>> uvs;
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<std::array<float, 4>> weights; ///< Sum 1 for every vertex.
    std::vector<std::uint16_t> indices;        ///< A triangle list.
    /// The mesh's outline alone, for what takes only the places of its corners (its shadow): the first vertex of
    /// each place, and the triangles with their corners numbered among those. Vertices at the same place with the
    /// same bones and weights are posed to the same place, whatever their normals and texture places.
    std::vector<std::uint16_t> places;
    std::vector<std::uint16_t> placeIndices;
    std::vector<std::uint16_t> placeOf; ///< By vertex: its place, numbered as `places` are.
};

/// Finds the mesh's `places`, `placeIndices` and `placeOf`.
void FindPlaces(ModelMesh& mesh);

class Model {
public:
    std::vector<Bone> bones;
    std::vector<ModelMesh> meshes;
    /// The encoded pictures that the file holds itself, as they are stored; empty where the file's data is wrong.
    std::vector<Bytes> images;

    /// Every texture that the meshes name, each once, in the order of first use.
    std::vector<std::string> GetTextureNames() const;
    int FindBone(std::string_view name) const;
    /// The bone of that name; for no name, the bone without a name whose node is `node`.
    int FindBone(std::string_view name, int node) const;
};

/// One bone's keys; an empty list leaves that part of the bone to the rest pose.
struct BoneTrack {
    std::string bone;
    int node = -1; ///< The node of the animation file that the keys move.
    std::vector<float> translationTimes, rotationTimes, scaleTimes;
    std::vector<Vector3> translations, scales;
    std::vector<Quaternion> rotations;
};

class Animation {
public:
    std::vector<BoneTrack> tracks;
    float duration = 0.0F; ///< Seconds; the last key of any track.

    /// The track's transform at `time` (clamped to the keys), starting from `rest`.
    BoneTransform Sample(const BoneTrack& track, float time, const BoneTransform& rest) const;
};

/// What `OpenModel` and `OpenAnimation` give: the object, or the reason that the file was refused.
template <class T>
struct Opened {
    std::unique_ptr<T> object;
    std::string error;
};

Opened<Model> OpenModel(ByteSpan fileBytes);
Opened<Model> OpenModelFile(const std::string& path);
Opened<Animation> OpenAnimation(ByteSpan fileBytes);
Opened<Animation> OpenAnimationFile(const std::string& path);

enum class AnimationParameter : std::uint8_t {
    StartTime,   ///< Model clock seconds; the time of `AddControlledAnimation` at first.
    EndTime,     ///< Model clock seconds; endless at first.
    Speed,       ///< 1 at first.
    LoopCount,   ///< 1 at first; `kEndlessLoops` for ever.
    Weight,      ///< 1 at first.
    StartWeight, ///< The weight factor at the start time, which grows to 1 over `StartBlendSeconds`.
    StartBlendSeconds,
    EndWeight, ///< The weight factor reached at the end time, from 1 at `EndBlendSeconds` before it.
    EndBlendSeconds,
};
constexpr double kEndlessLoops = std::numeric_limits<float>::max();

/// A control of a sequence; it stays valid until released, and a stale one refers to nothing.
struct ControlId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< 0 is no control.
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ControlId&) const = default;
};

/// One mesh of a posed model, skinned: the vertices in the model's space and the triangles to draw them with.
struct RenderingState {
    const std::string* texture = nullptr;
    std::span<const LitVertex> vertices;
    std::span<const std::uint16_t> indices;
    /// The mesh's `places` and `placeIndices`: of `vertices`, those at different places, and the triangles on them.
    std::span<const std::uint16_t> places;
    std::span<const std::uint16_t> placeIndices;
};

struct BoneState {
    std::string_view name;
    Vector3 position; ///< In the model's space, as posed now.
};

struct RayHit {
    int bone = 0;
    float distance = 0.0F; ///< Along the ray, in units of its direction's length.
};

class ModelRuntime;

class Sequence {
public:
    Sequence(ModelRuntime& runtime, const Model& model);
    ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    const Model& GetModel() const { return model_; }
    int GetBoneCount() const { return static_cast<int>(model_.bones.size()); }
    /// The name and posed position of a bone; an unknown bone gives an empty name at the origin.
    BoneState GetBoneState(int bone);
    /// Where the skeleton's roots are placed, in the model's space.
    void SetSequencePosition(Vector3 position);

    /// Starts the animation now, endless weight 1; bones are matched by name. No control when all slots are taken.
    ControlId AddControlledAnimation(std::shared_ptr<const Animation> animation);
    void SetAnimationParameter(ControlId control, AnimationParameter parameter, double value);
    /// 0 for a control that is gone.
    double GetAnimationParameter(ControlId control, AnimationParameter parameter) const;
    /// While on, the roots' movement goes on from loop to loop instead of starting over.
    void SetSequenceAccumulating(bool on);
    /// True once the control's loops or its end time are past, and for a control that is gone.
    bool HasControlExpired(ControlId control) const;
    /// The control plays on (a fade goes on fading) and is dropped once it expires.
    void ReleaseControlledAnimation(ControlId control);

    /// The meshes posed at the model clock's time, valid until the next lock.
    std::span<const RenderingState> LockForRendering();
    /// As `LockForRendering`, for a draw of the meshes one by one: their vertices are those that `MeshVertices`
    /// gives, which are made only then.
    std::span<const RenderingState> LockForDrawing();
    /// Whether the sequence holds the mesh's vertices for the pose locked.
    bool MeshMade(std::size_t mesh) const;
    /// The mesh's vertices for the pose locked: those that the sequence holds; else posed into `room` where it
    /// holds as many (the sequence then holds none, and poses them again at the next lock), or posed and held.
    std::span<const LitVertex> MeshVertices(std::size_t mesh, std::span<LitVertex> room);
    void UnlockRendering() {}

    /// This sequence's bones follow the bones of `skeleton` that have their names; false when none has.
    bool WearSequence(Sequence& skeleton);
    void StopWearingSequence();
    /// Places this sequence so that its bone `ownBone` lies on the host's bone `hostBone`; false for a bad bone.
    bool AttachSequence(int ownBone, Sequence& host, int hostBone);
    void DetachSequence();

    struct Bounds {
        Vector3 min, max;
    };
    /// The box of the posed bones, in the model's space.
    Bounds GetBoneBounds();
    /// The bones under the ray, nearest first, by the posed triangles they move most; in the model's space.
    std::vector<RayHit> IntersectRay(Vector3 start, Vector3 direction);

    /// The bones' places in the model's space, as posed at the model clock's time.
    std::span<const Matrix4> GetPose();

private:
    struct Control {
        std::shared_ptr<const Animation> animation;
        std::vector<int> tracks; ///< By bone: the animation's track, or -1.
        std::uint32_t generation = 0;
        double parameters[9] = {};
        bool released = false;
    };

    Control* Find(ControlId id);
    const Control* Find(ControlId id) const;
    double ExpiryTime(const Control& control) const;
    double EffectiveWeight(const Control& control, double now) const;
    void DropExpiredControls(double now);
    /// Poses the bones at `now`: the controls blended into local transforms, then placed in the model's space.
    void Pose(double now);
    void AccumulateControl(const Control& control, double now);
    /// A bone's transform in the control's animation at that time of its loop; the rest pose where it has no track.
    BoneTransform SampleBone(const Control& control, std::size_t bone, double time, double loop) const;
    /// The world matrices: from the worn skeleton where it has the bone, else down the bones' own chain.
    void PlaceBones();
    /// An attached sequence's bones moved so that its own bone lies on the host's.
    void FollowHost();
    /// Works out the matrices that the vertices are posed by; false where they are those of the last time.
    bool PoseSkin();
    void Unlink(Sequence* dependent);

    ModelRuntime& runtime_;
    const Model& model_;
    static constexpr std::size_t kControlSlots = 8;
    std::array<Control, kControlSlots> controls_{};
    std::uint32_t nextGeneration_ = 1;
    bool accumulating_ = false;
    Vector3 position_;

    Sequence* skeleton_ = nullptr;   ///< The sequence that this one wears.
    std::vector<int> skeletonBones_; ///< By own bone: the skeleton's bone of its name, or -1.
    Sequence* host_ = nullptr;       ///< The sequence that this one is attached to.
    int ownBone_ = 0, hostBone_ = 0;
    std::vector<Sequence*> dependents_; ///< Those that wear or are attached to this one.

    double posedAt_ = -1.0;
    bool poseDirty_ = true;
    std::vector<BoneTransform> locals_;
    std::vector<float> weightSums_;
    std::vector<Matrix4> world_;
    std::vector<Matrix4> skin_;
    std::vector<Matrix4> skinnedWith_;         ///< The skin matrices that the vertices were last made with.
    std::vector<std::uint16_t> skinningBones_; ///< The bones that the meshes' vertices name, each once.
    bool skinnedOnce_ = false;
    std::vector<std::vector<LitVertex>> skinned_;
    std::vector<char> made_; ///< By mesh: whether `skinned_` holds its vertices for `skinnedWith_`.
    std::vector<RenderingState> states_;
};

/// The library: opens sequences and keeps the model clock that every animation plays by.
class ModelRuntime {
public:
    /// The sequence lives no longer than the model and this runtime.
    std::unique_ptr<Sequence> OpenSequence(const Model& model) { return std::make_unique<Sequence>(*this, model); }

    /// Moves the clock on; negative or non-finite steps are ignored.
    void AdvanceTime(double seconds);
    double GetCurrentTime() const { return now_; }

private:
    double now_ = 0.0;
};
