// The figure of character creation: a character model in a few chosen clothes and hair, turned by its window and
// drawn over the interface in a front view for every frame in which the window shows it.
#pragma once

#include <memory>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "client3d/scene/model_manager.h"

class CGrannyModelNode;
class CSceneNode;

/// The models that windows show over the interface this frame, and the maker of their models. The program's scene
/// owns it; the shell draws and forgets the frame's nodes after the interface.
struct InterfaceModels : Singleton<InterfaceModels> {
    explicit InterfaceModels(CModelManager& manager) : models(manager) {}

    CModelManager& models;
    std::vector<CSceneNode*> frame;
};

namespace PreviewLayer {
constexpr int kShoes = 3;
constexpr int kPants = 4;
constexpr int kShirt = 5;
constexpr int kHair = 11;
constexpr int kBeard = 16;
constexpr int kSkirt = 23;
} // namespace PreviewLayer

/// The body of the figure: a man, a woman, a male or a female elf.
int PreviewBody(bool female, bool elf);

class CharacterPreview {
public:
    static constexpr GraphicId kShirt = 5399;
    static constexpr GraphicId kPants = 5422;
    static constexpr GraphicId kSkirt = 5398;
    static constexpr GraphicId kShoes = 5903;

    struct Outfit {
        bool female = false;
        bool elf = false;
        HueId skinHue = 0;
        HueId shirtHue = 0;
        HueId pantsHue = 0;
        GraphicId hair = 0;
        HueId hairHue = 0;
    };

    CharacterPreview();
    ~CharacterPreview();
    CharacterPreview(const CharacterPreview&) = delete;
    CharacterPreview& operator=(const CharacterPreview&) = delete;

    /// Makes the figure in its clothes facing front; false (and no figure) without models or without this body.
    bool Build(const Outfit& outfit);
    void Release();
    bool IsBuilt() const { return node_ != nullptr; }

    /// The item of a layer, or 0; each change marks the clothes for a rebuild.
    GraphicId ItemOn(int layer) const;
    void Wear(int layer, GraphicId graphic, HueId hue);
    void TakeOff(int layer);
    /// A model already worn on the layer is made again in the hue at once.
    void SetHueOn(int layer, HueId hue);
    /// Rebuilds the clothes' models when something changed.
    void UpdateClothes();

    void SetSkin(HueId hue);
    /// Faces the figure along the angle about the vertical axis, at its place and size.
    void TurnTo(float radians);
    /// Adds the figure to this frame's interface models.
    void ShowThisFrame();

    CGrannyModelNode* Node() const { return node_.get(); }
    const EquipmentLayers& Layers() const { return layers_; }

private:
    std::unique_ptr<CGrannyModelNode> node_;
    EquipmentLayers layers_;
    EquipmentNodes worn_;
    int body_ = 0;
    bool male_ = true;
    HueId skin_ = 0;
    bool clothesDirty_ = false;
};
