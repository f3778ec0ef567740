// An item that holds other items.
#pragma once

#include <vector>

#include "world/objects/item.h"

constexpr GraphicId kVendorStockGraphic = 11000;
constexpr GraphicId kGameBoardGraphic = 4006;

class CContainer : public CItem {
public:
    using CItem::CItem;

    /// Takes the item from wherever it is. x and y are pixels of the container's window.
    /// False, with nothing changed, when the item is this container or holds it.
    bool AddContent(CItem& item, TilePos position);
    void DeleteContents();

    /// Newest first; but a vendor's stock is ordered by x, a game board by descending y and a book by amount.
    const std::vector<CItem*>& GetContents() const { return contents_; }
    int CountContents() const { return static_cast<int>(contents_.size()); }

    bool IsContainer() const override { return true; }
    bool IsBookContainer() const override;

protected:
    void Dismantle() override;
    /// For a mobile or a corpse, whose picture includes what it wears.
    void ShowEquipmentChange();

private:
    friend class CItem;

    bool SortsBefore(const CItem& added, const CItem& content) const;

    std::vector<CItem*> contents_;
};
