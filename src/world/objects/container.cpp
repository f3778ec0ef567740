/*
 * Keeps a container's contents in display order and tells the windows and the view about
 * additions. AddContent moves an item in at the place that SortsBefore gives it, while Dismantle
 * releases whatever is left inside.
 */
#include "world/objects/container.h"

#include "seam/object_windows_ui.h"
#include "world/objects/spellbook_graphics.h"

bool CContainer::AddContent(CItem& item, TilePos position)
{
    if (!item.MayGoInto(*this))
        return false;
    // The item leaves its old place before the search below, so that contents_ is settled when the
    // insertion point is taken. The position must be set first too, as SortsBefore compares it.
    item.RemoveFromWorld();
    item.SetPosition(position);
    item.parent_ = this;
    item.inWorld_ = true;
    contents_.insert(std::ranges::find_if(contents_, [&](const CItem* content) { return SortsBefore(item, *content); }),
                     &item);

    ObjectWindowsUi::Get().OnContentAdded(GetSerial(), item);
    if (IsCorpse())
        ShowEquipmentChange();
    return true;
}

// The new item goes before the first content for which this is true. Plain containers always
// answer true, which puts it in front. In a book with amounts 3 and 7, a 5 lands between them; an
// equal amount goes before the old one.
bool CContainer::SortsBefore(const CItem& added, const CItem& content) const
{
    if (graphic == kVendorStockGraphic)
        return added.x <= content.x;
    if (graphic == kGameBoardGraphic)
        return added.y >= content.y;
    return !IsBookContainer() || added.amount <= content.amount;
}

void CContainer::DeleteContents()
{
    // Starts from the front each time because Release takes the item out of contents_; an iterator
    // would not survive that.
    while (!contents_.empty())
        contents_.front()->Release();
}

bool CContainer::IsBookContainer() const
{
    return GetSpellbookType(graphic) == SpellbookType::Arcane;
}

void CContainer::ShowEquipmentChange()
{
    NotifyView(ObjectChange::Equipment);
    RefreshInGrid();
}

void CContainer::Dismantle()
{
    CItem::Dismantle();
    DeleteContents();
}
