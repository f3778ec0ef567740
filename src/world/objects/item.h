// An object that the server knows by a serial.
#pragma once

#include <map>

#include "world/objects/tile_object.h"

class CContainer;
class CCorpse;
class CCourseMap;
class CMobile;
class CMultiPieceList;

// The server's flags byte.
constexpr std::uint8_t kFemaleFlag = 0x02; ///< Of a mobile: a woman.
constexpr std::uint8_t kMovableFlag = 0x20;
constexpr std::uint8_t kWarModeFlag = 0x40;
constexpr std::uint8_t kHiddenFlag = 0x80;

/// Every item belongs to `WorldObjects` from its construction until `Release`; make one with `CreateItem`.
/// Keep a serial or a weak handle across ticks, never a pointer.
class CItem : public CTileObject {
public:
    CItem(Serial serial, GraphicId art, std::int8_t artIncrement);
    void Release() override;

    Serial GetSerial() const { return serial_; }
    void SetSerial(Serial serial);

    /// The container that holds the item or the mobile that wears it; null on the ground.
    CContainer* GetParent() const { return parent_; }
    /// The object that stands in the world with this one somewhere inside, or this one.
    const CItem& GetOutermost() const;
    /// At any depth.
    bool IsInside(const CItem& container) const;
    /// Not the player, and nothing into itself or its own contents.
    bool MayGoInto(const CItem& holder) const;
    /// Meaningful while the item is worn.
    int GetLayer() const { return layer_; }

    /// Releases what the layer held. False, with nothing changed, for a bad layer or a mobile inside this item.
    bool AttachToMobile(CMobile& mobile, int layer);
    void RemoveFromWorld() override;

    virtual void SetFlags(std::uint8_t serverFlags);
    bool IsHidden() const { return (flags & kHiddenFlag) != 0; }

    bool IsDynamic() const override { return true; }
    bool IsWorn() const override { return layer_ >= 0; }
    bool IsMovable() const override;
    bool IsWithinRange(int range, TilePoint tile) const override;
    bool DeleteOnGridPurge() const override { return !multi; }
    /// Where the server believes the object to be: a mobile may still have steps to show.
    virtual TilePos GetDestination() const { return Position(); }

    std::uint8_t flags = 0;
    /// By attribute id; 1 and 2 colour the status bar.
    std::map<std::uint16_t, std::uint8_t> statusAttributes;
    // Of a vendor's ware.
    std::uint32_t price = 0;
    std::string shopName;
    /// The pieces of a house or a boat.
    std::unique_ptr<CMultiPieceList> multi;

protected:
    ~CItem() override;
    /// Ends every tie to other objects and to the interface, while the object is still whole.
    virtual void Dismantle();
    /// The serial under which windows know the object; none once a newer object has taken it over.
    std::optional<Serial> GetWindowSerial() const;

private:
    friend class CContainer;

    void LeaveParent();

    Serial serial_;
    CContainer* parent_ = nullptr;
    int layer_ = -1;
    ObjectLink<CItem> objectLink_{this};
};

// Checked downcasts: null for null and for an object of another class.
CTileObject* AsTileObject(CDrawable* object);
CItem* AsItem(CDrawable* object);
CContainer* AsContainer(CDrawable* object);
CCorpse* AsCorpse(CDrawable* object);
CCourseMap* AsCourseMap(CDrawable* object);
CMobile* AsMobile(CDrawable* object);

/// The animation that shows a worn item; -1 for null.
int GetTileAnimId(const CItem* item);
