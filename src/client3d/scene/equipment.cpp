// The equipment update: a character's layers become attached model nodes (worn, held and ridden), and its bare
// body parts show wherever nothing covers them.
#include "client3d/scene/model_manager.h"

#include "client3d/scene/model_node.h"
#include "data/equip_conv.h"
#include "world/objects/layer.h"

namespace {

// The model that takes the robe's place whenever UpdateEquipment is given a layer 22 hue.
constexpr int kRobeModel = 987;

} // namespace

// The members of access_ are optional callbacks, tested before each call; without this one the
// body stands for itself.
int CModelManager::PaperdollBody(int body, int bodySet) const
{
    return access_.paperdollBody ? access_.paperdollBody(body, bodySet) : body;
}

// Brings the nodes in line with the layers in one pass over kLayerOrder. Each shown layer adds the
// regions it covers, so a layer can be hidden only by those before it in that order. The layer
// models are computed first because the loop reads modelId from the layers, and the body parts
// come last because they need the full sum of covered regions.
void CModelManager::UpdateEquipment(EquipmentLayers& layers, EquipmentNodes& nodes, CGrannyModelNode* character,
                                    HueId layer22Hue, bool series2000, bool forInterface, bool suppress1,
                                    bool suppress2, int body, int bodySet)
{
    if (suppress1 || suppress2 || character == nullptr) {
        return;
    }
    const int paperdoll = PaperdollBody(body, bodySet);
    stitching_.ComputeLayerModels(layers, series2000, paperdoll,
                                  [](int b, int animation) { return GetEquipConvAnim(b, animation); });
    int covered = 0;
    for (const int layer : kLayerOrder) {
        const auto slot = static_cast<std::size_t>(layer);
        EquipmentLayer& item = layers.layers[slot];
        int m = item.modelId;
        // An override stands in for the cloak's model only while there is a cloak; without one it
        // is cleared, so that it does not carry over to the next cloak.
        if (layer == kLayerCloak) {
            if (m > 0 && character->layer20Override != 0) {
                m = character->layer20Override;
            } else if (m <= 0) {
                character->layer20Override = 0;
            }
        }
        // The robe layer's own item is passed over here, along with the cover test below; only the
        // fixed robe model is put on.
        if (layer22Hue != 0 && layer == kLayerRobe) {
            AttachLayer22Model(character, nodes, covered, layer22Hue, forInterface);
            continue;
        }
        bool show = item.present && m != -1;
        if (show) {
            const StitchEntry* entry = stitching_.Find(m);
            const int covers = entry ? entry->covers : 0;
            const int coveredBy = entry ? entry->coveredBy : -1;
            // A layer is hidden only when all the regions in coveredBy are taken. With coveredBy
            // 6, covered 2 still shows it and covered 7 hides it. The value -1 means it is never
            // hidden, and a hidden layer adds nothing to covered.
            if (coveredBy != -1 && (coveredBy & covered) == coveredBy) {
                show = false;
            } else {
                covered |= covers;
                CGrannyModelNode* node = nodes[slot].get();
                // A mount's node is made from the mount's body and not from m, so either id counts
                // as up to date; comparing with m alone would make the mount again on every
                // update.
                const int mountBody = layer == kLayerMount && access_.mountBody ? access_.mountBody(item.graphic) : -1;
                if (node == nullptr) {
                    AttachLayerModel(layers, nodes, character, m, layer, forInterface, false, bodySet);
                } else if ((node->GetModelId() != m && (layer != kLayerMount || node->GetModelId() != mountBody)) ||
                           layer == kLayerCloak) {
                    // The cloak is made again every time, since its model depends on the action.
                    DetachLayerModel(character, nodes, layer, forInterface, false);
                    AttachLayerModel(layers, nodes, character, m, layer, forInterface, false, bodySet);
                }
            }
        }
        // Reached by layers that are empty, have no model or are covered, so a node left from an
        // earlier update goes away here.
        if (!show && nodes[slot]) {
            DetachLayerModel(character, nodes, layer, forInterface, false);
        }
    }
    UpdateBodyParts(character, series2000, covered, layer22Hue, body);
}

// Makes one layer's node again without looking at what covers it. A modelId of -1 leaves the layer
// untouched.
void CModelManager::RefreshLayerModel(int layer, int modelId, EquipmentLayers& layers, EquipmentNodes& nodes,
                                      CGrannyModelNode* character, bool forInterface, bool clearOnly, bool keep,
                                      int bodySet)
{
    if (modelId == -1 || layer <= 0 || layer >= kEquipmentSlots) {
        return;
    }
    // Detaching comes first because the clearOnly path of AttachLayerModel resets the slot without
    // telling the character.
    DetachLayerModel(character, nodes, layer, forInterface, keep);
    AttachLayerModel(layers, nodes, character, modelId, layer, forInterface, clearOnly, bodySet);
}

// Fills one slot by the kind of layer: held at a bone, ridden, or worn. The slot owns the node
// while the character is handed a plain pointer, so a node has to leave through DetachLayerModel
// before its slot is emptied.
void CModelManager::AttachLayerModel(EquipmentLayers& layers, EquipmentNodes& nodes, CGrannyModelNode* character,
                                     int modelId, int layer, bool forInterface, bool clearOnly, int bodySet)
{
    if (layer == kLayerBackpack || layer <= 0 || layer >= kEquipmentSlots || character == nullptr) {
        return;
    }
    const auto slot = static_cast<std::size_t>(layer);
    EquipmentLayer& item = layers.layers[slot];
    if (!item.present) {
        return;
    }
    // Clearing comes before the drag test, so a dragged item's layer can be emptied too.
    if (clearOnly) {
        item = EquipmentLayer{};
        nodes[slot].reset();
        return;
    }
    // An item being dragged gets no node on the character.
    if (access_.isDragged && access_.isDragged(item.serial)) {
        return;
    }
    if (forInterface && layer == kLayerMount) {
        return;
    }
    if (layer == kLayerOneHanded || layer == kLayerTwoHanded) {
        AttachHeldModel(item, character, nodes, layer, modelId, forInterface);
    } else if (layer == kLayerMount) {
        const int mount = access_.mountBody ? access_.mountBody(item.graphic) : 200;
        auto node = CreateCharacterNode(mount, 0, item.serial, false);
        if (node) {
            character->CarryNode(node.get());
            ApplyHue(*node, mount, false, false, item.hue);
            nodes[slot] = std::move(node);
        }
    } else {
        AttachWornModel(item, character, nodes, layer, modelId, forInterface, bodySet);
    }
    // The helpers may leave the slot empty when no node could be made, so it is tested before the
    // flag is set.
    if (nodes[slot]) {
        nodes[slot]->flags |= SceneFlag::kVisible;
    }
}

// Chooses the bone by the model's grasp: 1 is the right hand, 2 the left and 3 a pair with one
// model in each. Any other grasp attaches nothing and leaves the slot as it was.
void CModelManager::AttachHeldModel(const EquipmentLayer& item, CGrannyModelNode* character, EquipmentNodes& nodes,
                                    int layer, int modelId, bool forInterface)
{
    const auto slot = static_cast<std::size_t>(layer);
    // Shared by single models and both halves of a pair. In the interface a held model casts no
    // shadow and leaves no trail. The item's hue decides the colour, and the model's own colour is
    // used when the hue is 0 or there is no hue callback.
    const auto dress = [&](CGrannyModelNode& node) {
        if (forInterface) {
            node.flags &= ~SceneFlag::kCastsShadow;
        }
        node.color = item.hue != 0 && access_.hueColor ? access_.hueColor(item.hue) : GetModelColor(modelId);
        if (!forInterface) {
            node.CreateTrail();
        }
    };
    switch (GetModelGrasp(modelId)) {
    case 1:
    case 2: {
        auto node = AttachModelAtBone(item.serial, character, modelId,
                                      GetModelGrasp(modelId) == 1 ? "CP_Grasp_Rhand" : "CP_Grasp_Lhand");
        if (node) {
            dress(*node);
            nodes[slot] = std::move(node);
        }
        break;
    }
    case 3: {
        // Model 533 hangs from the hand bones themselves, other pairs from the grasp bones.
        const bool hands = modelId == 533;
        auto left = AttachModelAtBone(item.serial, character, modelId, hands ? "Bip01 L Hand" : "CP_Grasp_Lhand");
        auto right = AttachModelAtBone(item.serial, character, modelId, hands ? "Bip01 R Hand" : "CP_Grasp_Rhand");
        if (left && right) {
            // The halves point at each other because the slot keeps only the right one;
            // DetachLayerModel reaches the left through it.
            left->SetPartner(right.get());
            right->SetPartner(left.get());
            // Both halves are dressed before the left one is handed over, since left cannot be
            // used here afterwards.
            dress(*left);
            dress(*right);
            // The right half owns the left one, which leaves with it.
            right->OwnPartner(std::move(left));
            nodes[slot] = std::move(right);
        } else if (right) {
            dress(*right);
            nodes[slot] = std::move(right);
        }
        break;
    }
    default:
        break;
    }
}

// Only human models wear things. The model is first converted for the character's paperdoll body,
// so the node's id can differ from modelId.
void CModelManager::AttachWornModel(const EquipmentLayer& item, CGrannyModelNode* character, EquipmentNodes& nodes,
                                    int layer, int modelId, bool forInterface, int bodySet)
{
    if (!IsHumanModel(character->GetModelId())) {
        return;
    }
    const int converted = GetEquipConvAnim(PaperdollBody(character->GetModelId(), bodySet), modelId);
    auto node = CreateCharacterNode(converted, 0, item.serial, false);
    if (!node) {
        return;
    }
    if (forInterface) {
        node->flags &= ~(SceneFlag::kCastsShadow | CGrannyModelNode::kLinearMipFilter);
    }
    const DeviceColor colour =
        item.hue != 0 && access_.hueColor ? access_.hueColor(item.hue) : GetModelColor(converted);
    node->SetHue(colour, item.hue);
    character->PaintLayer(layer, *node, colour, item.hue);
    // The layer is painted before the character accepts the model, so a refusal has to clear the
    // paint again; the node is then dropped and the slot stays as it was.
    if (character->WearModel(node.get())) {
        nodes[static_cast<std::size_t>(layer)] = std::move(node);
    } else {
        character->ClearLayer(layer, converted);
    }
}

// Puts the fixed robe model in the robe slot in place of whatever is worn there. A slot that
// already holds it is left alone, so repeated updates do not build it again.
void CModelManager::AttachLayer22Model(CGrannyModelNode* character, EquipmentNodes& nodes, int& covered, HueId hue,
                                       bool forInterface)
{
    auto& slot = nodes[kLayerRobe];
    if (slot && slot->GetModelId() != kRobeModel) {
        DetachLayerModel(character, nodes, kLayerRobe, forInterface, false);
    }
    if (!slot) {
        auto node = CreateCharacterNode(kRobeModel, 0, character->GetOwner(), false);
        if (node) {
            if (forInterface) {
                node->flags &= ~(SceneFlag::kCastsShadow | CGrannyModelNode::kLinearMipFilter);
            }
            const DeviceColor colour = access_.hueColor ? access_.hueColor(hue) : 0xFFFFFFFF;
            node->SetHue(colour, hue);
            character->PaintLayer(kLayerRobe, *node, colour, hue);
            if (character->WearModel(node.get())) {
                slot = std::move(node);
            }
        }
    }
    // Counted even when the robe was already on, because covered starts from 0 in every update.
    if (const StitchEntry* entry = stitching_.Find(kRobeModel)) {
        covered |= entry->covers;
    }
}

// Undoes AttachLayerModel in the matching way for each kind of layer. The character must let go of
// the node before the slot is reset, as the reset destroys it.
void CModelManager::DetachLayerModel(CGrannyModelNode* character, EquipmentNodes& nodes, int layer, bool forInterface,
                                     bool keep)
{
    if (layer == kLayerBackpack || layer <= 0 || layer >= kEquipmentSlots || character == nullptr) {
        return;
    }
    auto& slot = nodes[static_cast<std::size_t>(layer)];
    // The keep flag holds a node in place only outside the interface; there it is detached
    // regardless.
    if (!slot || (keep && !forInterface)) {
        return;
    }
    if (layer == kLayerOneHanded || layer == kLayerTwoHanded) {
        // The partner is detached first, while it still exists: the node in the slot owns it, and
        // resetting the slot takes both away.
        if (auto* mesh = slot->As<CMeshNode>(); mesh != nullptr && mesh->GetPartner() != nullptr) {
            mesh->GetPartner()->DetachFromHost(character);
        }
        slot->DetachFromHost(character);
    } else if (layer == kLayerMount) {
        character->StopCarrying(slot.get());
    } else {
        character->StopWearingModel(slot.get());
        // Needs the node's model id, so it too has to come before the reset.
        character->ClearLayer(layer, slot->GetModelId());
    }
    slot.reset();
}

// Shows one bare part for each body part type, unless clothing covers it. Parts that already have
// the wanted model are kept; others are detached and made anew. Characters that are not human, or
// that use the whole figure model, have no separate parts to update.
void CModelManager::UpdateBodyParts(CGrannyModelNode* character, bool series2000, int covered, HueId layer22Hue,
                                    int body)
{
    if (character == nullptr || !IsHumanModel(character->GetModelId()) ||
        character->GetModelId() == kWholeFigureModel) {
        return;
    }
    auto& parts = stitching_.bodyPartModels;
    // Must precede the loop, which takes the wanted models from this same array.
    if (access_.bodyHasFlag8000 && access_.bodyHasFlag8000(character->GetModelId())) {
        parts[1] = series2000 ? 2131 : 3131;
    }
    // The search for the current part ends before anything is detached, so the list of body parts
    // does not change while it is being walked.
    for (int type = 0; type < kBodyPartTypes; ++type) {
        CGrannyModelNode* current = nullptr;
        for (const auto& part : character->BodyParts()) {
            if (IsBodyPartOfType(part->GetModelId(), type)) {
                current = part.get();
                break;
            }
        }
        const int regions = kBodyPartTypeTable[static_cast<std::size_t>(type)].regions;
        const int wanted = parts[static_cast<std::size_t>(type)];
        // A part goes only when all its regions are covered. With regions 3, covered 1 leaves it
        // in place and covered 7 removes it. A wanted model of -1 removes it whatever is covered.
        if ((covered & regions) == regions || wanted == -1) {
            if (current != nullptr) {
                character->DetachBodyPart(current);
            }
            continue;
        }
        if (current != nullptr && current->GetModelId() == wanted) {
            continue;
        }
        if (current != nullptr) {
            character->DetachBodyPart(current);
        }
        // The colour is set on the character before the new part is made, because the part copies
        // it from there.
        if (layer22Hue != 0 && access_.hueColor) {
            character->color = access_.hueColor(33770);
        }
        auto node = CreateCharacterNode(stitching_.GetDefaultBodyPart(type, series2000, false, body), 0,
                                        character->GetOwner(), false);
        if (node) {
            node->flags |= SceneFlag::kVisible;
            node->color = character->color;
            character->AttachBodyPart(std::move(node));
        }
    }
}
