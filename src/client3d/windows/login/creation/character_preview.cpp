#include "client3d/windows/login/creation/character_preview.h"

#include "client3d/scene/model_node.h"
#include "data/tile_data.h"

namespace {

constexpr int kStandAnimation = 4;
constexpr float kFirstScale = 1.3F;
constexpr float kSecondScale = 0.7F;
/// The interface's front view is lower than the window it was measured in: the figure is drawn larger.
constexpr float kViewScale = 1.5F;
/// Left of the middle, standing near the bottom; the front camera looks back along z, so left is +x.
constexpr Vector3 kPlace{1.15F, 0.13F, 0.0F};

/// The client-side serials that the figure's things are known by: none of them is a server's object.
Serial PreviewSerial(int layer)
{
    switch (layer) {
    case PreviewLayer::kShirt:
        return static_cast<Serial>(-1);
    case PreviewLayer::kPants:
    case PreviewLayer::kSkirt:
        return static_cast<Serial>(-2);
    case PreviewLayer::kShoes:
        return static_cast<Serial>(-3);
    case PreviewLayer::kHair:
        return static_cast<Serial>(-4);
    default:
        return static_cast<Serial>(-5);
    }
}

bool IsLayer(int layer)
{
    return layer > 0 && layer < kEquipmentSlots;
}

} // namespace

int PreviewBody(bool female, bool elf)
{
    if (elf)
        return female ? 606 : 605;
    return female ? 401 : 400;
}

CharacterPreview::CharacterPreview() = default;

CharacterPreview::~CharacterPreview()
{
    Release();
}

bool CharacterPreview::Build(const Outfit& outfit)
{
    Release();
    InterfaceModels* host = InterfaceModels::Find();
    if (host == nullptr)
        return false;
    body_ = PreviewBody(outfit.female, outfit.elf);
    male_ = !outfit.female;
    node_ = host->models.CreateCharacterNode(body_, 1, 1, true);
    if (!node_ || !node_->HasModel()) {
        node_.reset();
        return false;
    }
    node_->flags &= ~CGrannyModelNode::kLinearMipFilter;
    node_->flags |= SceneFlag::kVisible;
    node_->flags &= ~SceneFlag::kCastsShadow;
    node_->castsBlobShadow = false;
    node_->PlayAnimation(kStandAnimation, kLoopForever, false, 0.0);
    TurnTo(0.0F);

    Wear(PreviewLayer::kShirt, kShirt, outfit.shirtHue);
    if (outfit.female)
        Wear(PreviewLayer::kSkirt, kSkirt, outfit.pantsHue);
    else
        Wear(PreviewLayer::kPants, kPants, outfit.pantsHue);
    Wear(PreviewLayer::kShoes, kShoes, 0);
    if (outfit.hair != 0)
        Wear(PreviewLayer::kHair, outfit.hair, outfit.hairHue);
    SetSkin(outfit.skinHue);
    UpdateClothes();
    return true;
}

void CharacterPreview::Release()
{
    if (node_ && InterfaceModels::Find() != nullptr)
        std::erase(InterfaceModels::Get().frame, node_.get());
    for (auto& worn : worn_)
        worn.reset();
    layers_ = {};
    node_.reset();
    skin_ = 0;
    clothesDirty_ = false;
}

GraphicId CharacterPreview::ItemOn(int layer) const
{
    return IsLayer(layer) && layers_.layers[static_cast<std::size_t>(layer)].present
               ? layers_.layers[static_cast<std::size_t>(layer)].graphic
               : GraphicId{0};
}

void CharacterPreview::Wear(int layer, GraphicId graphic, HueId hue)
{
    if (!IsLayer(layer) || graphic == 0)
        return;
    EquipmentLayer& slot = layers_.layers[static_cast<std::size_t>(layer)];
    slot.present = true;
    slot.graphic = graphic;
    slot.animation = GetStaticTileData(graphic).animId;
    slot.hue = hue;
    slot.serial = PreviewSerial(layer);
    clothesDirty_ = true;
}

void CharacterPreview::TakeOff(int layer)
{
    if (!IsLayer(layer) || !layers_.layers[static_cast<std::size_t>(layer)].present)
        return;
    layers_.layers[static_cast<std::size_t>(layer)] = {};
    clothesDirty_ = true;
}

void CharacterPreview::SetHueOn(int layer, HueId hue)
{
    if (!IsLayer(layer))
        return;
    EquipmentLayer& slot = layers_.layers[static_cast<std::size_t>(layer)];
    if (!slot.present || slot.hue == hue)
        return;
    slot.hue = hue;
    // The update of the clothes keeps a model whose item is the same, so a model in place takes its new hue by
    // being made again; one that is not shown yet gets it at the next update.
    const auto index = static_cast<std::size_t>(layer);
    if (node_ && worn_[index] && InterfaceModels::Find() != nullptr)
        InterfaceModels::Get().models.RefreshLayerModel(layer, slot.modelId, layers_, worn_, node_.get(), true, false,
                                                        false, 0);
    else
        clothesDirty_ = true;
}

void CharacterPreview::UpdateClothes()
{
    if (!node_ || !clothesDirty_)
        return;
    clothesDirty_ = false;
    InterfaceModels::Get().models.UpdateEquipment(layers_, worn_, node_.get(), skin_, male_, true, false, false, body_,
                                                  0);
}

void CharacterPreview::SetSkin(HueId hue)
{
    if (!node_ || skin_ == hue)
        return;
    skin_ = hue;
    InterfaceModels::Get().models.ApplyHue(*node_, body_, true, false, hue);
    // The skin shows through the clothes' gaps, which take it at their next rebuild.
    clothesDirty_ = true;
}

void CharacterPreview::TurnTo(float radians)
{
    if (!node_)
        return;
    Vector3 scale{1.0F, 1.0F, 1.0F};
    InterfaceModels::Get().models.GetModelScale(body_, scale.x, scale.y, scale.z);
    const float size = kFirstScale * kSecondScale * kViewScale;
    node_->SetMatrix(Matrix4::Scaling({scale.x * size, scale.y * size, scale.z * size}) * Matrix4::RotationY(radians) *
                     Matrix4::Translation(kPlace));
}

void CharacterPreview::ShowThisFrame()
{
    if (!node_)
        return;
    std::vector<CSceneNode*>& frame = InterfaceModels::Get().frame;
    if (std::find(frame.begin(), frame.end(), node_.get()) == frame.end())
        frame.push_back(node_.get());
}
