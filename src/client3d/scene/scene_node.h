// The nodes that everything drawn in 3D or on screen is made of, and the controllers that animate them.
//
// The scene is a display list rebuilt every frame: owners attach the nodes they want drawn to a `CSceneView`,
// which draws them in attachment order and then forgets them. A node belongs to whoever made it and owns only
// its controllers and its children.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/checked_cast.h"
#include "client3d/scene/scene_context.h"
#include "platform/matrix.h"

class CSceneView;
class CSceneNode;

/// Flag bits of a node. Those marked "state" choose device states in `CSceneNode::ApplyRenderState`.
namespace SceneFlag {
constexpr std::uint32_t kVisible = 0x1;
constexpr std::uint32_t kClearToBackground = 0x2; ///< Views: clear the target before drawing.
constexpr std::uint32_t kCastsShadow = 0x4;
constexpr std::uint32_t kAnimated = 0x8;
constexpr std::uint32_t kRandomFrame = 0x10;
constexpr std::uint32_t kAdvancing = 0x20;
constexpr std::uint32_t kPlayOnce = 0x40;
constexpr std::uint32_t kOffsetCopy = 0x100;
constexpr std::uint32_t kOwnViewport = 0x200; ///< state
constexpr std::uint32_t kMirrored = 0x400;
constexpr std::uint32_t kTextureModulate = 0x800;      ///< state
constexpr std::uint32_t kAddColor = 0x2000;            ///< state
constexpr std::uint32_t kTintAlphaDiffuse = 0x4000;    ///< state
constexpr std::uint32_t kTint = 0x8000;                ///< state
constexpr std::uint32_t kDiffuseTint = 0x20000;        ///< state
constexpr std::uint32_t kBlendAddColor = 0x80000;      ///< state
constexpr std::uint32_t kBlendMultiplyFlat = 0x200000; ///< state
constexpr std::uint32_t kBlendBrighten = 0x400000;     ///< state; sprites draw their repeat count
constexpr std::uint32_t kBlendDarken = 0x1000000;      ///< state
constexpr std::uint32_t kBlendAlpha = 0x2000000;       ///< state; every sprite has it
constexpr std::uint32_t kUnused4000000 = 0x4000000;
constexpr std::uint32_t kLinearFilter = 0x8000000;
constexpr std::uint32_t kPointAfterShadow = 0x10000000;
constexpr std::uint32_t kNextCellOverlay = 0x20000000;
constexpr std::uint32_t kQuadTint = 0x80000000; ///< state
} // namespace SceneFlag

/// Animates a node over time. A controller that is no longer alive is deleted by its node's next update.
class CSceneController {
public:
    virtual ~CSceneController() = default;
    virtual void SetAlive(bool alive) { alive_ = alive; }
    bool IsAlive() const { return alive_; }
    virtual void Update(SceneContext& context) = 0;

private:
    bool alive_ = true;
};

/// Which particle effect a child is: the effect number and the bone it hangs on.
struct EffectKey {
    int effect = 0;
    int bone = 0;
    bool operator==(const EffectKey&) const = default;
};

/// A device viewport as a node keeps it.
struct NodeViewport {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    float minZ = 0.0F;
    float maxZ = 1.0F;

    Viewport ToDevice() const;
    static NodeViewport FromDevice(const Viewport& viewport);
};

class CSceneNode : public CheckedCast<CSceneNode> {
public:
    /// Children unused for this long are deleted by their parent's draw.
    static constexpr Ticks kChildExpiryMs = 30'000;

    CSceneNode() = default;
    CSceneNode(const CSceneNode&) = delete;
    CSceneNode& operator=(const CSceneNode&) = delete;
    /// Leaves the view that holds it, then deletes its controllers and children.
    virtual ~CSceneNode();

    virtual Vector3 GetPosition() const { return {}; }
    /// Sets the device states that the state flags choose; with its own viewport, sets that too.
    virtual void ApplyRenderState(SceneContext& context);
    virtual void UpdateControllers(SceneContext& context);
    virtual void Render(SceneContext&) {}
    /// Draws the children, and deletes those that expired.
    virtual void RenderChildren(SceneContext& context);
    virtual void EnableDiffuseTint() { flags |= SceneFlag::kDiffuseTint; }
    virtual void DisableDiffuseTint() { flags &= ~SceneFlag::kDiffuseTint; }
    virtual void EnableQuadTint() { flags |= SceneFlag::kQuadTint; }
    virtual void DisableQuadTint() { flags &= ~SceneFlag::kQuadTint; }
    virtual void DetachObject(CSceneNode*) {}
    virtual bool IsVisibleIn(const CSceneView&) const { return true; }

    /// Particle effect nodes answer which effect they are; other nodes have no key.
    virtual std::optional<EffectKey> GetEffectKey() const { return std::nullopt; }
    /// Nodes that expire answer the tick at which they were last drawn.
    virtual std::optional<Ticks> GetLastUseTick() const { return std::nullopt; }

    void SetOwnViewport(std::uint16_t x, std::uint16_t y, std::uint16_t width, std::uint16_t height);
    /// A null node is ignored.
    void AddChild(std::unique_ptr<CSceneNode> node);
    /// Deletes the first child with the key; nothing when none has it.
    void RemoveChildByKey(EffectKey key);
    void AddController(std::unique_ptr<CSceneController> controller);
    /// The controller dies; its node deletes it on the next update.
    void KillController(CSceneController* controller);

    const std::vector<std::unique_ptr<CSceneNode>>& Children() const { return children_; }
    const std::vector<std::unique_ptr<CSceneController>>& Controllers() const { return controllers_; }
    CSceneView* OwnerView() const { return ownerView_; }
    bool Has(std::uint32_t flag) const { return (flags & flag) != 0; }

    std::uint32_t flags = SceneFlag::kVisible | SceneFlag::kAdvancing;
    DeviceColor color = 0xFFFFFFFF;
    DeviceColor secondColor = 0xFFFFFFFF;
    NodeViewport ownViewport;
    NodeViewport savedViewport;

protected:
    /// The device viewport to go back to after a node with its own viewport has drawn.
    void RestoreSavedViewport(SceneContext& context) const;

private:
    friend class CSceneView;

    std::vector<std::unique_ptr<CSceneController>> controllers_;
    std::vector<std::unique_ptr<CSceneNode>> children_;
    CSceneView* ownerView_ = nullptr;
};
