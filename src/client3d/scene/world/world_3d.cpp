/*
 * Owns the textures behind the world's picture and ties the shared world to the 3D models. Install
 * sets the traits and the macro table, MakePresenter makes the presenter, and UseModels gives it
 * the factories through which mobiles, corpses and their equipment get models. StartTextures fills
 * the texture members, LoadTextures reads the plans, OpenGameView lends the textures to a new
 * view, and StepEffects and Draw then drive that view. The view holds plain pointers to the
 * textures, so it goes first when they are released. Without textures or without a view the calls
 * that need them do nothing or return false.
 */
#include "client3d/scene/world/world_3d.h"

#include <algorithm>
#include <cstring>

#include "client3d/scene/model_manager.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/world/macro_actions_3d.h"
#include "client3d/scene/world/mobile_actions_3d.h"
#include "client3d/scene/world/object_views_3d.h"
#include "client3d/scene/world/world_traits_3d.h"
#include "data/client_paths.h"
#include "data/mob_types.h"
#include "data/tile_data.h"
#include "pixels/image_files.h"
#include "session/macros/macro.h"
#include "world/objects/corpse.h"
#include "world/objects/layer.h"
#include "world/objects/mobile.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Size kWhiteSize{32, 24};
constexpr HueId kHumanCorpseHue = 33770;

/// The body whose model a corpse lies as.
int CorpseModelBody(int body)
{
    // All five bodies lie as body 51. The caller goes on with the changed body, so the fall, the
    // shadow and the hue follow 51 as well.
    for (const int shown : {58, 165, 261, 273, 790}) {
        if (body == shown)
            return 51;
    }
    return body;
}

bool LosesShadow(int body)
{
    return body == 14 || body == 77 || (body >= 107 && body <= 113) || body == 166;
}

const CorpseLink* FindCorpseLink(Serial corpse)
{
    // The first link with the serial wins. The result points into the live list, so it has to be
    // used before the list changes.
    for (const CorpseLink& link : WorldObjects::Get().corpseLinks) {
        if (link.corpse == corpse)
            return &link;
    }
    return nullptr;
}

} // namespace

void DressCharacterModel(CModelManager& models, CTransformNode& model, EquipmentNodes& worn, int body, HueId hue,
                         const LayerItems& items)
{
    auto* character = model.As<CGrannyModelNode>();
    if (character == nullptr)
        return;
    EquipmentLayers layers;
    // The server may use 30 layers, but only the first 26 have models: the rest are left off.
    for (int layer = 1; layer < kEquipmentSlots; ++layer) {
        // The list is new on each call and slot 0 stays unset. A layer without an item is left
        // unset too, so a garment taken off is simply missing from the next list.
        const CItem* item = items(layer);
        if (item == nullptr || layer == kLayerBackpack)
            continue;
        layers.layers[static_cast<std::size_t>(layer)] = WornLayer(*item);
    }
    const bool male = !IsFemaleModelBody(body);
    const HueId skin = CMobTypeTable::IsHuman(body) ? hue : HueId{0};
    models.UpdateEquipment(layers, worn, character, skin, male, false, false, false, body, 0);
}

int GetCorpseDeathAction(int body, bool fellForward)
{
    // The numbers belong to the body's own kind: falling forward gives 2 for a monster but 8 for
    // an animal without the flag. The corpse factory in UseModels translates the number when the
    // model is of another kind.
    switch (CMobTypeTable::GetType(body)) {
    case MobType::Monster:
        return fellForward ? 2 : 3;
    case MobType::SeaMonster:
        return 8;
    case MobType::Animal:
        // Animals that move as monsters fall as they do.
        if (CMobTypeTable::HasFlag20(body))
            return fellForward ? 2 : 3;
        return fellForward ? 8 : 12;
    default:
        return fellForward ? 21 : 22;
    }
}

namespace {

} // namespace

std::unique_ptr<DeviceTexture> MakeWhiteTexture(RenderDevice& device)
{
    auto texture = device.CreateTexture(kWhiteSize, PixelFormat::Argb1555, false);
    if (!texture)
        return nullptr;
    // Bytes of 0xFF make each 2-byte texel 0xFFFF, which is opaque white. Rows start a pitch
    // apart, which may be more than the 64 bytes filled here, so each row is set by itself.
    const LockedPixels pixels = texture->Lock();
    for (int row = 0; pixels.bits != nullptr && row < kWhiteSize.height; ++row)
        std::memset(static_cast<std::uint8_t*>(pixels.bits) + row * pixels.pitch, 0xFF, kWhiteSize.width * 2);
    texture->Unlock();
    return texture;
}

std::unique_ptr<DeviceTexture> LoadMapsPicture(RenderDevice& device, std::string_view name, PixelFormat format)
{
    const std::optional<ArgbImage> image = LoadImageFile(MakeClientPath("models\\maps\\" + std::string(name)));
    if (!image || image->size.IsEmpty())
        return nullptr;
    auto texture = device.CreateTexture(image->size, format, false);
    if (!texture)
        return nullptr;
    const LockedPixels pixels = texture->Lock();
    const int bytesPerTexel = BytesPerTexel(format);
    for (int y = 0; pixels.bits != nullptr && y < image->size.height; ++y) {
        // Rows are found by the pitch of the lock, as the device may pad them beyond the width of
        // the picture.
        auto* row = static_cast<std::uint8_t*>(pixels.bits) + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        for (int x = 0; x < image->size.width; ++x)
            WriteTexel(row + x * bytesPerTexel, PackTexel(image->At(x, y), format), format);
    }
    texture->Unlock();
    return texture;
}

void World3D::Install(ProgramTraits& traits, Macros& macros)
{
    ApplyWorldTraits3D(traits);
    macros.actions = KretdMacroActions();
    macros.fileName = "macros3d.txt";
}

std::unique_ptr<WorldPresenter3D> World3D::MakePresenter()
{
    return std::make_unique<WorldPresenter3D>();
}

void World3D::UseModels(WorldPresenter3D& presenter, CModelManager& models)
{
    // The three hooks keep a reference to the manager, so it must outlive every call made through
    // them.
    presenter.characterModels = [&models](const CMobile& mobile) -> std::unique_ptr<CTransformNode> {
        auto node = models.CreateCharacterNode(GetCharacterModelBody(mobile.graphic, mobile.flags), 0,
                                               mobile.GetSerial(), true);
        // A node that got no model counts as none, so the caller sees null and not an empty shape.
        if (!node || !node->HasModel())
            return nullptr;
        return node;
    };
    presenter.dresser = [&models](CTransformNode& model, EquipmentNodes& worn, int body, HueId hue,
                                  const LayerItems& items) {
        DressCharacterModel(models, model, worn, body, hue, items);
    };
    presenter.corpseModels = [&models](const CCorpse& corpse) -> std::unique_ptr<CTransformNode> {
        const int body = CorpseModelBody(corpse.GetBody());
        auto node = models.CreateCharacterNode(body, 0, corpse.GetSerial(), false);
        if (!node || !node->HasModel())
            return nullptr;
        // The link also tells the direction. Without one the corpse counts as fallen back, so a
        // monster starts from action 3 and not 2.
        const CorpseLink* link = FindCorpseLink(corpse.GetSerial());
        // A corpse that no death led to lies in its last pose at once.
        // The fall of the body's kind, as the model's kind plays it.
        const int action = TranslateForModel(GetCorpseDeathAction(body, link != nullptr && link->fallsForward),
                                             static_cast<BodyClass>(CMobTypeTable::GetType(body)),
                                             static_cast<BodyClass>(CMobTypeTable::GetType(models.GetModelBody(body))),
                                             HeldItems{}, false);
        node->PlayAnimationOnce(action, link == nullptr, 0.1);
        if (LosesShadow(body))
            node->flags &= ~SceneFlag::kCastsShadow;
        // Human corpses take the one fixed hue, whatever hue the corpse carries; other bodies keep
        // the corpse's own.
        const bool human = CMobTypeTable::IsHuman(body);
        models.ApplyHue(*node, body, human, false, human ? kHumanCorpseHue : corpse.hue);
        return node;
    };
}

World3D::World3D() = default;

World3D::~World3D() = default;

void World3D::StartTextures(RenderDevice& device)
{
    device_ = &device;
    textures_ = std::make_unique<CWorldTextureTables>(device);
    white_ = MakeWhiteTexture(device);
    // The pools brighten the night by a faint shade, many times over: 4 bits a channel would band them.
    lightPool_ = LoadMapsPicture(device, "LightPool_wNoise1.tga", PixelFormat::Argb8888);
    deathVignette_ = LoadMapsPicture(device, "Death_Vignette.tga");
}

void World3D::StopTextures()
{
    view_.reset();
    deathVignette_.reset();
    lightPool_.reset();
    white_.reset();
    textures_.reset();
    device_ = nullptr;
}

// Reports stages 1, 2 and 3 before any plan is read. An empty stage function is passed over, as
// calling one would throw.
bool World3D::LoadTextures(const std::string& folder, const std::function<void(int stage)>& stage)
{
    if (!textures_)
        return false;
    // Reading the plans takes no time worth showing apart, so the loading screens come one after the other first.
    for (int step = 1; stage && step <= 3; ++step)
        stage(step);
    return textures_->Load(folder);
}

void World3D::OpenGameView(Size screen, int viewWidth)
{
    if (!textures_)
        return;
    // Ended first, so that the old view is gone before the new one is constructed; assigning alone
    // would keep both alive for a moment.
    view_.reset();
    view_ = std::make_unique<CGameView3D>(CGameView3D::Textures{*textures_, white_.get(), lightPool_.get()}, screen);
    // The small textures are handed on as they are, null included when a picture could not be
    // loaded.
    view_->deathVignette = deathVignette_.get();
    view_->SetGameViewSize(viewWidth);
}

void World3D::CloseGameView()
{
    view_.reset();
}

void World3D::StepEffects()
{
    if (!view_)
        return;
    view_->Effects().Step();
    view_->TickDeathVignette();
}

void World3D::Draw(SceneContext& context)
{
    if (!view_)
        return;
    view_->BuildFrame();
    view_->Render(context);
}
