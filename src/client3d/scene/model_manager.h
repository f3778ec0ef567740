// The model manager: the one object that knows every 3D model of the game. It reads the model table, the
// animation name lists of the categories and the animation speeds, opens models and animations through the model
// runtime on first use and keeps them open, answers questions about a model id, builds the model nodes of
// characters and of held things, colours a node for a hue and drives the model clock.
//
// Every name that the files give becomes a path inside the data folder; a name that would lead out of it is
// refused, and so is a model or animation file that the reader refuses, with a report that names the file and the
// reason, leaving only that model or animation out. A texture name that a model file gives and that would lead out
// is a missing texture; so is a picture that a model file holds and that cannot be decoded.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ids.h"
#include "client3d/device/textures.h"
#include "client3d/scene/figure_skins.h"
#include "client3d/scene/runtime/model_runtime.h"
#include "client3d/scene/stitching.h"
#include "platform/render_device.h"

class CGrannyModelNode;
class CMeshNode;
class CSceneNode;

constexpr int kModelIdCount = 4000;
constexpr int kAnimationIndexCount = 300;

enum class ModelCategory : int { Monsters = 0, SeaCreatures = 1, Animals = 2, Humans = 3, Others = 4 };

/// Where the model files lie and what else the manager needs of its program.
struct ModelFileAccess {
    /// The data folder; every file of the models lies inside it.
    std::string dataFolder;
    /// A shared texture by file name (under "models\maps\"), or null; the texture manager's when not set.
    std::function<CTexture*(const std::string& name, PixelFormat format)> loadTexture;
    /// Told of each model or animation that is left out, and why.
    std::function<void(const std::string& text)> report;
    /// The hue's colour as a device colour (alpha 255).
    std::function<DeviceColor(HueId hue)> hueColor;
    /// A body's permanent particle effect on a bone, or null when it loaded no particle system.
    std::function<std::unique_ptr<CSceneNode>(int effect, CGrannyModelNode& node, int bone)> makeBodyEffect;
    /// The paperdoll body that the equipment conversion is looked up for (the body itself when not set).
    std::function<int(int body, int bodySet)> paperdollBody;
    /// The mount body that a mount item's graphic stands for.
    std::function<int(GraphicId graphic)> mountBody;
    /// Whether the mobile-type table marks the body with its flag 0x8000 (drawn from its skeleton's texture).
    std::function<bool(int body)> bodyHasFlag8000;
    /// Whether the interface is dragging an element that holds this item.
    std::function<bool(Serial item)> isDragged;
    /// Whether model ids are taken as they are, without the remapping of a few old ids (a server feature flag or an
    /// edit server says so); the ids are remapped when not set.
    std::function<bool()> keepModelIds;
};

struct ParticleEffectHost;
/// The maker of a body's permanent effects as particle effect nodes of the host, at density 0.1 at the least.
std::function<std::unique_ptr<CSceneNode>(int, CGrannyModelNode&, int)> BodyEffectMaker(ParticleEffectHost& host);

/// The attached node of each equipment layer of a character, owned by the equipment update.
using EquipmentNodes = std::array<std::unique_ptr<CGrannyModelNode>, kEquipmentSlots>;

/// `name` (with either kind of slash) inside `folder`; nothing for an absolute name, a drive, or a "..".
std::optional<std::string> ResolveDataPath(const std::string& folder, std::string_view name);

/// A texture of the loader, or null; a name that would lead out of the data folder gives the missing texture.
CTexture* LoadModelTexture(const ModelFileAccess& access, const std::string& name, PixelFormat format);

/// One level of detail of one model id.
class CModelRecord {
public:
    std::shared_ptr<const Model> model;
    int level = 0;
    int modelId = 0;
    /// The colour texture hued through its mask; the two are the loader's.
    std::unique_ptr<CHuedTexture> composite;
    CTexture* colour = nullptr;
    CTexture* mask = nullptr;
    std::string textureName;
    /// The colour texture when the model file holds its picture itself.
    std::unique_ptr<CTexture> heldColour;

    void SetTextures(const std::string& textureName, const std::string& maskName, const ModelFileAccess& access,
                     bool othersModel);
    /// The colour from a picture that the model file holds (still encoded); it has no mask of its own, as a texture
    /// file without its mask file has none.
    void SetHeldTexture(ByteSpan picture, const ModelFileAccess& access, bool othersModel);
};

struct ModelEntry {
    std::string name;
    std::array<CModelRecord, 2> lods;
    /// -2 no entry, -1 listed but not opened, -3 failed to open, n >= 0 open with n users.
    std::array<int, 2> lodState{-2, -2};
    const std::array<std::string, kAnimationIndexCount>* names = nullptr;
    int category = 3;
    int animationSource = 0;
    std::array<float, 3> scale{1.7F, 1.7F, 1.7F};
    std::uint32_t colour = 0xFFFFFFFF;
    int grasp = -1;

    struct AnimationRecord {
        std::shared_ptr<const Animation> animation;
        int state = -1; ///< -1 not opened, -3 failed, n >= 0 open with n users.
    };
    std::unique_ptr<std::array<AnimationRecord, kAnimationIndexCount>> animations;
};

class CModelManager {
public:
    /// Reads the lists, the model table, the speeds and the stitching rules from the data folder.
    explicit CModelManager(ModelFileAccess access);
    virtual ~CModelManager();
    CModelManager(const CModelManager&) = delete;
    CModelManager& operator=(const CModelManager&) = delete;

    // The files, each readable by itself (the constructor reads them all).
    void LoadCategoryList(int category, std::string_view text);
    void ResetModelTable();
    void LoadModelTable(std::string_view text);
    void LoadAnimationSpeeds(std::string_view text);
    void LoadStitchingDefs(std::string_view text);

    ModelRuntime& Runtime() { return runtime_; }
    void AdvanceTime(double seconds);
    double GetTime() const { return runtime_.GetCurrentTime(); }

    CModelRecord* GetModel(int id, int level);
    void ReleaseModel(const CModelRecord* record);
    CHuedTexture* GetModelTexture(int id, int level);

    /// The animation, or null; tries "RUN" for a missing "FLY".
    std::shared_ptr<const Animation> GetAnimation(int id, int index);
    /// `index` becomes the index of what was found (or the last resort).
    std::shared_ptr<const Animation> GetAnimationWithFallback(int id, int& index);
    void ReleaseAnimation(int id, int index);
    float GetAnimationSpeed(int id, int index) const;

    void GetModelScale(int id, float& x, float& y, float& z) const;
    std::uint32_t GetModelColor(int id) const;
    int GetModelBody(int id) const;
    int GetModelGrasp(int id) const;
    std::string GetModelName(int id) const;
    int GetModelCategory(int id) const;
    bool IsHumanModel(int id) const;
    bool IsOthersModel(int id) const;
    bool IsCreatureModel(int id) const;
    bool IsHeldItemModel(int id) const;
    bool IsPlainOthersModel(int id) const;
    static bool IsSwayingFoliage(int artId);
    /// The model shines: its node draws with specular light.
    static bool HasSpecular(int id);
    static bool GetTrailWidth(int modelId, float& width);

    std::unique_ptr<CGrannyModelNode> CreateCharacterNode(int id, int level, Serial owner, bool attachEffects);
    std::unique_ptr<CMeshNode> CreateAttachedModelNode(int id, int level, Serial owner);
    /// The node is attached at the bone and carried by the character, which does not own it.
    std::unique_ptr<CMeshNode> AttachModelAtBone(Serial owner, CGrannyModelNode* character, int modelId,
                                                 std::string_view bone);
    /// `humanBody` says whether the mobile-type table counts the body as human.
    void ApplyHue(CSceneNode& node, int modelId, bool humanBody, bool force, HueId hue);
    static bool ShowsNoHeldModels(int characterModel);

    /// Rebuilds the attached models of one character from its layers. `series2000` is the male flag; `forInterface`
    /// is set in the interface's character views.
    void UpdateEquipment(EquipmentLayers& layers, EquipmentNodes& nodes, CGrannyModelNode* character, HueId layer22Hue,
                         bool series2000, bool forInterface, bool suppress1, bool suppress2, int body, int bodySet);
    void RefreshLayerModel(int layer, int modelId, EquipmentLayers& layers, EquipmentNodes& nodes,
                           CGrannyModelNode* character, bool forInterface, bool clearOnly, bool keep, int bodySet);
    void AttachLayerModel(EquipmentLayers& layers, EquipmentNodes& nodes, CGrannyModelNode* character, int modelId,
                          int layer, bool forInterface, bool clearOnly, int bodySet);
    void DetachLayerModel(CGrannyModelNode* character, EquipmentNodes& nodes, int layer, bool forInterface, bool keep);
    void UpdateBodyParts(CGrannyModelNode* character, bool series2000, int covered, HueId layer22Hue, int body);

    /// The stitching rules and the body-part models of the last update.
    Stitching& Stitches() { return stitching_; }
    const ModelFileAccess& Access() const { return access_; }
    /// "shadow_blob.bmp", the patch under a model at the lowest shadow quality; null where it cannot be had.
    CTexture* GetBlobTexture();
    const ModelEntry* Entry(int id) const;
    /// The skins of the human figures that this manager builds; figures painted alike share one.
    CSkinCache& Skins() { return skins_; }

private:
    std::optional<std::string> ReadTextFile(const std::string& name) const;
    static std::string AnimationFileName(const ModelEntry& source, const std::string& name);
    Opened<Animation> OpenAnimationNamed(const ModelEntry& source, const std::string& name) const;
    void LoadModelTextures(CModelRecord& record, bool use);
    void Report(const std::string& text) const;
    /// "FILE is refused (REASON): WHAT is left out".
    void ReportRefusal(const std::string& file, const std::string& reason, const std::string& what) const;
    void AttachHeldModel(const EquipmentLayer& item, CGrannyModelNode* character, EquipmentNodes& nodes, int layer,
                         int modelId, bool forInterface);
    void AttachWornModel(const EquipmentLayer& item, CGrannyModelNode* character, EquipmentNodes& nodes, int layer,
                         int modelId, bool forInterface, int bodySet);
    void AttachLayer22Model(CGrannyModelNode* character, EquipmentNodes& nodes, int& covered, HueId hue,
                            bool forInterface);
    int PaperdollBody(int body, int bodySet) const;
    /// A node of the model with its skeleton opened, or null; `id` becomes the id that the remapping gives.
    template <class Node>
    std::unique_ptr<Node> MakeModelNode(int& id, int level, Serial owner);

    ModelFileAccess access_;
    ModelRuntime runtime_;
    std::array<std::array<std::string, kAnimationIndexCount>, 4> animationNames_;
    std::vector<ModelEntry> models_;
    int modelsOpened_ = 0;
    std::unordered_map<std::uint32_t, float> speeds_;
    Stitching stitching_;
    CTexture* blobTexture_ = nullptr;
    CSkinCache skins_;
};

/// The folder of each category, for the file names.
std::string_view ModelCategoryFolder(int category);
