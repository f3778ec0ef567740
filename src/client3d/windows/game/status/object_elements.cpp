/*
 * Turns two keywords of the definition language into elements that look their object up by serial
 * whenever they need it, so no item pointer is held between calls. The parse functions read their
 * tokens in a fixed order, construct the element and give it its look before it joins the window.
 * The equipment picture is painted into a child element and repainted from Draw once the item's
 * graphic or hue differs from what was last painted. Mouse input goes on to the world's object
 * actions, the properties hover or, for the minimized container, the parent.
 */
#include "client3d/windows/game/status/object_elements.h"

#include "client3d/ui/decorations.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "data/hues.h"
#include "data/tile_data.h"
#include "pixels/art.h"
#include "settings/world_view_settings.h"
#include "world/object_actions.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/layer.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/world_actions.h"

namespace {

// The side of the square that the art is centred in; larger art is clipped to it.
constexpr int kPictureSide = 128;
constexpr HueId kLastCountedHue = 60000;

constexpr int kOwnBackpackId = 140729;
constexpr int kLookBuildFlags = BuildFlag::kKeepX | BuildFlag::kKeepY | BuildFlag::kNoAttach;

/// The element takes its look from the named definition, with the serial, before it joins the window.
void BuildAndAttach(BuildContext& c, std::unique_ptr<CElement> element, const CUnicodeString& look, Serial serial)
{
    // Without a look the element keeps just what its constructor set.
    if (!look.empty())
        BuildFromInterfaceDef(element.get(), look, serial, kLookBuildFlags);
    // Ownership moves to the window here, so the element must be complete by now.
    c.Attach(std::move(element));
}

// Reads id, x, y, layer and look in that order. The tokens go into locals first, because C++ does
// not fix the order in which the arguments of one call are evaluated.
void EquipmentAccessor(BuildContext& c, DefScanner& a)
{
    a.Int(); // The id is not kept.
    const CUnicodeString xs = a.Token(), ys = a.Token();
    const int layer = a.Int();
    const CUnicodeString look = a.Token();
    BuildAndAttach(c, std::make_unique<CEquipmentAccessor>(c.Expr(xs), c.Expr(ys), layer, c.serial), look, c.serial);
}

/// The window's own serial, but for the backpack's id: the backpack of the window's mobile, when it is a container.
Serial MinimizedContainerSerial(int elementId, Serial built)
{
    if (elementId != kOwnBackpackId)
        return built;
    // A mobile that is not found, an empty layer and an item that is no container all end in
    // serial 0.
    const CMobile* mobile = FindMobile(built);
    const CItem* backpack = mobile != nullptr ? mobile->GetEquipment(kLayerBackpack) : nullptr;
    return backpack != nullptr && backpack->IsContainer() ? backpack->GetSerial() : 0;
}

// Reads id, x, y and look. The resolved serial, not the window's, goes to both the element and its
// look.
void MinimizedContainer(BuildContext& c, DefScanner& a)
{
    const int elementId = a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token();
    const CUnicodeString look = a.Token();
    const Serial serial = MinimizedContainerSerial(elementId, c.serial);
    BuildAndAttach(c, std::make_unique<CMinimizedContainerElement>(elementId, c.Expr(xs), c.Expr(ys), serial), look,
                   serial);
}

/// The first row that shows anything and the number of rows down to the last one; the art's height when it is empty.
std::pair<int, int> ContentRows(const ArtImage& art)
{
    // -1 means that no row has shown anything yet. With rows 10 to 40 showing, the result is {10,
    // 31}.
    int first = -1;
    int last = -1;
    for (int row = 0; row < art.GetSize().height; ++row) {
        bool shown = false;
        // One run settles that the row shows something, so the callback asks for no more.
        art.ForEachRun(row, [&shown](int /*column*/, auto /*run*/) {
            shown = true;
            return false;
        });
        if (shown) {
            first = first < 0 ? row : first;
            last = row;
        }
    }
    return first < 0 ? std::pair{0, art.GetSize().height} : std::pair{first, last - first + 1};
}

} // namespace

PixelOp ItemHueOp(HueId hue, bool partial)
{
    // Hue 0 means undyed; leaving here also keeps the index below from becoming -1.
    if (hue == 0)
        return CopyPixelRowTransparent();
    // Numbers past the counted hues draw in the second; the table's own lookup is checked for the rest.
    const int index = hue <= kLastCountedHue ? hue - 1 : 1;
    // Hue 1 gives index 0, hue 60000 gives 59999, and 60001 gives 1.
    return partial ? PartialHuePixelRowTransparent(index) : HuePixelRowTransparent(index);
}

PixelOp WornItemOp(GraphicId graphic, HueId hue)
{
    const WorldViewSettings& look = WorldViewSettings::Get();
    // Censoring comes before dyeing, so the item's own hue is ignored for blood.
    if (look.censorBlood && IsBloodGraphicId(graphic))
        return CensorBloodPixelRow(static_cast<Pixel>(look.censoredBloodColor));
    return ItemHueOp(hue, GetStaticTileData(graphic).Has(TileFlag::PartialHue));
}

// The serial kept is the mobile's, not the item's, which is why GetObject is overridden. The
// picture child is made by the first Refresh.
CEquipmentAccessor::CEquipmentAccessor(int atX, int atY, int wornLayer, Serial mobile)
    : CInterfaceObjectGump(mobile), layer(wornLayer)
{
    description = "element : equipment accessor";
    x = atX;
    y = atY;
    width = kPictureSide;
    height = kPictureSide;
}

CItem* CEquipmentAccessor::GetObject() const
{
    const CMobile* mobile = FindMobile(serial);
    return mobile != nullptr ? mobile->GetEquipment(layer) : nullptr;
}

void CEquipmentAccessor::Refresh()
{
    if (picture.Get() == nullptr) {
        picture = Adopt(std::make_unique<CDecorationBlank>((width - kPictureSide) / 2, (height - kPictureSide) / 2,
                                                           kPictureSide, kPictureSide));
    }
    CElement* shown = picture.Get();
    // Cleared first, so that an emptied layer shows nothing and the last item does not remain
    // under the new one.
    shown->Pixels().Fill(Rect::At({}, shown->Buffer().GetSize()), 0);
    const CItem* item = GetObject();
    // Recorded as 0 for an empty layer too; otherwise Draw would find a difference each time and
    // repaint.
    shownGraphic = item != nullptr ? item->graphic : 0;
    shownHue = item != nullptr ? item->hue : 0;
    if (item != nullptr) {
        const ArtImage art = GetArtImage(item->graphic);
        const Size size = art.GetSize();
        const auto [firstRow, rows] = ContentRows(art);
        // Height is centred by the visible rows alone. Art 44 wide whose 30 visible rows start at
        // row 10 goes to x = 42 and y = 49 - 10 = 39, so its first visible row lands on 49.
        const Point at{(kPictureSide - size.width) / 2, (kPictureSide - rows) / 2 - firstRow};
        const PixelOp op = WornItemOp(item->graphic, item->hue);
        const Surface target = shown->Pixels();
        art.ForEachVisibleRun(at, target.Clip(), [&](Point run, PixelRun pixels) { op(target.Address(run), pixels); });
    }
    shown->drawn = false;
    shown->Invalidate();
}

// Compares the worn item with what was last painted, so a change of equipment shows at the next
// draw without a notice.
void CEquipmentAccessor::Draw(const std::optional<Rect>& clip)
{
    const CItem* item = GetObject();
    const GraphicId graphic = item != nullptr ? item->graphic : 0;
    const HueId hue = item != nullptr ? item->hue : 0;
    if (picture.Get() == nullptr || graphic != shownGraphic || hue != shownHue)
        Refresh();
    CInterfaceObjectGump::Draw(clip);
}

void CEquipmentAccessor::OnLeftClick(int /*px*/, int /*py*/)
{
    // The item's serial is passed, since the element's own serial names the mobile.
    if (const CItem* item = GetObject())
        ItemPropsClick(item->GetSerial(), true);
}

void CEquipmentAccessor::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    if (CItem* item = GetObject())
        OnWorldObjectDoubleClick(item);
}

// Goes straight to the drag, without the base class's Shift and Alt handling of stacks.
void CEquipmentAccessor::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/)
{
    if (CItem* item = GetObject())
        BeginDragObject(item);
}

void CEquipmentAccessor::OnMouseEnter()
{
    if (const CItem* item = GetObject())
        BeginPropsHover(item->GetSerial(), true);
}

void CEquipmentAccessor::OnMouseLeave()
{
    EndPropsHover();
}

CMinimizedContainerElement::CMinimizedContainerElement(int elementId, int atX, int atY, Serial container)
    : CInterfaceObjectGump(container)
{
    description = "element : minimized container";
    id = elementId;
    x = atX;
    y = atY;
}

// While a target is being chosen, the click answers the cursor and does nothing else.
void CMinimizedContainerElement::OnLeftClick(int /*px*/, int /*py*/)
{
    CItem* object = GetObject();
    if (object == nullptr)
        return;
    if (IsTargetMode()) {
        TargetWorldObject(*object);
        return;
    }
    ItemPropsClick(serial, false);
}

void CMinimizedContainerElement::OnLeftDoubleClick(int px, int py)
{
    // Asked first, so a refusal also keeps the double click from reaching a minimized parent.
    if (RefuseGhost())
        return;
    if (CElement* parent = Parent(); parent != nullptr && parent->Is<CMinimizedGump>()) {
        // Adding the element's position turns its coordinates into the parent's: a click at 5 in
        // an element at 10 is 15 there.
        parent->OnLeftDoubleClick(px + x, py + y);
        return;
    }
    if (CItem* object = GetObject())
        OnWorldObjectDoubleClick(object);
}

// The parent gets the drag in its own coordinates; the container is not lifted from here.
void CMinimizedContainerElement::OnLeftDrag(int grabX, int grabY, int dx, int dy)
{
    if (CElement* parent = Parent())
        parent->OnLeftDrag(grabX + x, grabY + y, dx, dy);
}

// The hover begins for an object that lies in nothing, or whose outermost holder is the player.
void CMinimizedContainerElement::OnMouseEnter()
{
    const CItem* object = GetObject();
    if (object == nullptr)
        return;
    // Inside somebody else's things the properties stay where they are.
    if (object->GetParent() != nullptr && &object->GetOutermost() != &GetPlayer())
        return;
    BeginPropsHover(serial, false);
}

void CMinimizedContainerElement::OnMouseLeave()
{
    EndPropsHover();
}

void RegisterObjectElements(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"equipmentaccessor", EquipmentAccessor);
    registry.AddKeyword(u"minimizedcontainer", MinimizedContainer);
}
