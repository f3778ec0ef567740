/*
 * Keeps a list of wares beside a cart of chosen amounts, for one vendor. A purchase reads the
 * wares from the vendor's shop containers, and a sale from the entries given at construction.
 * Choose is the one way an amount enters the cart, and it consults the wares, so Refresh rebuilds
 * them first and then chooses everything again. Accept refreshes before it sends.
 */
#include "world/items/shop_order.h"

#include <limits>

#include "data/cliloc.h"
#include "data/strings.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/world_objects.h"
#include "world/properties/property_lists.h"
#include "world/properties/property_text.h"

namespace {

constexpr std::uint8_t kPurchaseFlag = 2;

const CContainer* FindShopContainer(Serial vendor, int layer)
{
    const CMobile* mobile = FindMobile(vendor);
    return mobile != nullptr ? AsContainer(mobile->GetEquipment(layer)) : nullptr;
}

CUnicodeString GetWareName(Serial serial, GraphicId graphic, const std::string& description)
{
    if (GetPropertyCount(serial) > 0)
        if (CUnicodeString name = WithoutMarkup(BuildPropertyTooltip(serial, false, false)); !name.empty())
            return name;
    if (description.empty())
        return UniStrFromAscii(GetTileDataName(graphic, false));
    const CUnicodeString text = UniStrFromAscii(description);
    const int message = UniStrToInt(text);
    // A description may be a message number. It counts as one only if it prints back unchanged:
    // "1020" is looked up, while "020" and "5 apples" stay text.
    return message > 0 && IntToUniStr(message) == text ? WithoutMarkup(GetClilocString(message)) : text;
}

GraphicId GetWareGraphic(GraphicId graphic)
{
    const GraphicId figurine = GetFigurineArtForBody(graphic);
    return figurine != 0 ? figurine : graphic;
}

} // namespace

int GetCartAmount(const ShopCart& cart, Serial serial)
{
    const auto found = std::ranges::find(cart, serial, &CartItem::serial);
    return found != cart.end() ? found->amount : 0;
}

void SetCartAmount(ShopCart& cart, const CartItem& item)
{
    const auto found = std::ranges::find(cart, item.serial, &CartItem::serial);
    if (found == cart.end()) {
        // The limit applies to new entries, so an amount already in a full cart can still change.
        if (item.amount != 0 && cart.size() < kMaxCartItems)
            cart.push_back(item);
    } else if (item.amount != 0) {
        *found = item;
    } else {
        *found = cart.back();
        cart.pop_back();
    }
}

ShopOrder::ShopOrder(Serial vendor) : vendor_(vendor), isSale_(false)
{
    Refresh();
}

ShopOrder::ShopOrder(Serial vendor, std::vector<ShopSellEntry> entries)
    : vendor_(vendor), isSale_(true), entries_(std::move(entries))
{
    Refresh();
}

bool ShopOrder::HasShop(Serial vendor)
{
    return FindShopContainer(vendor, kLayerShopStock) != nullptr;
}

void ShopOrder::ListStock(int layer, int mostOfOne)
{
    const CContainer* stock = FindShopContainer(vendor_, layer);
    if (stock == nullptr)
        return;
    for (const CItem* item : stock->GetContents()) {
        const Serial serial = item->GetSerial();
        wares_.push_back({serial, GetWareGraphic(item->graphic), item->hue, std::min<int>(item->amount, mostOfOne),
                          item->price, GetWareName(serial, item->graphic, item->shopName),
                          static_cast<std::uint8_t>(layer)});
    }
}

void ShopOrder::Refresh()
{
    wares_.clear();
    if (isSale_) {
        for (const ShopSellEntry& entry : entries_)
            wares_.push_back({entry.serial, GetWareGraphic(entry.graphic), entry.hue, entry.amount, entry.price,
                              GetWareName(entry.serial, entry.graphic, entry.name)});
    } else {
        ListStock(kLayerShopStock, std::numeric_limits<int>::max());
        // Items in this layer are offered one at a time, whatever amount they hold.
        ListStock(kLayerShopSingles, 1);
    }
    // The loop runs over a copy, because Choose edits cart_ and may remove entries meanwhile. A
    // choice of 7 with 5 still offered becomes 5; a ware that has gone leaves the cart.
    for (const CartItem& item : ShopCart(cart_))
        Choose(item.serial, item.amount);
}

const Ware* ShopOrder::FindWare(Serial serial) const
{
    // The pointer leads into wares_, so it holds until the next Refresh.
    const auto found = std::ranges::find(wares_, serial, &Ware::serial);
    return found != wares_.end() ? &*found : nullptr;
}

void ShopOrder::Choose(Serial serial, int amount)
{
    if (const Ware* ware = FindWare(serial))
        SetCartAmount(cart_, {serial, static_cast<std::uint16_t>(std::clamp(amount, 0, ware->offered)), ware->layer});
    else
        SetCartAmount(cart_, {serial, 0});
}

std::uint64_t ShopOrder::GetTotal() const
{
    std::uint64_t total = 0;
    // Every serial in the cart has a ware, since Choose drops those without one, so FindWare does
    // not return null here.
    for (const CartItem& item : cart_)
        total += std::uint64_t{FindWare(item.serial)->price} * item.amount;
    return total;
}

void ShopOrder::Accept()
{
    Refresh();
    SendPacket(isSale_ ? BuildSellItemsPacket(vendor_, cart_) : BuildBuyItemsPacket(vendor_, kPurchaseFlag, cart_));
}
