// Vendors' price lists and results, and the secure trade.
#include "net/requests/fields.h"
#include "net/requests/window_requests.h"
#include "seam/commerce_ui.h"
#include "seam/object_windows_ui.h"
#include "session/handlers/handlers.h"
#include "settings/filter_lists.h"
#include "world/objects/world_objects.h"

namespace {

// Prices carry no serials: the first entry belongs to the first ware in the container, and so on,
// so the order of the contents must match the server's. With three wares and a count of 2, the
// third is left with price 0 and no name.
void HandleBuyPricesPacket(PacketReader packet)
{
    const Serial serial = packet.U32();
    int count = packet.U8();
    const CContainer* stock = serial != 0 ? FindContainer(serial) : nullptr;
    if (stock == nullptr || !packet.Ok())
        return;

    for (CItem* ware : stock->GetContents()) {
        ware->price = 0;
        ware->shopName.clear();
        if (count-- <= 0)
            continue;
        const std::uint32_t price = packet.U32();
        const std::size_t length = packet.U8();
        const std::string name = packet.FixedText(length);
        // Going on instead of breaking off lets the remaining wares still lose their old prices
        // and names.
        if (!packet.Ok())
            continue;
        // A length of 6 keeps five characters. The `max` turns a length of 0 into an empty name,
        // where a plain subtraction would wrap round to a huge number.
        ware->price = price;
        // The last byte is the terminator, whatever it holds.
        ware->shopName = name.substr(0, std::max<std::size_t>(length, 1) - 1);
    }
    CommerceUi::Get().OnPricesChanged(serial);
}

void HandleSellListPacket(PacketReader packet)
{
    const Serial vendor = packet.U32();
    // The braces read the fields in the order of the packet: 14 bytes, the last two being the
    // name's length, and then the name itself.
    std::vector<ShopSellEntry> entries = ReadCountedRecords(packet, packet.U16(), [](PacketReader& entry) {
        return ShopSellEntry{.serial = entry.U32(),
                             .graphic = entry.U16(),
                             .hue = entry.U16(),
                             .amount = entry.U16(),
                             .price = entry.U16(),
                             .name = entry.FixedText(entry.U16())};
    });
    if (vendor != 0 && !entries.empty() && FindMobile(vendor) != nullptr)
        CommerceUi::Get().OpenSellList(vendor, std::move(entries));
}

// Results other than 0 and 1 leave the shop as it is.
void HandleBuyResultPacket(PacketReader packet)
{
    enum { kClose, kClearCart };
    const Serial vendor = packet.U32();
    const int result = packet.U8();
    if (!packet.Ok() || FindObjectBySerial(vendor) == nullptr)
        return;
    if (result == kClose)
        ObjectWindowsUi::Get().CloseShop(vendor);
    else if (result == kClearCart)
        CommerceUi::Get().ClearShopCart(vendor);
}

// The partner must be a mobile we know. The name is optional, announced by a byte that is not
// zero, and may be shorter than the full field. For an ignored partner the trade is cancelled by
// our own container, and no window opens.
void StartTrade(PacketReader& packet)
{
    Trade trade{.partner = packet.U32(), .ownContainer = packet.U32(), .partnerContainer = packet.U32()};
    if (!packet.Ok() || FindMobile(trade.partner) == nullptr)
        return;
    if (packet.U8() != 0)
        trade.partnerName = packet.FixedText(std::min<std::size_t>(kNameFieldWidth, packet.Remaining()));
    if (IsIgnoredSerial(trade.partner))
        SendPacket(BuildTradeActionPacket(TradeAction::Cancel, trade.ownContainer));
    else
        CommerceUi::Get().OpenTrade(trade);
}

// Both acceptance marks take four bytes each, and any value but zero counts as accepted.
void UpdateTrade(PacketReader& packet)
{
    const Serial container = packet.U32();
    const bool own = packet.U32() != 0;
    const bool partner = packet.U32() != 0;
    if (packet.Ok())
        CommerceUi::Get().ShowTradeAcceptance(container, own, partner);
}

void HandleSecureTradePacket(PacketReader packet)
{
    enum { kStart, kClose, kUpdate };
    switch (packet.U8()) {
    case kStart:
        return StartTrade(packet);
    case kClose:
        // The serial is read before `Ok` is asked, so a packet that is too short closes nothing.
        if (const Serial container = packet.U32(); packet.Ok())
            CommerceUi::Get().CloseTrade(container);
        return;
    case kUpdate:
        return UpdateTrade(packet);
    default:
        return;
    }
}

} // namespace

void RegisterCommerceHandlers(PacketDispatcher& dispatcher)
{
    dispatcher.Register(PacketId::BuyPrices, HandleBuyPricesPacket);
    dispatcher.Register(PacketId::SellList, HandleSellListPacket);
    dispatcher.Register(PacketId::BuyItems, HandleBuyResultPacket);
    dispatcher.Register(PacketId::SecureTrade, HandleSecureTradePacket);
}
