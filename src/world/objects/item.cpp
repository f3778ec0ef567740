/*
 * Keeps an item's ties in step: the object list and serial index that it joins on construction,
 * the container or mobile that holds it, and the windows that show it. `Release` cuts these ties
 * and then deletes the object, so no pointer to it may be used afterwards. A held item has
 * `parent_` set in two cases: as content, with `layer_` at -1, or worn, with `layer_` naming its
 * slot in the mobile's `equipment_`. `LeaveParent` tells the two apart by the layer.
 */
#include "world/objects/item.h"

#include <cstdlib>
#include <utility>

#include "data/tile_data.h"
#include "seam/object_windows_ui.h"
#include "world/objects/course_map.h"
#include "world/objects/multi_pieces.h"
#include "world/objects/world_objects.h"

CItem::CItem(Serial serial, GraphicId art, std::int8_t artIncrement) : CTileObject(art, artIncrement), serial_(serial)
{
    WorldObjects::Get().objects.PushFront(objectLink_);
    WorldObjects::Get().bySerial.Add(serial, *this);
}

CItem::~CItem() = default;

void CItem::Release()
{
    // First of all, so that nothing which is told below can find the object again.
    WorldObjects::Get().bySerial.Remove(serial_, *this);
    objectLink_.Unlink();
    // Called before `delete`, because a virtual call made from the destructor would no longer
    // reach the override of a derived class such as `CMobile`.
    Dismantle();
    delete this;
}

void CItem::Dismantle()
{
    multi.reset();
    RemoveFromWorld();
    if (const auto serial = GetWindowSerial())
        ObjectWindowsUi::Get().OnObjectDestroyed(*serial);
}

std::optional<Serial> CItem::GetWindowSerial() const
{
    // A dying mobile is looked up without its extra bit: 0x80000005 becomes 5. When another object
    // already answers to 5, the windows are that one's and the result is empty. Finding nothing
    // still yields 5, which is the usual case during `Release`, as the object has left the index
    // by then.
    const Serial serial = IsMobile() ? serial_ & ~kDyingSerialBit : serial_;
    const CItem* holder = FindObjectBySerial(serial);
    return holder && holder != this ? std::nullopt : std::optional(serial);
}

void CItem::SetSerial(Serial serial)
{
    SerialIndex& index = WorldObjects::Get().bySerial;
    // The exchange hands the old serial to `Remove` while storing the new one, so the entry is
    // taken out under the key it was added with.
    index.Remove(std::exchange(serial_, serial), *this);
    index.Add(serial, *this);
}

const CItem& CItem::GetOutermost() const
{
    const CItem* outermost = this;
    while (outermost->parent_)
        outermost = outermost->parent_;
    return *outermost;
}

bool CItem::IsInside(const CItem& container) const
{
    // Starts at the parent, so an item is not inside itself; `MayGoInto` has to test that case
    // separately.
    for (const CItem* holder = parent_; holder; holder = holder->parent_) {
        if (holder == &container)
            return true;
    }
    return false;
}

bool CItem::MayGoInto(const CItem& holder) const
{
    return !IsPlayer() && &holder != this && !holder.IsInside(*this);
}

bool CItem::AttachToMobile(CMobile& mobile, int layer)
{
    if (layer < 0 || layer >= kLayerCount || !MayGoInto(mobile))
        return false;
    // Must come before the layer is looked at. An item that already hangs in this very layer
    // clears the slot here; otherwise it would be found as `previous` and released while being
    // attached.
    RemoveFromWorld();
    if (CItem* previous = mobile.equipment_[layer])
        previous->Release();

    // Written after the release above, because the old item sets its slot to null on its way out
    // through `LeaveParent`.
    mobile.equipment_[layer] = this;
    parent_ = &mobile;
    layer_ = layer;
    inWorld_ = true;
    if (layer != kLayerHeld)
        JoinLightSources();
    mobile.ShowEquipmentChange();
    ObjectWindowsUi::Get().OnEquipmentChanged(mobile.GetSerial(), layer);

    // Last, because the end of a death releases the mount.
    if (CMobile* mount = AsMobile(this); mount && layer == kLayerMount)
        mount->StopAnimation();
    return true;
}

void CItem::RemoveFromWorld()
{
    if (!inWorld_)
        return;
    CTileObject::RemoveFromWorld();
    if (parent_)
        LeaveParent();
    ObjectWindowsUi::Get().OnObjectLeftWorld(serial_);
}

void CItem::LeaveParent()
{
    // The link is cut before anyone is told, so listeners already see the item as free; the local
    // reference keeps the holder reachable for the notices.
    CContainer& holder = *std::exchange(parent_, nullptr);
    if (IsWorn()) {
        const int layer = std::exchange(layer_, -1);
        static_cast<CMobile&>(holder).equipment_[layer] = nullptr;
        holder.ShowEquipmentChange();
        ObjectWindowsUi::Get().OnEquipmentChanged(holder.GetSerial(), layer);
        return;
    }
    std::erase(holder.contents_, this);
    if (holder.IsCorpse())
        holder.ShowEquipmentChange();
    ObjectWindowsUi::Get().OnContentRemoved(holder.GetSerial(), *this);
}

void CItem::SetFlags(std::uint8_t serverFlags)
{
    if (std::exchange(flags, serverFlags) != serverFlags)
        NotifyView(ObjectChange::Flags);
}

bool CItem::IsMovable() const
{
    constexpr int kMaxMovableWeight = 90;
    // The flag overrides the weight: an item of weight 90 can be moved without it, one of 91 only
    // with it.
    return (flags & kMovableFlag) != 0 || GetTileData().weight <= kMaxMovableWeight;
}

bool CItem::IsWithinRange(int range, TilePoint tile) const
{
    const TilePoint distance = GetDistanceToPlayer(*this, tile);
    // The larger axis counts, so the range is a square: a distance of (3, 5) needs a range of 5. A
    // house or boat adds its extent and is in range from farther off.
    return std::max(distance.x, distance.y) <= range + (multi ? multi->Extent() : 0);
}

CTileObject* AsTileObject(CDrawable* object)
{
    return object && object->HasTileData() ? static_cast<CTileObject*>(object) : nullptr;
}

CItem* AsItem(CDrawable* object)
{
    return object && object->HasTileData() && object->IsDynamic() ? static_cast<CItem*>(object) : nullptr;
}

CContainer* AsContainer(CDrawable* object)
{
    return object && object->IsContainer() ? static_cast<CContainer*>(object) : nullptr;
}

CCorpse* AsCorpse(CDrawable* object)
{
    CItem* item = AsItem(object);
    return item && item->IsCorpse() ? static_cast<CCorpse*>(item) : nullptr;
}

CCourseMap* AsCourseMap(CDrawable* object)
{
    CItem* item = AsItem(object);
    return item && item->IsCourseMap() ? static_cast<CCourseMap*>(item) : nullptr;
}

CMobile* AsMobile(CDrawable* object)
{
    return object && object->IsMobile() ? static_cast<CMobile*>(object) : nullptr;
}

int GetTileAnimId(const CItem* item)
{
    return item ? item->GetTileData().animId : -1;
}
