/*
 * Assembles a Figure from animation frames: the body first, then what is worn, layer by layer in
 * drawing order. The upright, seated and corpse builders differ in where their frames come from,
 * but share the helpers that settle hues and substitutes. When the body yields no frame, they
 * return the empty figure at once, so clothes never appear without a wearer. For mobiles, the hues
 * forced by the look are chosen once at the start and then override the own hue of the body and of
 * each worn item.
 */
#include "client2d/view/views/mobile_figure.h"

#include "client2d/view/frame/scene_look.h"
#include "data/def_tables.h"
#include "data/equip_conv.h"
#include "data/mob_types.h"
#include "data/tile_data.h"
#include "net/shard_connection.h"
#include "world/animation/anim_group.h"
#include "world/animation/default_action.h"
#include "world/appearance/outfit.h"
#include "world/map/projection.h"
#include "world/objects/corpse.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/mounts.h"
#include "world/objects/telling_hues.h"

namespace {

constexpr int kShadowlessBodies[] = {21, 52, 95, 150, 151, 221};

constexpr HueId kMarkedHue = 8;
constexpr HueId kPagedHue = 53;
constexpr HueId kMarkedAndPagedHue = 368;

/// The hues that replace a mobile's own; 0 where its own are kept.
struct ForcedHues {
    HueId figure = 0;
    HueId mount = 0; ///< Death does not touch a mount.
};

// The rules run from weak to strong: a highlight gives way to the ghost hue of a hidden mobile,
// and a marked or paged mobile returns before either is considered. The player's own mobile is
// never marked, paged or highlighted, but can still turn ghostly.
ForcedHues ChooseForcedHues(const CMobile& mobile, const SceneLook& look, Serial pointedAt)
{
    const Serial serial = mobile.GetSerial();
    HueId hue = 0;
    if (!mobile.IsPlayer()) {
        const ShardConnection* shard = GetGameShardConnection();
        const bool marked = shard && shard->markedObjects.contains(serial);
        if (const bool paged = serial == look.highlights.pagedPlayer; marked || paged) {
            // At least one of the two holds here, so three cases are enough: only marked gives 8,
            // only paged 53, both 368.
            hue = !paged ? kMarkedHue : marked ? kMarkedAndPagedHue : kPagedHue;
            return {hue, hue};
        }
        if (serial == pointedAt || serial == look.highlights.attackTarget || serial == look.combatant)
            hue = GetNotorietyHue(&mobile);
    }
    if (mobile.IsHidden())
        hue = kGhostHue;
    // A visible mobile without a highlight, seen by a dead player, gets {kGhostHue, 0}: the figure
    // turns ghostly and the mount keeps its own hue.
    return {look.playerIsDead || mobile.IsDead() ? kGhostHue : hue, hue};
}

/// A stand-in comes with a hue, for whatever has none of its own.
HueId HueOrSubstitutes(HueId hue, const CDefTable& table, int anim)
{
    return hue == 0 && table.Has(anim) ? static_cast<HueId>(table.Find(anim)->value) : hue;
}

HueId WithPartialBit(HueId hue, const CItem& item)
{
    return hue != kGhostHue && item.GetTileData().Has(TileFlag::PartialHue) ? hue | kPartialHueBit : hue;
}

struct WornLook {
    int anim;
    HueId hue;
};

// Empty when the layer has nothing to show. The substitute is resolved first, because the test for
// human animations and the exchange of trousers both work on the resolved number; the conversion
// for the wearer's body comes last, since it may change that number again.
std::optional<WornLook> GetWornLook(const CMobile& mobile, const Outfit& outfit, int layer, HueId forcedHue)
{
    const CItem* const item = outfit[layer];
    if (!item || IsEquipLayerHidden(layer, outfit))
        return std::nullopt;
    const CDefTable& substitutes = CDefTables::Get().body;
    WornLook worn{substitutes.Resolve(GetTileAnimId(item)),
                  HueOrSubstitutes(item->hue, substitutes, GetTileAnimId(item))};
    if (!IsHumanSetAnim(worn.anim))
        return std::nullopt;
    // These trousers would poke through those boots, so a slimmer pair stands in.
    constexpr int kHighBootsAnim = 476;
    constexpr IdRange kWideTrousersAnims[] = {{487, 489}};
    constexpr WornLook kSlimTrousers{431, 1175}; ///< The hue is for trousers without one of their own.
    // Trousers with animation 488 over boots with animation 476 become animation 431. They keep
    // the item's own hue, or take 1175 if that is 0, even where the substitution table had offered
    // another hue.
    if (layer == kLayerPants && GetTileAnimId(outfit[kLayerShoes]) == kHighBootsAnim &&
        IsInRanges(worn.anim, kWideTrousersAnims))
        worn = {kSlimTrousers.anim, item->hue != 0 ? item->hue : kSlimTrousers.hue};

    const HueId hue = forcedHue != 0 ? forcedHue : worn.hue;
    // With a pose set, the hue goes out without the partial bit, whatever the item's tile data
    // says.
    return WornLook{GetEquipConvAnim(GetLivingBody(mobile.graphic), worn.anim),
                    mobile.pose ? hue : WithPartialBit(hue, *item)};
}

HueId GetBodyHue(const CMobile& mobile, HueId forcedHue)
{
    return forcedHue != 0 ? forcedHue : HueOrSubstitutes(mobile.hue, CDefTables::Get().body, mobile.graphic);
}

std::optional<ActionFrame> GetPlayingAction(const CMobile& mobile)
{
    return mobile.action.running ? std::optional(ActionFrame{mobile.action.action, mobile.action.frame}) : std::nullopt;
}

// The mount copies the rider's action, translated to one that its body has. With no action
// running, the rider's default action is translated instead.
void AddMount(Figure& figure, CMobile& rider, const CItem& item, HueId forcedHue)
{
    constexpr int kLastMountFrame = 4;
    const MountLook mount = GetMountLook(item);
    // Set before the early return, so the rider is raised even if no frame is found for the mount.
    figure.riderRaise = mount.riderRaise;

    std::optional<ActionFrame> playing = GetPlayingAction(rider);
    const auto riderBody = static_cast<BodyId>(CDefTables::Get().body.Resolve(GetLivingBody(rider.graphic)));
    const std::optional<int> action = GetMountAction(
        mount.body, playing ? playing->action : SelectDefaultAction(riderBody, rider, rider.running).action);
    if (!action)
        return;
    // The rider's action may have more frames than the mount's: at rider frame 6 the mount stays
    // at frame 4.
    if (playing)
        playing = {*action, std::min(playing->frame, kLastMountFrame)};
    if (const auto frame = GetAnimationFrame(mount.body, rider, playing))
        figure.mount = {*frame, forcedHue != 0 ? forcedHue : mount.hue};
}

} // namespace

Figure BuildMobileFigure(CMobile& mobile, const SceneLook& look)
{
    Figure figure(GetMobileAnchor(mobile), mobile.direction);
    // Body numbers from kBodyLimit upwards give a figure with an anchor and no frames.
    if (mobile.graphic >= kBodyLimit)
        return figure;
    const int body = GetLivingBody(mobile.graphic);
    const ForcedHues forced = ChooseForcedHues(mobile, look, look.aimedAt);
    const std::optional<ActionFrame> playing = GetPlayingAction(mobile);
    figure.Add(GetAnimationFrame(body, mobile, playing), GetBodyHue(mobile, forced.figure));
    if (figure.IsEmpty())
        return figure;

    // Only the player's own mobile loses its shadows by being hidden or dead. The body's shadow
    // depends on this value too, so it must be set first.
    figure.mountCastsShadow = !(mobile.IsPlayer() && (mobile.IsHidden() || mobile.IsDead()));
    figure.bodyCastsShadow = figure.mountCastsShadow && std::ranges::count(kShadowlessBodies, body) == 0;
    // Comes before the test for human bodies, so other bodies are shown with their mounts as well.
    if (const CItem* mount = mobile.GetEquipment(kLayerMount))
        AddMount(figure, mobile, *mount, forced.mount);
    if (!CMobTypeTable::IsHuman(body))
        return figure;

    const Outfit outfit = GetOutfit(mobile);
    // A dead mobile, or a player in a death shroud, shows the robe layer and nothing else that is
    // worn.
    const bool onlyRobe = mobile.IsDead() || (mobile.IsPlayer() && WearsDeathShroud(outfit));
    for (const int layer : GetLayerDrawOrder(mobile.direction, outfit)) {
        const std::optional<WornLook> worn = GetWornLook(mobile, outfit, layer, forced.figure);
        if (worn && (!onlyRobe || layer == kLayerRobe))
            figure.Add(GetAnimationFrame(worn->anim, mobile, playing), worn->hue);
    }
    return figure;
}

Rect ComputeAnimBounds(CMobile& mobile)
{
    Figure figure = BuildMobileFigure(mobile, {});
    figure.bodyCastsShadow = false;
    return figure.GetBounds();
}

// The direction is the seat's and may differ from the mobile's own. No mount is added, and the
// frames come from the seated group rather than from the running action.
Figure BuildSeatedFigure(const CMobile& mobile, int direction, const SceneLook& look)
{
    Figure figure(GetMobileAnchor(mobile), direction);
    const auto add = [&](int anim, HueId hue) {
        // The darkening bit is cleared from forced hues and own hues alike.
        figure.Add(FetchAnimFrame(SelectSeatedAnimGroup(anim, direction)), hue & ~kDarkeningHueBit);
    };
    // Here the mobile under the mouse counts as pointed at, where the upright figure uses
    // look.aimedAt.
    const HueId forcedHue = ChooseForcedHues(mobile, look, look.highlights.mobileUnderMouse).figure;
    add(mobile.graphic, GetBodyHue(mobile, forcedHue));
    if (figure.IsEmpty())
        return figure;

    const Outfit outfit = GetOutfit(mobile);
    for (const int layer :
         mobile.IsPlayer() ? GetLayerDrawOrder(direction, outfit) : GetSeatedLayerDrawOrder(direction, outfit)) {
        const std::optional<WornLook> worn = GetWornLook(mobile, outfit, layer, forcedHue);
        // A death shroud takes away only the hair here; the other layers stay, unlike in the
        // upright figure.
        if (worn && !(WearsDeathShroud(outfit) && IsHairItem(outfit[layer])))
            add(worn->anim, worn->hue);
    }
    return figure;
}

Figure BuildCorpseFigure(const CCorpse& corpse, const SceneLook& look)
{
    Figure figure(GetFootPoint(corpse.Position()), corpse.direction);
    const CDefTables& tables = CDefTables::Get();
    const int body = corpse.GetBody();
    if (body >= kBodyLimit)
        return figure;
    const auto add = [&](int anim, HueId hue) {
        // A dead player sees the whole corpse in the ghost hue, which overrides the hue handed in
        // for the body or an item.
        figure.Add(FetchAnimFrame(GetDeathAnimGroup(anim, corpse.direction)), look.playerIsDead ? kGhostHue : hue);
    };
    add(body, corpse.IsHidden() ? kGhostHue : HueOrSubstitutes(corpse.hue, tables.corpse, body));
    if (figure.IsEmpty() || !CMobTypeTable::IsHuman(body))
        return figure;

    // Reached only by human bodies; other corpses consist of the body frame alone.
    const Outfit outfit = GetOutfit(corpse);
    for (const int layer : GetLayerDrawOrder(corpse.direction, outfit)) {
        const int own = GetTileAnimId(outfit[layer]);
        const int anim = tables.corpse.Has(own) ? tables.body.Resolve(own) : own;
        if (IsHumanSetAnim(anim))
            add(anim, WithPartialBit(HueOrSubstitutes(outfit[layer]->hue, tables.corpse, own), *outfit[layer]));
    }
    return figure;
}
