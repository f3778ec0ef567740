// A crowd of dressed, animated characters of the sample models, and the frame that skins and draws them.
#pragma once

#include <memory>
#include <vector>

#include "client3d/scene/model_manager.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/scene_view.h"

/// A character and its equipment; the equipment goes before the body.
struct DressedFigure {
    DressedFigure(CModelManager& manager, int body);

    /// Puts the item of that animation on in that layer (graphic 16031, the horse, for layer 25).
    void Wear(int layer, int animation, HueId hue = 0);
    void TakeOff(int layer) { layers.layers[static_cast<std::size_t>(layer)] = {}; }
    void Dress();

    CModelManager& manager;
    int body;
    std::unique_ptr<CGrannyModelNode> node;
    EquipmentLayers layers;
    EquipmentNodes nodes;
};

class ModelCrowd {
public:
    /// `count` people in rows, men and women by turns, dressed in the sample's clothes and walking, running, on
    /// guard or casting by turns (a swing's sound would want the sound system).
    ModelCrowd(CModelManager& manager, int count);

    /// Moves the model clock on and draws everybody through the view.
    void Frame(SceneContext& context, double seconds);

    std::vector<std::unique_ptr<DressedFigure>> people;
    CSceneView view{200};

private:
    CModelManager& manager_;
};
