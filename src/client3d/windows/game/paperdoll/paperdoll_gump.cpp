/*
 * Shows a mobile as a dressed 3D figure inside a 2D window, and lets the player turn it and click,
 * use or drag what it wears. CInterfacePaperdollGump builds itself from a layout, and
 * PaperdollKeyword attaches a CPaperdollElement where a layout asks for one. The element's first
 * Draw makes the model with RebuildModel and dresses it with UpdateEquipment; later ones advance
 * spin, fade and pose, then place the figure. Mouse handlers find the worn item through LayerAt.
 * They share the pose's state with Draw: currentAction_ is what plays now, while pointerInside,
 * leftAt and turnedDegrees decide whether the figure may follow the mobile.
 */
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "client3d/scene/model_node.h"
#include "client3d/scene/world/object_views_3d.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/game/hud/popup_menu.h"
#include "client3d/windows/login/creation/character_preview.h"
#include "data/mob_types.h"
#include "data/tile_data.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "platform/clock.h"
#include "seam/world_action_ui.h"
#include "settings/render3d_settings.h"
#include "world/animation/default_action.h"
#include "world/appearance/outfit.h"
#include "world/appearance/paperdoll.h"
#include "world/context_menu.h"
#include "world/object_actions.h"
#include "world/objects/bodies.h"
#include "world/objects/layer.h"
#include "world/objects/mobile.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/world_actions.h"

namespace {

/// Asks the server for the paperdoll rather than using the mobile.
constexpr Serial kPaperdollRequest = 0x80000000;

bool KeepsOwnBody(int body)
{
    constexpr int kKept[] = {kFurtherManBodyA,  kFurtherWomanBodyA, kFurtherManBodyB, kFurtherWomanBodyB,
                             kManGhostBody,     kWomanGhostBody,    kElfManBody,      kElfWomanBody,
                             kElfManGhostBody,  kElfWomanGhostBody, kFurtherManBodyC, kFurtherWomanBodyC,
                             kWholeFigureModel, kManBody,           kWomanBody};
    return std::ranges::count(kKept, body) != 0;
}

bool IsPress(const CElement* sender, const CElementValue& message, int buttonId)
{
    return sender != nullptr && sender->id == buttonId && message.kind == CElementValue::kSubmitted;
}

/// A body whose own model is dressed; the paperdoll of any other shows the man or the woman.
bool IsDressedBody(int body)
{
    // The range tests rest on the numeric order of the body constants: a new number for one of
    // them can change which bodies count as dressed.
    return (body >= kFurtherManBodyA && body <= kFurtherWomanBodyB) || (body >= kManBody && body <= kWomanGhostBody) ||
           (body >= kElfManBody && body <= kElfWomanGhostBody) || body == kFurtherManBodyC ||
           body == kFurtherWomanBodyC;
}

// The body decides first, and the mobile's female flag settles what the tables leave open. The
// tables differ in the elf ghosts: at the first dressing kElfManGhostBody goes by the flag, at
// later ones kElfWomanGhostBody does.
bool IsMale(int body, bool female, bool attaching)
{
    constexpr int kMaleAttaching[] = {kFurtherManBodyA, kFurtherManBodyB, kManBody,
                                      kManGhostBody,    kElfManBody,      kFurtherManBodyC};
    constexpr int kFemaleAttaching[] = {kFurtherWomanBodyA, kFurtherWomanBodyB, kWomanBody,        kWomanGhostBody,
                                        kElfWomanBody,      kElfWomanGhostBody, kFurtherWomanBodyC};
    constexpr int kMaleRefreshing[] = {kFurtherManBodyA, kFurtherManBodyB, kManBody,        kManGhostBody,
                                       kElfManBody,      kElfManGhostBody, kFurtherManBodyC};
    constexpr int kFemaleRefreshing[] = {kFurtherWomanBodyA, kFurtherWomanBodyB, kWomanBody,
                                         kWomanGhostBody,    kElfWomanBody,      kFurtherWomanBodyC};
    if (std::ranges::count(attaching ? std::span<const int>(kMaleAttaching) : kMaleRefreshing, body) != 0)
        return true;
    if (std::ranges::count(attaching ? std::span<const int>(kFemaleAttaching) : kFemaleRefreshing, body) != 0)
        return false;
    return !female;
}

bool IsFemale(const CMobile& shown)
{
    return (shown.flags & kFemaleFlag) != 0;
}

/// The body-type table's flag 0x10: such bodies are shown as a person in the hue of the ghostly.
bool HasBodyFlag10(int body)
{
    return CMobTypeTable::MayUseCommands(body);
}

constexpr HueId kFlag10Hue = 33770;
constexpr HueId kDeadTextHue = 995;
constexpr float kStartX = 0.6F;
constexpr float kStartY = -0.2F;
constexpr float kViewScale = 0.99F;
// One part in 480, so that a screen 480 lines high gives a factor of 1 in ViewScale.
constexpr float kHeightPerScreenLine = 0.0020833334F;
constexpr double kBlend = 0.1;
constexpr Ticks kIdleDelay = 2000;
// Must be longer than kIdleDelay: CheckSpin sets leftAt this far back, so that the idle wait in
// Draw has already run out when the spin ends.
constexpr Ticks kSpinPause = 5000;
// Compared with the size of turnedDegrees: above this the figure is dizzy, above kSpinFall it may
// fall, so kSpinFall has to be the larger.
constexpr int kSpinSlowdown = 3000;
constexpr int kSpinFall = 3500;
constexpr int kStepsPerFall = 20;
constexpr int kDizzyAction = 121;
constexpr int kFallAction = 21;
constexpr int kAfterFallAction = 122;
constexpr int kEnterAction = 4;
constexpr int kHumanCategory = 3;
constexpr std::uint16_t kNoWornModel = 0xFFF6;
/// A figure wearing one of these models on layer 3 stands 8 pixels higher.
constexpr int kLiftingLayer = kLayerShoes;
constexpr int kLiftingModels[] = {569, 1569};
constexpr int kLift = 8;
/// How far above the element's bottom the feet stand, as a part of its height.
constexpr float kFeetAboveBottom = 0.06F;

using namespace LayerName;

// LayerAt takes the first layer that is hit, so where worn things overlap, the earlier one here
// gets the click.
constexpr std::array<int, 25> kPickOrder = {Mount, Backpack, TwoHanded, OneHanded, Helm,  18,    Beard, Hair, 10,
                                            12,    Robe,     Skirt,     7,         Arms,  15,    14,    9,    8,
                                            Tunic, Torso,    Legs,      Shoes,     Pants, Shirt, Cloak};
// The same layers, with Cloak moved from the end to just after Hair: a quiver is then found before
// the clothes.
constexpr std::array<int, 25> kPickOrderWithQuiver = {
    Mount, Backpack, TwoHanded, OneHanded, Helm, 18, Beard, Hair,  Cloak, 10,    12,    Robe, Skirt,
    7,     Arms,     15,        14,        9,    8,  Tunic, Torso, Legs,  Shoes, Pants, Shirt};

// Guards the animations that are played by fixed human action numbers. The limit is tested before
// the table is asked, and without models the answer is no.
bool IsHumanCategory(int body)
{
    return GetPaperdollModels() != nullptr && body < kModelIdCount &&
           GetPaperdollModels()->GetModelCategory(body) == kHumanCategory;
}

/// What the figure stands in while it does not follow the mobile.
int StandingAction(const CMobile& shown, int body)
{
    return GetPaperdollModels() != nullptr ? SelectIdleAction(shown, body, *GetPaperdollModels()) : kEnterAction;
}

Ticks Since(Ticks then)
{
    return GetTimeMs() - then;
}

} // namespace

// The order of the tests matters. The four living bodies keep their model even when flagged; after
// them the flag wins over KeepsOwnBody. So an elf ghost is shown as the man or the woman when its
// type has the flag, and as itself when it has not.
int ChoosePaperdollModelBody(int body, bool female, bool bodyTypeHasFlag10)
{
    const int person = female ? kWomanBody : kManBody;
    if (body == kElfManBody || body == kElfWomanBody || body == kManBody || body == kWomanBody)
        return body;
    if (bodyTypeHasFlag10)
        return person;
    return KeepsOwnBody(body) ? body : person;
}

int GetPaperdollLift(const EquipmentNodes& worn)
{
    const CGrannyModelNode* model = worn[kLiftingLayer].get();
    return model != nullptr && std::ranges::count(kLiftingModels, model->GetModelId()) != 0 ? kLift : 0;
}

CModelManager* GetPaperdollModels()
{
    return InterfaceModels::Find() != nullptr ? &InterfaceModels::Get().models : nullptr;
}

// Makes no model yet: the first Draw does. locked is set before the build, since OnChildAdded
// reads it to show the state of the lock box.
CPaperdollElement::CPaperdollElement(int elementId, Serial shown, int atX, int atY, int w, int h,
                                     std::u16string_view definition)
    : mobile(shown), locked(Render3DSettings::Get().lockPaperdollAnim)
{
    description = "element: paperdoll";
    id = elementId;
    x = atX;
    y = atY;
    width = initialWidth = w;
    height = h;
    CreateBuffer();
    RegisterReference(shown);
    BuildFromInterfaceDef(this, definition, shown, BuildFlag::kNoAttach | BuildFlag::kKeepX | BuildFlag::kKeepY);
}

CPaperdollElement::~CPaperdollElement()
{
    ReleaseModels();
}

void CPaperdollElement::ReleaseModels()
{
    // Draw hands the view a plain pointer to the model, so the view lets go before the model is
    // freed.
    view_.DetachAll();
    // The worn models hang on the character: they go first.
    for (auto& layer : layerModels_)
        layer.reset();
    model_.reset();
    // No pose is playing: Refresh takes up an earlier action again only when it is 0 or more.
    currentAction_ = -1;
}

// A miss of LayerAt arrives here as layer -1, and the callers expect null for it.
CItem* CPaperdollElement::ItemOnLayer(int layer) const
{
    const CMobile* shown = FindMobile(mobile);
    return shown != nullptr ? shown->GetEquipment(layer) : nullptr;
}

// Makes the model or brings the one there is up to date, and starts its action. True means that
// there is a model to dress, which is left to the caller.
bool CPaperdollElement::RebuildModel()
{
    // Set before anything can fail: Draw tries just once, and after a failure it is Refresh that
    // tries again.
    tried_ = true;
    CMobile* shown = FindMobile(mobile);
    if (shown == nullptr || GetPaperdollModels() == nullptr)
        return false;
    const int body = shown->graphic;
    const bool flag10 = HasBodyFlag10(body);
    const int chosen = ChoosePaperdollModelBody(body, IsFemale(*shown), flag10);
    // The worn models hang on the old character, so another body drops them all. With the same
    // body the node and its clothes stay.
    if (model_ && modelBody_ != chosen)
        ReleaseModels();
    if (!model_) {
        model_ = GetPaperdollModels()->CreateCharacterNode(chosen, 1, mobile, true);
        // A node without a model is dropped, so that elsewhere a set model_ means a figure that
        // can be drawn and picked.
        if (!model_ || !model_->HasModel()) {
            model_.reset();
            return false;
        }
        // Must come before PlaceModel, which asks for the scale of modelBody_.
        modelBody_ = chosen;
        model_->opacity = 0.0F; // it fades in with its window
        model_->flags &= ~CGrannyModelNode::kLinearMipFilter;
        model_->flags |= SceneFlag::kVisible;
        model_->flags &= ~SceneFlag::kCastsShadow;
        model_->castsBlobShadow = false;
        model_->SetPosition({kStartX, kStartY, 0.0F});
        PlaceModel();
        currentAction_ = -1;
    }
    // Remembered for UpdateHue, which compares it with the hue that the mobile should have.
    modelHue_ = flag10 ? kFlag10Hue : shown->hue;
    GetPaperdollModels()->ApplyHue(*model_, chosen, CMobTypeTable::IsHuman(chosen), false, modelHue_);
    // Where the world shows the mobile sitting or riding, the figure stands.
    int action =
        SitsOnChair3D(*shown) || RidesMount3D(*shown) ? StandingAction(*shown, chosen) : GetRequestedAction(*shown);
    // The requested action is meant for the mobile's own body. When a man or woman is shown in
    // place of another creature, the figure stands instead.
    if (!IsDressedBody(body) && (chosen == kManBody || chosen == kWomanBody) && chosen != body)
        action = StandingAction(*shown, chosen);
    currentAction_ = action;
    model_->SwitchAnimation(action, kLoopForever, false);
    return true;
}

// Gathers what the mobile wears and has the models in layerModels_ updated to match. attaching is
// true for the dressing in the first Draw and picks the tables that IsMale goes by.
void CPaperdollElement::UpdateEquipment(bool attaching)
{
    CMobile* shown = FindMobile(mobile);
    if (shown == nullptr || GetPaperdollModels() == nullptr || !model_)
        return;
    const int body = shown->graphic;
    const bool male = IsMale(body, IsFemale(*shown), attaching);
    const HueId skin = HasBodyFlag10(body) ? shown->hue : HueId{0};
    EquipmentLayers layers;
    // Slot 0 is left out, and an empty slot keeps its default entry, which stands for nothing
    // worn.
    for (int layer = 1; layer < kEquipmentSlots; ++layer) {
        const CItem* item = shown->GetEquipment(layer);
        if (item == nullptr)
            continue;
        layers.layers[static_cast<std::size_t>(layer)] = WornLayer(*item);
    }
    GetPaperdollModels()->UpdateEquipment(layers, layerModels_, model_.get(), skin, male, true, shown->IsDead(), false,
                                          GetPaperdollBody(shown->graphic, shown->race, !male), shown->race);
}

void CPaperdollElement::UpdateHue()
{
    const CMobile* shown = FindMobile(mobile);
    if (!model_ || shown == nullptr)
        return;
    // Has to follow the same rule as RebuildModel. If the two differed, the hue would seem changed
    // at each call and the model would be made anew.
    const HueId wanted = HasBodyFlag10(shown->graphic) ? kFlag10Hue : shown->hue;
    if (wanted == modelHue_)
        return;
    ReleaseModels();
    RebuildModel();
}

void CPaperdollElement::Refresh()
{
    CElement::Refresh();
    if (GetPaperdollModels() == nullptr)
        return;
    // The pose goes on where it was: only the body and what it wears are new.
    const int action = currentAction_;
    // RebuildModel may replace the node, whose opacity then starts at 0, and it sets
    // currentAction_ to the mobile's action. Both are kept here and put back: a figure at opacity
    // 0.4 in the middle of its fade goes on from 0.4.
    const float opacity = model_ ? model_->opacity : 0.0F;
    if (RebuildModel()) {
        UpdateEquipment(false);
        model_->opacity = opacity;
        if (action >= 0 && action != currentAction_)
            PlayAction(action, true, 0.0);
    }
}

void CPaperdollElement::PlayAction(int action, bool endless, double blend)
{
    if (!model_)
        return;
    // currentAction_ must change together with the animation, as FollowMobile compares with it to
    // see whether there is anything to start.
    currentAction_ = action;
    if (endless)
        model_->PlayAnimation(action, kLoopForever, false, blend);
    else
        model_->PlayAnimationOnce(action, false, blend);
}

Vector3 CPaperdollElement::ViewScale() const
{
    float sx = 1.7F, sy = 1.7F, sz = 1.7F;
    if (GetPaperdollModels() != nullptr)
        GetPaperdollModels()->GetModelScale(modelBody_, sx, sy, sz);
    const Size screen = Host().ScreenSize();
    // Makes up for the screen's shape, so that the figure is not stretched sideways. At 1024 by
    // 768 this is 0.625 * 1.6 = 1; at 1920 by 1080 it is 0.333 * 2.25 = 0.75. The height takes no
    // such factor, and the width is held to at least 1 against a division by zero.
    const float wide = 640.0F / static_cast<float>(std::max(screen.width, 1)) *
                       (static_cast<float>(screen.height) * kHeightPerScreenLine);
    return {sx * wide * kViewScale, sy * kViewScale, sz * wide * kViewScale};
}

// The middle of the element's width, a little above its bottom. With the corner at y = 100 and a
// height of 210, 6 percent is 12 after rounding down, so the feet stand at 298, or at 290 with a
// lift of 8.
Point CPaperdollElement::FeetOnScreen() const
{
    const Point corner = ScreenPosition();
    const int lift = GetPaperdollLift(layerModels_);
    return {corner.x + width / 2,
            corner.y + height - static_cast<int>(static_cast<float>(height) * kFeetAboveBottom) - lift};
}

void CPaperdollElement::PlaceModel()
{
    if (!model_)
        return;
    const Size screen = Host().ScreenSize();
    // The feet are given in screen coordinates, so the viewport has to cover the whole screen, not
    // just the element.
    view_.SetViewportFront(0, 0, screen.width, screen.height);
    // The feet stand where the screen point meets the plane of the window.
    const Point feet = FeetOnScreen();
    const Vector3 near = view_.UnprojectScreenPoint({static_cast<float>(feet.x), static_cast<float>(feet.y), 0.0F});
    const Vector3 far = view_.UnprojectScreenPoint({static_cast<float>(feet.x), static_cast<float>(feet.y), 1.0F});
    // How far along the line from the near to the far point z becomes 0: with near.z = -10 and
    // far.z = 30 it is 10 / 40 = 0.25. A line that runs level with the plane takes the near point.
    const float along = far.z != near.z ? -near.z / (far.z - near.z) : 0.0F;
    const Vector3 at{near.x + (far.x - near.x) * along, near.y + (far.y - near.y) * along, 0.0F};
    const Vector3 scale = ViewScale();
    // Scaled, then turned, then moved: the figure turns about its own feet rather than about the
    // origin of the view.
    model_->SetMatrix(Matrix4::Scaling(scale) * Matrix4::RotationY(rotation) * Matrix4::Translation(at));
}

// Makes the player's own figure dizzy when it is turned too much, and lets it fall. While it
// returns true, Draw neither starts the idle pose nor follows the mobile, which would cut the fall
// or the dizziness short.
bool CPaperdollElement::CheckSpin()
{
    const CMobile* shown = FindMobile(mobile);
    if (shown == nullptr || !shown->IsPlayer() || !model_)
        return false;
    // The count before it is reduced tells whether the last turn completed a round of 20 steps: at
    // 40 a fall may start, at 43 it may not.
    const int before = turnSteps;
    turnSteps %= kStepsPerFall;
    const int turned = std::abs(turnedDegrees);
    if (turned > kSpinFall) {
        // The tests of currentAction_ keep a fall that has begun from starting again in the next
        // frame.
        if (before % kStepsPerFall == 0 && currentAction_ != 0 && currentAction_ != kFallAction &&
            currentAction_ != kAfterFallAction) {
            if (IsHumanCategory(modelBody_)) {
                currentAction_ = kFallAction;
                model_->PlayAnimationOnce(kFallAction, false, 0.0);
            }
            // The press that turns the figure ends with the fall.
            Host().ReleaseLeftButton();
            // Dated 5000 ms back, past the 2000 ms of kIdleDelay, so the standing pose returns
            // without a wait once the spin is over, unless the pointer is on the figure.
            leftAt = GetTimeMs() - kSpinPause;
            return true;
        }
        if (model_->IsAnimationDone()) {
            // The fall has ended: with the count at 0 the next frame goes on as usual.
            turnedDegrees = 0;
            leftAt = GetTimeMs() - kSpinPause;
        }
        return true;
    }
    if (turned > kSpinSlowdown) {
        // Started once, as the dizzy action runs on by itself. Returning here also skips the decay
        // below.
        if (currentAction_ != kDizzyAction && IsHumanCategory(modelBody_))
            PlayAction(kDizzyAction, true, 0.0);
        leftAt = GetTimeMs() - kSpinPause;
        return true;
    }
    // One degree is forgotten in each frame, in either direction, so slow turns do not add up to a
    // spin.
    if (turnedDegrees > 0)
        --turnedDegrees;
    else if (turnedDegrees < 0)
        ++turnedDegrees;
    return false;
}

void CPaperdollElement::Draw(const std::optional<Rect>& clip)
{
    if (!visible || minimized)
        return;
    // The model is made at the first drawing and not in the constructor, and it is dressed only
    // when that worked.
    if (!tried_ && RebuildModel())
        UpdateEquipment(true);
    if (!model_)
        return CElement::Draw(clip);
    // Comes before the idle step and FollowMobile, since its answer holds both back.
    const bool spinning = CheckSpin();
    // The figure fades in with its window.
    if (model_->opacity != 1.0F) {
        CElement* root = GetRoot();
        GumpProperties* props = root->Is<CInterfaceGump>() ? root->GetGumpProperties() : nullptr;
        if (props != nullptr && props->fadeInTime > 0 && props->fadeStart) {
            // With a fade of 500 ms, 125 ms after the start gives an opacity of 0.25. The test for
            // a time above 0 also guards the division.
            const Ticks elapsed = Since(*props->fadeStart);
            model_->opacity = elapsed >= static_cast<Ticks>(props->fadeInTime)
                                  ? 1.0F
                                  : static_cast<float>(elapsed) / static_cast<float>(props->fadeInTime);
        } else {
            model_->opacity = 1.0F;
        }
    }
    CMobile* shown = FindMobile(mobile);
    // Idle: a while after the pointer left, a person takes up the standing pose again.
    if (!spinning && !pointerInside && leftAt && Since(*leftAt) > kIdleDelay) {
        // Cleared so that the pose is taken up once and FollowMobile may follow the mobile again.
        leftAt.reset();
        if (shown != nullptr && IsHumanCategory(modelBody_))
            PlayAction(StandingAction(*shown, modelBody_), true, kBlend);
    }
    // A mobile that has gone from the world leaves nothing to show.
    if (shown == nullptr)
        return;
    if (!spinning)
        FollowMobile(*shown);
    // Placed anew at each drawing, since the window may have moved, the figure turned or the shoes
    // changed.
    PlaceModel();
    // The element's own picture goes first, then the figure, then the children, so that buttons
    // lie over the figure.
    DrawSelf(clip);
    if (model_->opacity > 0.0F && Interface().display != nullptr) {
        view_.AttachObject(model_.get());
        Interface().display->ShowScene(view_);
    }
    DrawChildren(clip);
}

// Runs at each drawing outside a spin, so it has to leave an action alone that is already playing.
void CPaperdollElement::FollowMobile(const CMobile& shown)
{
    const int asked = GetRequestedAction(shown);
    if (asked == currentAction_)
        return;
    const int standing = StandingAction(shown, modelBody_);
    // While the pointer is on the figure, or has just left it, the figure stands rather than follow the mobile.
    if (pointerInside || leftAt) {
        if (standing != currentAction_)
            PlayAction(standing, false, kBlend);
        return;
    }
    const bool stands = locked || SitsOnChair3D(shown) || RidesMount3D(shown);
    // A body that is not dressed itself also stands, as its own actions do not suit the person
    // shown for it.
    const int wanted = stands || !IsDressedBody(shown.graphic) ? standing : asked;
    // Only a change is played: the same action started again each frame would never get past its first frame.
    if (wanted == currentAction_)
        return;
    if (stands) {
        PlayAction(wanted, true, kBlend);
        return;
    }
    PlayAction(wanted, BodyLoopsAction(shown.graphic, wanted), kBlend);
    // Which cloak model fits depends on the action, so this comes after PlayAction has set
    // currentAction_.
    RefreshCloak();
}

// Dresses the figure again only when the action calls for another cloak variant. The override is
// set first, because UpdateEquipment works on the node that carries it.
void CPaperdollElement::RefreshCloak()
{
    const CMobile* shown = FindMobile(mobile);
    if (!model_ || shown == nullptr || shown->GetEquipment(kLayerCloak) == nullptr)
        return;
    const int variant = GetCloakVariant(*shown, currentAction_);
    if (variant == model_->layer20Override)
        return;
    model_->layer20Override = variant;
    UpdateEquipment(false);
}

// Gives the layer of the worn thing under a point of the element, or -1 for none. Hovering leaves
// the backpack out; clicks and drags ask for it.
int CPaperdollElement::LayerAt(Point local, bool withBackpack)
{
    const CMobile* shown = FindMobile(mobile);
    if (shown == nullptr || !model_)
        return -1;
    // Picking works on the placed model, so the figure is put where it belongs now, even if the
    // window has moved since the last drawing.
    PlaceModel();
    const Point screen = ScreenPosition() + local;
    const CItem* cloak = shown->GetEquipment(kLayerCloak);
    const bool quiver = cloak != nullptr && GetStaticTileData(cloak->graphic).animId == kQuiverAnim;
    for (const int layer : quiver ? kPickOrderWithQuiver : kPickOrder) {
        // Hair and beard are passed over, so a click on them counts for what lies behind.
        if (layer == kLayerHair || layer == kLayerFacialHair || (layer == kLayerBackpack && !withBackpack))
            continue;
        CGrannyModelNode* worn = layerModels_[static_cast<std::size_t>(layer)].get();
        const CItem* item = shown->GetEquipment(layer);
        if (worn == nullptr || item == nullptr || GetStaticTileData(item->graphic).animId >= kNoWornModel)
            continue;
        CGrannyModelNode* hit = nullptr;
        int bone = -1;
        if (worn->Pick(view_, static_cast<float>(screen.x), static_cast<float>(screen.y), hit, bone, false))
            return layer;
    }
    return -1;
}

bool CPaperdollElement::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (IsPress(sender, message, PaperdollId::kTurnLeft) || IsPress(sender, message, PaperdollId::kTurnRight)) {
        // A left turn counts up and a right turn down, so turning back and forth cancels out in
        // turnedDegrees and does not make the figure dizzy.
        const int way = sender->id == PaperdollId::kTurnLeft ? 1 : -1;
        rotation += static_cast<float>(way) * kTurnStep;
        turnedDegrees += way * kTurnDegrees;
        turnSteps += way;
        return true;
    }
    if (IsPress(sender, message, PaperdollId::kResetTurn)) {
        // Just the view is reset: the degrees already counted towards a spin stay.
        rotation = 0.0F;
        return true;
    }
    if (sender != nullptr && sender->id == PaperdollId::kLockAnimation) {
        // The box's lowest value means locked, matching OnChildAdded, which shows 0 for locked and
        // 1 for free. The setting is what figures made later start with; the message still goes on
        // to the base.
        locked = sender->GetValue() == sender->GetMin();
        Render3DSettings::Get().lockPaperdollAnim = locked;
    }
    return CElement::Notify(sender, message, from);
}

void CPaperdollElement::OnChildAdded(CElement* child)
{
    // Nothing that is added is reported further up.
    if (child->id == PaperdollId::kLockAnimation)
        child->SetAll(0, locked ? 0 : 1, 1);
}

void CPaperdollElement::OnMouseEnter()
{
    pointerInside = true;
    // Ends a wait left from an earlier visit, or the idle pose would set in while the pointer is
    // on the figure.
    leftAt.reset();
    const CMobile* shown = FindMobile(mobile);
    if (model_ && IsHumanCategory(modelBody_)) {
        const int action = shown != nullptr ? StandingAction(*shown, modelBody_) : kEnterAction;
        // A figure already in the standing action is halted where it is; otherwise the action is
        // played through once.
        if (action == currentAction_)
            model_->StopAnimation();
        else {
            currentAction_ = action;
            model_->PlayAnimationOnce(action, false, 0.0);
        }
    }
    // Looks at once for an item under the pointer, which may have come in over one and not move
    // again.
    const Point mouse = GetMousePosition() - ScreenPosition();
    OnMouseMove(mouse.x, mouse.y, 0, 0);
}

void CPaperdollElement::OnMouseMove(int px, int py, int /*dx*/, int /*dy*/)
{
    const CItem* item = ItemOnLayer(LayerAt({px, py}, false));
    if (item == nullptr) {
        if (hoveredSerial != 0)
            EndItemPropsHover();
        hoveredSerial = 0;
        return;
    }
    // Only a change of item starts a hover, so moving about on one item does not start it over.
    if (item->GetSerial() != hoveredSerial) {
        hoveredSerial = item->GetSerial();
        BeginItemPropsHover(hoveredSerial);
    }
}

void CPaperdollElement::OnMouseLeave()
{
    // When the pointer leaves with something in hand, the figure is made and dressed from scratch.
    // Its opacity starts at 0, and the next Draw sets it from the window's fade.
    if (Interface().draggedElement != nullptr && model_) {
        ReleaseModels();
        if (RebuildModel())
            UpdateEquipment(false);
    }
    pointerInside = false;
    // Starts the wait of kIdleDelay, during which FollowMobile keeps the figure standing.
    leftAt = GetTimeMs();
    if (ItemProps::Find() != nullptr)
        EndItemPropsHover();
    hoveredSerial = 0;
}

void CPaperdollElement::OnLeftClick(int px, int py)
{
    // Clicks on the figure where it wears nothing are the window's: the mobile is named.
    CItem* item = ItemOnLayer(LayerAt({px, py}, true));
    if (item == nullptr) {
        // The parent counts from its own corner: with the element at x = 20, a click at 5 is
        // passed on as 25.
        if (Parent() != nullptr)
            Parent()->OnLeftClick(px + x, py + y);
        return;
    }
    // The menu is asked for even when a target cursor then takes the item.
    if (IsTargetMode()) {
        OfferContextMenu(item->GetSerial());
        TargetWorldObject(*item);
        return;
    }
    // Its name shows where it was clicked; the single click asks for the menu first.
    SingleClickInWindow(*this, {px, py}, [item] { OnWorldObjectClick(item); });
}

void CPaperdollElement::OnLeftDoubleClick(int px, int py)
{
    // A double click uses what the figure wears whether or not a target cursor is up; the cursor stays up.
    CItem* item = ItemOnLayer(LayerAt({px, py}, true));
    if (item == nullptr)
        return;
    // A dead player may still use an item with graphic 51; for other items the note appears
    // instead.
    if (GetPlayer().IsDead() && item->graphic != 51) {
        ShowOverheadText(GetPlayer(), "I am dead and cannot do that.", kDeadTextHue);
        return;
    }
    UseObject(*item);
}

void CPaperdollElement::OnLeftDrag(int grabX, int grabY, int /*dx*/, int /*dy*/)
{
    if (ObjectActions::Get().pickUpPending)
        return;
    // Goes by the point where the button went down, as the pointer may have left the item by now.
    // The figure must be the player's own unless allowForeignPickUp is set.
    CItem* item = ItemOnLayer(LayerAt({grabX, grabY}, true));
    const bool own = mobile == GetPlayer().GetSerial();
    if (item == nullptr || !(own || allowForeignPickUp) || GetPlayer().IsDead())
        return;
    BeginPickUp(*item, item->amount);
}

bool CPaperdollElement::HitTest(int px, int py, bool force)
{
    if (!visible || !model_)
        return CElement::HitTest(px, py, force);
    // LayerAt also places the model, so the pick on the bare body below works with the current
    // position. A miss on both leaves the answer to the element's own area.
    if (LayerAt({px, py}, true) >= 0)
        return true;
    const Point screen = ScreenPosition() + Point{px, py};
    CGrannyModelNode* hit = nullptr;
    int bone = -1;
    return model_->Pick(view_, static_cast<float>(screen.x), static_cast<float>(screen.y), hit, bone, false) ||
           CElement::HitTest(px, py, force);
}

bool CPaperdollElement::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kReferenceToo || event == ElementEvent::kLeftDoubleClick ||
           event == ElementEvent::kLeftDrag;
}

// The window is built first and subscribed to the mobile's status next. The kept desktop state
// comes last, as it applies to a finished window.
CInterfacePaperdollGump::CInterfacePaperdollGump(Serial shown) : CInterfaceGump(shown), mobile(shown)
{
    description = "Interface Gump : Paperdoll";
    // The world and its player are checked before GetPlayer is called, so without them the window
    // counts as another's.
    const bool own =
        WorldObjects::Find() != nullptr && WorldObjects::Get().player != nullptr && GetPlayer().GetSerial() == shown;
    id = own ? PaperdollId::kOwn : PaperdollId::kOther;
    BuildFromInterfaceDef(this, own ? u"bigpaperdoll" : u"smallpaperdoll", shown, 0);
    if (const auto& subscribe = Interface().registry.subscribeStatus)
        subscribe(shown, this);
    RestoreGumpDesktopState3D(*this);
}

// Swaps the layout in place: the mobile's paperdoll is asked for again, the old children are
// closed, and the new ones are built without moving the window.
void CInterfacePaperdollGump::ReloadLayout(std::u16string_view layout)
{
    // The added top bit marks the request: serial 0x1234 is sent as 0x80001234.
    SendPacket(BuildDoubleClickPacket(mobile | kPaperdollRequest));
    if (const auto& subscribe = Interface().registry.subscribeStatus)
        subscribe(mobile, this);
    ClearBuffer();
    for (CElement* child : Children())
        CloseElement(child);
    BuildFromInterfaceDef(this, layout, mobile, BuildFlag::kKeepX | BuildFlag::kKeepY);
}

void CInterfacePaperdollGump::OnLeftClick(int px, int py)
{
    // The mobile answers a target cursor, or is named over the point of the window that was clicked. Whatever keys
    // are held, a click here names it: following is for clicks on the mobile in the world.
    CMobile* shown = FindMobile(mobile);
    if (shown == nullptr)
        return;
    if (IsTargetMode()) {
        TargetWorldObject(*shown);
        return;
    }
    // The anchor is set just around the request, which is to show the name at this point of the
    // window. Left in place, it could catch a name asked for elsewhere.
    Interface().pendingClickAnchor = ClickAnchor{.serial = 0, .element = this, .point = {px, py}};
    WorldActionUi::Get().RequestObjectName(mobile);
    Interface().pendingClickAnchor.reset();
}

void CInterfacePaperdollGump::OnClosing()
{
    CInterfaceGump::OnClosing();
    // The status subscriptions send the close when this was the last to follow the mobile.
    if (const auto& unsubscribe = Interface().registry.unsubscribeStatus)
        unsubscribe(this);
}

std::optional<DesktopRecord> CInterfacePaperdollGump::SaveToDesktop() const
{
    // Only the player's own paperdoll is saved; the checks before it keep GetPlayer from being
    // called without a player.
    if (mobile == 0 || WorldObjects::Find() == nullptr || !WorldObjects::Get().player ||
        mobile != GetPlayer().GetSerial())
        return std::nullopt;
    DesktopRecord record = DescribePlace3D(DesktopKind::Paperdoll, *this);
    record.serial = mobile;
    return record;
}

CInterfacePaperdollGump* FindPaperdollGump(Serial shown)
{
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<CInterfacePaperdollGump>(); gump != nullptr && !e->IsClosed() && gump->mobile == shown)
            return gump;
    return nullptr;
}

namespace {

// Goes down through the whole tree, since a layout may nest the figure. A closed child is skipped
// with everything below it.
void CollectFigures(const CElement& parent, Serial mobile, std::vector<CPaperdollElement*>& figures)
{
    for (CElement* child : parent.Children()) {
        if (child->IsClosed())
            continue;
        if (auto* figure = child->As<CPaperdollElement>(); figure != nullptr && figure->mobile == mobile)
            figures.push_back(figure);
        CollectFigures(*child, mobile, figures);
    }
}

} // namespace

// Finds the mobile's figures in open paperdoll windows; a figure in another kind of window is not
// reported. The pointers are not owned and last no longer than their elements.
std::vector<CPaperdollElement*> FindPaperdollFigures(Serial mobile)
{
    std::vector<CPaperdollElement*> figures;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* gump = e->As<CInterfacePaperdollGump>(); gump != nullptr && !e->IsClosed())
            CollectFigures(*gump, mobile, figures);
    return figures;
}

void PaperdollKeyword(BuildContext& context, DefScanner& arguments)
{
    const int elementId = arguments.Int();
    // The tokens are read into variables in the order of the layout line: id, x, y, width, height,
    // definition. Read inside the call below they could come in another order, as C++ does not fix
    // the order of a call's arguments.
    const CUnicodeString xs = arguments.Token(), ys = arguments.Token(), ws = arguments.Token(), hs = arguments.Token();
    const CUnicodeString definition = arguments.Token();
    context.Attach(std::make_unique<CPaperdollElement>(elementId, context.serial, context.Expr(xs), context.Expr(ys),
                                                       context.Expr(ws), context.Expr(hs), definition));
}
