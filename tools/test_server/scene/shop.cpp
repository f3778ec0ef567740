// The shopkeeper, who sells provisions and arms, and buys them back at half the price.
#include "sample_data/catalog.h"
#include "test_server/scene/containers.h"
#include "test_server/scene/features.h"
#include "test_server/scene/object_packets.h"
#include "test_server/scene/vitals.h"
#include "world/objects/layer.h"

namespace {

constexpr GumpArtId kShopWindow = 48;

struct Article {
    const char* name;
    GraphicId graphic;
    int price;
    std::uint16_t stock;
    HueId hue = 0;
};

constexpr Article kArticles[] = {
    {"apples", SampleArt::kApple, 4, 40},
    {"bread", SampleArt::kBread, 6, 20},
    {"cheese", SampleArt::kCheese, 10, 12},
    {"bandages", SampleArt::kBandage, 2, 100},
    {"red potions", SampleArt::kRedPotion, 30, 8},
    {"blue potions", SampleArt::kBluePotion, 36, 8},
    {"a robe", SampleArt::kRobe, 80, 1, SampleHue::kViolet},
    {"a staff", SampleArt::kStaff, 60, 1},
    {"a sword", SampleArt::kSword, 240, 1},
};

// Goods are known by their graphic alone, whatever their name or hue, so no two articles may share
// one. Null means that the shop does not trade in the item.
const Article* FindArticle(const SceneObject& item)
{
    const auto* found = std::ranges::find(kArticles, item.graphic, &Article::graphic);
    return found != std::end(kArticles) ? found : nullptr;
}

// The stock is a container that the keeper wears, and the wares are ordinary scene objects inside
// it. ShowWares and ShowWanted open a deal; OnPurchase and OnSale settle it when the client
// replies.
class Shop {
public:
    Shop(Scene& scene, SceneObject& keeper)
        : scene_(scene), keeper_(keeper),
          stock_(scene.Wear(keeper, kLayerShopStock, {.name = "stock", .graphic = SampleArt::kShopStock}))
    {
        int order = 0;
        for (const Article& article : kArticles)
            scene.AddItem({.name = article.name,
                           .graphic = article.graphic,
                           .position = {++order, 1},
                           .hue = article.hue,
                           .amount = article.stock,
                           .parent = stock_.serial});
    }

    void ShowWares()
    {
        // The price list names no serials, so a price belongs to a ware only by its place. Both
        // packets are therefore built from this one list.
        const std::vector<SceneObject*> wares = scene_.ContentsOf(stock_.serial);
        ByteWriter prices = BeginPacket(PacketId::BuyPrices).U32(stock_.serial).U8(wares.size());
        // The article is used without a null test, which holds as long as the stock is filled from
        // kArticles alone.
        for (const SceneObject* ware : wares)
            prices.U32(FindArticle(*ware)->price).U8(ware->name.size() + 1).Text(ware->name);
        // Contents and prices go ahead of the window, so that the client has them when it opens.
        scene_.Send(BuildContainerContents(wares));
        scene_.Send(prices);
        scene_.Send(BeginPacket(PacketId::OpenContainer).U32(keeper_.serial).U16(kShopWindow));
        SendStatus(scene_, scene_.Player());
    }

    void ShowWanted()
    {
        std::vector<SceneObject*> wanted = scene_.ContentsOf(GetBackpack(scene_).serial);
        // What is left has an article for certain, which the price lookup below relies on. Only
        // things lying directly in the backpack are offered.
        std::erase_if(wanted, [](const SceneObject* item) { return FindArticle(*item) == nullptr; });
        if (wanted.empty())
            return scene_.Say(keeper_, "You have nothing that I want.");
        ByteWriter list = BeginPacket(PacketId::SellList).U32(keeper_.serial).U16(wanted.size());
        for (const SceneObject* item : wanted) {
            list.U32(item->serial).U16(item->graphic).U16(item->hue).U16(item->amount);
            // Prices in the table are even, so these halves add up to what OnSale pays. With an
            // odd price of 5, two pieces would be listed at 2 each but bring 10 / 2 = 5.
            list.U16(FindArticle(*item)->price / 2).U16(item->name.size() + 1).Text(item->name);
        }
        scene_.Send(list);
    }

    void OnPurchase(PacketReader packet)
    {
        packet.Skip(sizeof(Serial) + 1);
        Order order;
        // Each line is led by a byte other than 0, and a 0 ends the list.
        while (packet.U8() != 0)
            ReadLine(packet, stock_, order);
        // The whole order is weighed before anything changes hands, so a refusal leaves gold and
        // stock as they were. Three apples and one bread come to 3 * 4 + 6 = 18.
        if (order.total > CountGold(scene_))
            return Finish("You cannot afford that.");
        Pay(order.total);
        for (const auto& [ware, amount] : order.lines) {
            Give(scene_, {.name = ware->name, .graphic = ware->graphic, .hue = ware->hue, .amount = amount});
            TakeFromStack(scene_, *ware, amount);
        }
        Finish(Format("That makes %d gold. Thank you!", order.total));
    }

    void OnSale(PacketReader packet)
    {
        packet.Skip(sizeof(Serial));
        Order order;
        // Ok ends the loop when the packet holds fewer lines than its count claims.
        for (int count = packet.U16(); count > 0 && packet.Ok(); --count)
            ReadLine(packet, GetBackpack(scene_), order);
        for (const auto& [item, amount] : order.lines)
            TakeFromStack(scene_, *item, amount);
        // The order is summed at full price and halved once: three cheeses make 30 and bring 15
        // gold.
        const auto gold = static_cast<std::uint16_t>(order.total / 2);
        // An order with no valid line earns nothing, and must not put an empty pile of gold in the
        // backpack.
        if (gold != 0)
            Give(scene_, {.name = "gold", .graphic = SampleArt::kGold, .amount = gold});
        Finish(Format("Here is your %d gold.", gold));
    }

private:
    struct Order {
        std::vector<std::pair<SceneObject*, std::uint16_t>> lines;
        int total = 0;
    };

    // Adds one line to the order if the item lies directly in the source, is an article and covers
    // the amount. A line that fails is dropped without a word, and the rest still count.
    void ReadLine(PacketReader& packet, const SceneObject& source, Order& order)
    {
        // Serial and amount are both read before any test, so that a dropped line still leaves the
        // reader at the start of the next.
        SceneObject* item = scene_.Find(packet.U32());
        const std::uint16_t amount = packet.U16();
        if (!item || item->parent != source.serial || !FindArticle(*item) || amount == 0 || amount > item->amount)
            return;
        order.lines.emplace_back(item, amount);
        order.total += FindArticle(*item)->price * amount;
    }

    // Takes the sum from one pile after another; the caller has checked that there is enough. For
    // 80 owed and piles of 50 and 60, the first gives 50 and the second 30.
    void Pay(int owed)
    {
        for (SceneObject* item : scene_.ContentsOf(GetBackpack(scene_).serial)) {
            const int paid = item->graphic == SampleArt::kGold ? std::min<int>(owed, item->amount) : 0;
            if (paid != 0)
                TakeFromStack(scene_, *item, paid);
            owed -= paid;
        }
    }

    /// The player's gold may have changed, and the bill shows it.
    void Finish(std::string_view words)
    {
        SendStatus(scene_, scene_.Player());
        scene_.Say(keeper_, words);
        // Goes out after a refusal as well as after a deal, since each way through OnPurchase and
        // OnSale ends here.
        scene_.Send(BeginPacket(PacketId::BuyItems).U32(keeper_.serial).U8(0));
    }

    Scene& scene_;
    SceneObject& keeper_;
    SceneObject& stock_;
};

} // namespace

void AddShop(Scene& scene)
{
    const Appearance looks{.female = true,
                           .skinHue = SampleHue::kSkin + 20,
                           .hairStyle = SampleArt::kPonyTail,
                           .hairHue = SampleHue::kHair + 8,
                           .shirtHue = SampleHue::kOrange,
                           .pantsHue = SampleHue::kBlue};
    SceneObject& keeper = AddPerson(scene, "Odile", looks, SamplePlace::kShopkeeper);
    // The handlers below share ownership, which keeps the shop alive after this function returns.
    const auto shop = std::make_shared<Shop>(scene, keeper);
    keeper.onDoubleClick = [shop](SceneObject&) { shop->ShowWares(); };
    scene.OnCommand(".buy", "buy from Odile, in the shop north of the square",
                    [shop](std::string_view) { shop->ShowWares(); });
    scene.OnCommand(".sell", "sell to her", [shop](std::string_view) { shop->ShowWanted(); });
    scene.On(PacketId::BuyItems, [shop](PacketReader packet) { shop->OnPurchase(packet); });
    scene.On(PacketId::SellItems, [shop](PacketReader packet) { shop->OnSale(packet); });
}
