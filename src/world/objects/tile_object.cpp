/*
 * Places static art in the world and works out how it looks there. PlaceAt links an object into
 * the world's lists and, unless it is foliage that is bare this season, into the grid;
 * RemoveFromWorld takes it out again, also on destruction. SetGraphic and SetHue derive the
 * display values through the art substitution table and tell the view of a change. Call SetGraphic
 * first, because the substitute hue is looked up by the graphic. GetTileFlags and GetHeight read
 * the record at graphic + increment, whereas substitution goes by the graphic alone.
 */
#include "world/objects/tile_object.h"

#include <utility>

#include "data/cliloc.h"
#include "data/def_tables.h"
#include "data/tile_data.h"
#include "seam/overhead_text_ui.h"
#include "settings/world_view_settings.h"
#include "world/grid/screen_grid.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/season.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kStaticArtBase = 0x4000;

/// These shine whatever their tile data says.
constexpr IdRange kGlowingGraphics[] = {{14612, 14633}, {15874, 15883}};
constexpr IdRange kEvergreenGraphics[] = {{1}, {12578, 12580}, {15935, 16108}};

} // namespace

// The bits above the id survive a hue that is out of range: 0x8BB8 holds id 3000 and becomes
// 0x8001. With id 0 only the top bit is kept, so 0x4000 becomes 0.
HueId NormalizeHue(HueId hue)
{
    constexpr HueId kIdMask = 0x3FFF;
    constexpr HueId kPartialBit = 0x8000;
    constexpr int kHueLimit = 3000;
    const int id = hue & kIdMask;
    if (id == 0)
        return hue & kPartialBit;
    return id < kHueLimit ? hue : static_cast<HueId>((hue & ~kIdMask) | 1);
}

CTileObject::CTileObject(GraphicId art, std::int8_t artIncrement) : increment(artIncrement)
{
    x = y = -1;
    SetGraphic(art);
}

CTileObject::~CTileObject()
{
    // The derived parts are already gone here, so only this class's version can run. An override
    // has to do its own cleanup in its own destructor.
    CTileObject::RemoveFromWorld();
    if (mayHaveOverheadTexts)
        OverheadTextUi::Get().RemoveTexts(*this);
}

void CTileObject::PlaceAt(TilePos position)
{
    WorldObjects& world = WorldObjects::Get();
    SetPosition(position);
    inWorld_ = true;
    // Must come before AddToGrid, which does nothing without this link. Pushing to the front also
    // lets FindTileObjectAt meet the newest object first.
    world.onGround.PushFront(worldLink_);

    const bool isFoliage = TileFlags{GetTileFlags()}.Has(TileFlag::Foliage);
    if (isFoliage)
        world.foliage.PushFront(foliageLink_);
    // Bare foliage stays in the world and on the foliage list, and is only kept out of the grid.
    if (!isFoliage || !IsBareThisSeason())
        AddToGrid();
    RefreshTileLists();
}

// Evergreens such as graphic 12579 are never bare, and the treeCanopies setting keeps the other
// foliage as well.
bool CTileObject::IsBareThisSeason() const
{
    const int season = GetCurrentSeason();
    return (season == kWinter || season == kDesolation) && !WorldViewSettings::Get().treeCanopies &&
           !IsInRanges(graphic, kEvergreenGraphics);
}

void CTileObject::MoveTo(TilePos position)
{
    RemoveFromWorld();
    PlaceAt(position);
}

// Also runs for objects that were never placed, through MoveTo and the destructor, so each step
// has to cope with a link that is not on a list.
void CTileObject::RemoveFromWorld()
{
    RemoveFromGrid();
    LeaveLightSources();
    animatedLink_.Unlink();
    foliageLink_.Unlink();
    worldLink_.Unlink();
    inWorld_ = false;
}

void CTileObject::AddToGrid()
{
    if (worldLink_.IsLinked())
        CDrawable::AddToGrid();
}

void CTileObject::Invalidate()
{
    if (IsPlaced())
        CDrawable::InvalidateView();
}

void CTileObject::RefreshTileLists()
{
    // A mobile's graphic is a body, of which the tile data knows nothing.
    if (IsMobile())
        return;
    // Leaving first lets this run again for an object that is already listed, and drops it if the
    // flag is gone.
    animatedLink_.Unlink();
    if (GetStaticTileData(graphic).Has(TileFlag::Animated))
        WorldObjects::Get().animatedTiles.PushFront(animatedLink_);
    LeaveLightSources();
    JoinLightSources();
}

void CTileObject::JoinLightSources()
{
    if (TileFlags{GetTileFlags()}.Has(TileFlag::LightSource) || IsInRanges(graphic, kGlowingGraphics))
        WorldObjects::Get().lightSources.PushFront(lightLink_);
}

void CTileObject::LeaveLightSources()
{
    if (IsLightSource())
        lightLink_.Unlink();
}

void CTileObject::NotifyView(ObjectChange change)
{
    if (ObjectView* view = FindView())
        view->OnChanged(change);
}

void CTileObject::SetGraphic(GraphicId art)
{
    const GraphicId old = std::exchange(graphic, art & kGraphicMask);
    // The table numbers statics from 0x4000: graphic 0x0E21 is looked up as 0x4E21, and the mask
    // takes that offset off the result.
    displayGraphic = CDefTables::Get().art.Resolve(kStaticArtBase + graphic) & kGraphicMask;
    if (graphic != old)
        NotifyView(ObjectChange::Graphic);
}

void CTileObject::SetHue(HueId serverHue)
{
    const HueId old = displayHue;
    hue = NormalizeHue(serverHue);
    // A substitute's hue applies only if the server gave none. A hue of 0x8000, the partial bit
    // alone, is not 0 and keeps out the substitute.
    const DefEntry* substitute = hue == 0 ? CDefTables::Get().art.Find(kStaticArtBase + graphic) : nullptr;
    displayHue = substitute ? static_cast<HueId>(substitute->value) : hue;
    if (displayHue != old)
        NotifyView(ObjectChange::Hue);
}

const StaticTileData& CTileObject::GetTileData() const
{
    return GetStaticTileData(graphic + increment);
}

std::uint32_t CTileObject::GetTileFlags() const
{
    return GetTileData().flags;
}

int CTileObject::GetHeight() const
{
    return GetTileData().height;
}

int CTileObject::GetStandZ() const
{
    // At z 10 with height 5, stairs give 12, since the half is rounded down, and anything else
    // gives 15.
    return z + (TileFlags{GetTileFlags()}.Has(TileFlag::Stairs) ? GetHeight() / 2 : GetHeight());
}

int CTileObject::ComputeDepthKey() const
{
    // At z 10 a flat background tile gets 9, a flat tile without that flag 10, and one with height
    // 11. A background tile with height is back at 10.
    return z - (GetTileData().Has(TileFlag::Background) ? 1 : 0) + (GetHeight() > 0 ? 1 : 0);
}

CellOrder CTileObject::GetCellOrder() const
{
    // Multi pieces at most 1 high, such as floors, go ahead of others with an equal key, so that
    // an item lying on them comes after.
    return multiComponent_ && GetHeight() <= 1 ? CellOrder::BeforeEqualKeys : CellOrder::AfterEqualKeys;
}

std::optional<GraphicId> CTileObject::GetArtGraphic() const
{
    int art = displayGraphic + increment;
    // An amount of 1 shows the first art, 2 to 5 the next and 6 or more the third. The increment
    // is left out here.
    if (HasAmountGraphic())
        art = displayGraphic + (amount > 5 ? 2 : amount > 1 ? 1 : 0);
    // A sum can leave the range of statics: graphic 0 with increment -1 has no art.
    if (art < 0 || art > kGraphicMask)
        return std::nullopt;
    return static_cast<GraphicId>(art);
}

bool CTileObject::IsStackOfSeveral() const
{
    return amount > 1 && TileFlags{GetTileFlags()}.Has(TileFlag::Stackable);
}

bool CTileObject::IsDrawnDoubled() const
{
    return IsStackOfSeveral() && !HasAmountGraphic();
}

bool CTileObject::HasAmountGraphic() const
{
    return HasAmountGraphicId(graphic);
}

bool CTileObject::IsFlesh() const
{
    return IsFleshGraphicId(graphic + increment);
}

bool CTileObject::IsBlood() const
{
    return IsBloodGraphicId(graphic + increment);
}

bool CTileObject::IsOmittableBlood() const
{
    return IsOmittableBloodGraphicId(graphic + increment);
}

std::string CTileObject::GetPluralName() const
{
    return GetTileDataName(graphic + increment, IsStackOfSeveral());
}

std::u16string CTileObject::GetLocalizedName() const
{
    std::u16string name = GetClilocString(kFirstItemName + graphic);
    if (IsStackOfSeveral() && !IsSpellbookInsertGraphic(graphic))
        name += UniStrFromAscii(Format(" : %d", amount));
    return name;
}

std::unique_ptr<CTileObject> AllocStaticObject(GraphicId graphic)
{
    // The season comes first, so amount and hue are those of the graphic that replaces the
    // original.
    auto object = std::make_unique<CTileObject>(RemapStaticGraphicForSeason(graphic));
    object->amount = static_cast<std::uint16_t>(object->GetTileData().staticAmount);
    object->SetHue(object->GetTileData().hue);
    return object;
}

void AddMultiComponent(CTileObject& object)
{
    WorldObjects::Get().multiComponents.PushFront(object.multiLink_);
}

void RemoveMultiComponent(CTileObject& object)
{
    object.multiLink_.Unlink();
}

void RefreshObjectsByGraphic(GraphicId id)
{
    for (CDrawable* object : ListGridObjects()) {
        const CTileObject* tile = AsTileObject(object);
        // The two tests differ for a pile drawn with its third art, or for a substituted graphic.
        // Either match counts.
        if (tile != nullptr && !tile->IsMobile() &&
            (tile->graphic + tile->increment == id || tile->GetArtGraphic() == id))
            object->RefreshInGrid();
    }
}
