/*
 * Runs a shop as two joined windows: CShopGump lists the wares and CBillGump what has been chosen.
 * The ShopOrder inside the shop holds the amounts, and the bill's buttons call back into the shop.
 * A changed amount goes to the order first, then ShowAmounts updates the numbers left and rebuilds
 * the bill. The shop opens the bill once it is open itself and closes it along with itself.
 */
#include "client2d/windows/game/commerce/shop_gump.h"

#include <utility>

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/ui/pieces/row_list.h"
#include "client2d/windows/window_kinds.h"
#include "data/strings.h"
#include "platform/input.h"
#include "world/items/item_picture.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/world_actions.h"

namespace {

constexpr GumpArtId kBuyingArt = 2160;
constexpr GumpArtId kSellingArt = 2161;
constexpr GumpArtId kBillArt = 2162;
constexpr ButtonArts kMoreArts{.up = 2163, .down = 2165, .over = 2164};
constexpr ButtonArts kFewerArts{.up = 2166, .down = 2168, .over = 2167};
constexpr ButtonArts kAcceptArts{.up = 2169, .down = 2171, .over = 2170};
constexpr ButtonArts kClearArts{.up = 2172, .down = 2174, .over = 2173};

constexpr Point kListPlace{16, 42};
constexpr int kWareHeight = 46;
constexpr int kBillLineHeight = 22;
constexpr int kMoreThanAnyStack = 0x10000;

constexpr GumpFont kNameFont = GumpFont::Unicode(3, Rgb555(6, 4, 3));
constexpr GumpFont kPlainFont = GumpFont::Unicode(1, Rgb555(6, 4, 3));
constexpr GumpFont kPriceFont = GumpFont::Unicode(1, Rgb555(15, 8, 1));

/// The visible part of a ware's picture, in the middle of a square.
class CWarePicture : public CControl {
public:
    CWarePicture(Point at, const Ware& ware)
        : CControl(at, {kWareHeight, kWareHeight}), ware_(ware.serial),
          picture_(ItemPicture::Of(ware.graphic, ware.hue))
    {
        opaque = false;
        hitShape = HitShape::Rectangle;
    }

    Serial ObjectAtPoint(Point) override { return ware_; }
    void OnMouseOver(Point at) override
    {
        CControl::OnMouseOver(at);
        BeginItemPropsHover(ware_, false);
    }

protected:
    void Paint(Surface canvas) override
    {
        // Centres the visible part, not the whole picture: if that part has its middle at (20,
        // 30), the picture is drawn at (3, -7), which brings the middle to (23, 23), the centre of
        // the 46 wide square.
        picture_.Draw(canvas, LocalRect().Center() - picture_.VisibleRect().Center());
    }

private:
    Serial ware_;
    ItemPicture picture_;
};

void OfferAsTarget(Serial ware)
{
    // Outside target mode, or if the item is gone, a click has no effect.
    if (CItem* item = IsTargetMode() ? FindObjectBySerial(ware) : nullptr)
        TargetWorldObject(*item);
}

void ShowRightAligned(CLabelGump& label, CUnicodeString text, int right)
{
    // The text comes first, as the label's width follows from it: 40 wide and ending at 226, the
    // label moves to 186.
    label.SetText(std::move(text));
    label.MoveTo({right - label.Width(), label.Position().y});
}

} // namespace

// The base is initialised before order_, so IsSale is read before the order is moved away.
CShopGump::CShopGump(Point at, Serial vendor, ShopOrder order)
    : CWindowGump(at, order.IsSale() ? kSellingArt : kBuyingArt), order_(std::move(order)),
      list_(&Add<CRowListGump>(kListPlace, Size{248, 6 * kWareHeight}))
{
    kind = WindowKind::Shop;
    closesWithWorld = true;
    owner = vendor;
    list_->scrollStep = kWareHeight;
}

void CShopGump::OnOpened()
{
    // bill_ must be set before RedrawList, whose ShowAmounts fills the bill through it.
    bill_ = &OpenGump<CBillGump>(*this);
    RedrawList();
}

void CShopGump::OnClose()
{
    // The bill holds a reference to this shop, so it must not outlive it.
    if (bill_)
        bill_->Close();
}

void CShopGump::Update()
{
    CWindowGump::Update();
    // Reads and clears the flag in one go, so any number of changes since the last Update cost one
    // refresh.
    if (!std::exchange(stale_, false))
        return;
    order_.Refresh();
    RedrawList();
}

void CShopGump::RedrawList()
{
    constexpr int kTextLeft = kWareHeight + 6;
    list_->ClearRows();
    // These point to labels in the rows just cleared, so they go too. They are refilled in the
    // order of Wares(), and ShowAmounts relies on the equal indices.
    amountsLeft_.clear();
    for (const Ware& ware : order_.Wares()) {
        // Holds the serial rather than the ware, which a later Refresh may replace.
        const auto takeMore = [this, serial = ware.serial] { ChangeAmount(serial, 1); };
        CRowGump& row = list_->AddRow(kWareHeight);
        row.onClick = [serial = ware.serial] { OfferAsTarget(serial); };
        row.onDoubleClick = takeMore;
        row.Add<CWarePicture>({0, 0}, ware);
        row.Add<CLabelGump>({kTextLeft, 6}, ware.name, kNameFont, LabelLayout{.width = 152, .cut = true});
        row.Add<CLabelGump>({kTextLeft, 23}, IntToUniStr(ware.price) + u" gp", kPriceFont);
        amountsLeft_.push_back(&row.Add<CLabelGump>({0, 23}, "", kPlainFont));
        row.Add<CButtonGump>({row.Width() - 22, 14}, kMoreArts, takeMore);
    }
    ShowAmounts();
}

void CShopGump::ShowAmounts()
{
    for (std::size_t i = 0; i < amountsLeft_.size(); ++i) {
        const Ware& ware = order_.Wares()[i];
        ShowRightAligned(*amountsLeft_[i], IntToUniStr(ware.offered - order_.GetChosen(ware.serial)) + u" left",
                         list_->RowWidth() - 28);
    }
    if (bill_)
        bill_->RedrawList();
}

void CShopGump::ChangeAmount(Serial ware, int step)
{
    // With shift held, a step counts 65536, so 1 asks for more than any stack and -1 for less than
    // nothing. The sum is not limited here but passed to Choose as it is.
    order_.Choose(ware, order_.GetChosen(ware) + step * (Input::Get().modifiers.shift ? kMoreThanAnyStack : 1));
    ShowAmounts();
}

void CShopGump::ClearCart()
{
    order_.ClearCart();
    ShowAmounts();
}

void CShopGump::Accept()
{
    order_.Accept();
    Close();
}

CBillGump::CBillGump(CShopGump& shop)
    : CWindowGump(shop.Position() + Point{shop.Width(), 0}, kBillArt), shop_(shop),
      list_(&Add<CRowListGump>(kListPlace, Size{228, 9 * kBillLineHeight}))
{
    kind = WindowKind::Bill;
    closesWithWorld = true;
    anchorGump = &shop;
    list_->scrollStep = kBillLineHeight;

    Add<CLabelGump>({22, 252}, "Total", kNameFont);
    total_ = &Add<CLabelGump>({0, 252}, "", kNameFont);
    Add<CLabelGump>({22, 270}, "Your gold", kPlainFont);
    gold_ = &Add<CLabelGump>({0, 270}, "", kPlainFont);
    Add<CButtonGump>({50, 300}, kClearArts, [this] { shop_.ClearCart(); });
    accept_ = &Add<CButtonGump>({134, 300}, kAcceptArts, [this] { shop_.Accept(); });
}

void CBillGump::RedrawList()
{
    const ShopOrder& order = shop_.Order();
    list_->ClearRows();
    for (const Ware& ware : order.Wares()) {
        const int chosen = order.GetChosen(ware.serial);
        if (chosen == 0)
            continue;
        // The inner function copies the serial, because it runs when a button is pressed, after
        // this loop has ended.
        const auto changeBy = [this, &ware](int step) {
            return [this, serial = ware.serial, step] { shop_.ChangeAmount(serial, step); };
        };
        CRowGump& row = list_->AddRow(kBillLineHeight);
        row.Add<CButtonGump>({2, 2}, kFewerArts, changeBy(-1));
        row.Add<CButtonGump>({22, 2}, kMoreArts, changeBy(1));
        // The sum is placed before the name, whose width depends on it: a sum starting at 186
        // leaves 136 for a name that starts at 46, with a gap of 4.
        CLabelGump& sum = row.Add<CLabelGump>({0, 4}, "", kPriceFont);
        // Widened before multiplying: 60000 pieces at 50000 make 3000000000, more than a 32-bit
        // int holds.
        ShowRightAligned(sum, IntToUniStr(std::int64_t{chosen} * ware.price), row.Width() - 2);
        row.Add<CLabelGump>({46, 4}, IntToUniStr(chosen) + u" × " + ware.name, kPlainFont,
                            LabelLayout{.width = sum.Position().x - 50, .cut = true});
    }
    ShowRightAligned(*total_, IntToUniStr(static_cast<std::int64_t>(order.GetTotal())) + u" gp", Width() - 22);
    accept_->SetDisabled(order.IsCartEmpty());
}

void CBillGump::Update()
{
    CWindowGump::Update();
    // Gold can change while the shop is open, so it is read on each Update; the total changes only
    // through RedrawList.
    ShowRightAligned(*gold_, IntToUniStr(GetPlayer().gold) + u" gp", Width() - 22);
}
