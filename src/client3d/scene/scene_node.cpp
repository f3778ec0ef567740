/*
 * Turns a node's flags into device states, runs its controllers and draws its children.
 * RenderChildren applies each visible child's states just before its Render, and drops children
 * that have gone unused for too long. A node owns its children and controllers, so erasing one
 * from its list destroys it. ApplyRenderState saves the viewport that RestoreSavedViewport later
 * puts back, so the restore is only meaningful after it.
 */
#include "client3d/scene/scene_node.h"

#include <algorithm>

#include "client3d/scene/scene_view.h"

Viewport NodeViewport::ToDevice() const
{
    return {Rect::At({static_cast<int>(x), static_cast<int>(y)}, {static_cast<int>(width), static_cast<int>(height)}),
            minZ, maxZ};
}

NodeViewport NodeViewport::FromDevice(const Viewport& viewport)
{
    return {static_cast<std::uint32_t>(viewport.area.left),
            static_cast<std::uint32_t>(viewport.area.top),
            static_cast<std::uint32_t>(viewport.area.Width()),
            static_cast<std::uint32_t>(viewport.area.Height()),
            viewport.minZ,
            viewport.maxZ};
}

CSceneNode::~CSceneNode()
{
    // Contains is asked first, so a node that its view no longer lists is not detached again.
    if (ownerView_ != nullptr && ownerView_->Contains(this))
        ownerView_->DetachObject(this);
}

void CSceneNode::ApplyRenderState(SceneContext& context)
{
    using namespace SceneFlag;
    auto& states = context.states;
    if (Has(kTextureModulate))
        states.ApplyTextureModulateStates();
    if (Has(kAddColor))
        states.SetTextureAddColorMode(color);
    if (Has(kTint))
        states.SetTextureTintMode(color);
    if (Has(kTintAlphaDiffuse))
        states.SetTextureTintAlphaDiffuseMode(color);
    if (Has(kDiffuseTint))
        states.CallDiffuseTintHook(color);
    if (Has(kQuadTint))
        states.CallQuadTintHook(color);
    if (Has(kOwnViewport)) {
        // Saved before the node's own viewport is set, or the restore would bring back the wrong
        // one.
        savedViewport = NodeViewport::FromDevice(states.CurrentViewport());
        states.SetViewport(ownViewport.ToDevice());
    }

    // Only one blend mode is applied and the first match wins: a node with both the alpha and
    // darken flags blends by alpha. The colour modes above are independent tests, so a later one
    // may follow an earlier one.
    if (Has(kBlendAlpha)) {
        states.SetBlendModeAlpha();
    } else if (Has(kBlendMultiplyFlat)) {
        states.SetFlatColorMode(color);
        states.SetBlendModeMultiply();
    } else if (Has(kBlendBrighten)) {
        states.SetTextureTintMode(color);
        states.SetBlendModeBrighten();
    } else if (Has(kBlendDarken)) {
        states.SetBlendModeDarken();
    } else if (Has(kBlendAddColor)) {
        states.SetTextureTintMode(color);
        states.SetBlendModeAddColor();
    }
}

void CSceneNode::RestoreSavedViewport(SceneContext& context) const
{
    context.states.SetViewport(savedViewport.ToDevice());
}

void CSceneNode::UpdateControllers(SceneContext& context)
{
    // Controllers only mark themselves dead, so the list does not change while one runs.
    for (std::size_t i = 0; i < controllers_.size();) {
        CSceneController* controller = controllers_[i].get();
        if (controller == nullptr || !controller->IsAlive()) {
            // The next controller moves into this slot, so the index stays put. One that dies
            // during its own Update is therefore destroyed on the next pass, not while it runs.
            controllers_.erase(controllers_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        controller->Update(context);
        ++i;
    }
}

void CSceneNode::RenderChildren(SceneContext& context)
{
    for (std::size_t i = 0; i < children_.size();) {
        CSceneNode* child = children_[i].get();
        // A child without a last-use tick never expires, while a hidden child that has one still
        // does.
        const auto lastUse = child != nullptr ? child->GetLastUseTick() : std::nullopt;
        // The difference is unsigned, so a tick count that wrapped does not make every child look stale.
        if (child == nullptr || (lastUse && static_cast<Ticks>(context.tick - *lastUse) > kChildExpiryMs)) {
            children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (child->Has(SceneFlag::kVisible)) {
            child->ApplyRenderState(context);
            child->Render(context);
        }
        ++i;
    }
}

void CSceneNode::SetOwnViewport(std::uint16_t x, std::uint16_t y, std::uint16_t width, std::uint16_t height)
{
    // The depth range is the full 0 to 1; the flag is what makes ApplyRenderState use this
    // viewport.
    ownViewport = {x, y, width, height, 0.0F, 1.0F};
    flags |= SceneFlag::kOwnViewport;
}

void CSceneNode::AddChild(std::unique_ptr<CSceneNode> node)
{
    if (node)
        children_.push_back(std::move(node));
}

void CSceneNode::RemoveChildByKey(EffectKey key)
{
    // Only the first child with the key goes; a duplicate further on stays until another call.
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& child) { return child && child->GetEffectKey() == key; });
    if (found != children_.end())
        children_.erase(found);
}

void CSceneNode::AddController(std::unique_ptr<CSceneController> controller)
{
    if (controller)
        controllers_.push_back(std::move(controller));
}

void CSceneNode::KillController(CSceneController* controller)
{
    // Marking instead of erasing keeps the list intact, so a controller may be killed while
    // UpdateControllers runs. A pointer that the node does not own changes nothing.
    for (const auto& owned : controllers_)
        if (owned.get() == controller)
            owned->SetAlive(false);
}
