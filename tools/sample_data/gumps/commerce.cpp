// The shop, the bill and the secure trade.
#include "sample_data/gumps/kit.h"

namespace {

// The field leaves 12 pixels at the left, right and bottom (12 + 256 + 12 = 280, 38 + 284 + 12 =
// 334) and 38 above for the title.
Painting PaintShop(std::string_view title)
{
    return PaintTitledPanel({280, 334}, title).Draw({12, 38}, PaintPanel({256, 284}, Finish::Field));
}

// The field ends at y = 292, which leaves 42 rows free below it. The line at y = 246 parts the
// field's last rows from the rest.
Painting PaintBill()
{
    Painting bill = PaintTitledPanel({260, 334}, "Bill");
    bill.Draw({12, 38}, PaintPanel({236, 254}, Finish::Field));
    return bill.Fill(Rect{20, 246, 240, 247}, kLeather);
}

// Two equal fields, one for each side of the trade: 14 + 168 = 182, a gap of 12, then 194 + 168 =
// 362, which leaves 14 at the right as well.
Painting PaintTrade()
{
    Painting trade = PaintTitledPanel({376, 214}, "Trade");
    for (const int left : {14, 194})
        trade.Draw({left, 58}, PaintPanel({168, 118}, Finish::DarkField));
    return trade;
}

void AddCommerceGumps(SampleData& data)
{
    data.AddGumps({
        {2160, PaintShop("For sale")},
        {2161, PaintShop("Wanted")},
        {2162, PaintBill()},
        {2163, PaintButtons({18, 18}, "+", kEmerald)},
        {2166, PaintButtons({18, 18}, "−", kRuby)},
        {2169, PaintButtons({76, 22}, "Accept", kEmerald)},
        {2172, PaintButtons({76, 22}, "Clear", kLeather)},
        {2175, PaintTrade()},
    });
}

const SampleContent kContent(AddCommerceGumps);

} // namespace
