#include "support3d/model_crowd.h"

namespace {

constexpr int kHorseItem = 16031;
constexpr Size kCrowdScreen{800, 600};
/// What the program's default ModelBrightness, 3 steps of 0.05, makes of the models' emissive colour: 38 of 255.
constexpr DeviceColor kDefaultModelBrightness = 0xFF262626;

} // namespace

DressedFigure::DressedFigure(CModelManager& models, int bodyId) : manager(models), body(bodyId)
{
    node = manager.CreateCharacterNode(body, 0, 0x1234, false);
    if (node) {
        node->flags |= SceneFlag::kVisible;
    }
}

void DressedFigure::Wear(int layer, int animation, HueId hue)
{
    EquipmentLayer& slot = layers.layers[static_cast<std::size_t>(layer)];
    slot.present = true;
    slot.animation = animation;
    slot.hue = hue;
    slot.serial = 0x4000 + layer;
    slot.graphic = layer == 25 ? kHorseItem : 0;
}

void DressedFigure::Dress()
{
    manager.UpdateEquipment(layers, nodes, node.get(), 0, body == 400, false, false, false, body, 0);
}

ModelCrowd::ModelCrowd(CModelManager& manager, int count) : manager_(manager)
{
    constexpr int kActions[] = {0, 2, 7, 16};
    for (int i = 0; i < count; ++i) {
        auto figure = std::make_unique<DressedFigure>(manager, i % 2 == 0 ? 400 : 401);
        figure->Wear(1, 618);
        figure->Wear(3, 440);
        figure->Wear(4, 441);
        figure->Wear(5, i % 3 == 0 ? 444 : 442);
        figure->Wear(11, 700 + i % 3);
        if (i % 4 == 1) {
            figure->Wear(20, 445);
        }
        figure->Dress();
        figure->node->SetPosition(
            {static_cast<float>(i % 10) * 0.9F - 4.0F, 0, static_cast<float>(i - i % 10) * 0.09F});
        figure->node->SetFacing(static_cast<float>(i) * 0.7F);
        figure->node->SwitchAnimation(kActions[i % 4], kLoopForever, false);
        people.push_back(std::move(figure));
    }
    // As the program sets them once its renderer starts, and not as another frame drawn before in the same process
    // left them: the screen that the view's viewport must fit, and the models' brightness.
    SetSceneScreenSize(kCrowdScreen);
    CGrannyModelNode::modelBrightness = kDefaultModelBrightness;
    view.InitViewport(0, 0, kCrowdScreen.width, kCrowdScreen.height);
    view.Camera().PlaceAt({0, 0, 2});
    view.SetMainView(true);
}

void ModelCrowd::Frame(SceneContext& context, double seconds)
{
    manager_.AdvanceTime(seconds);
    context.modelClock = manager_.GetTime();
    for (const auto& person : people) {
        view.AttachObject(person->node.get());
    }
    view.UpdateObjects(context);
    view.Render(context);
}
