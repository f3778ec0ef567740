/*
 * Shows the shards as sortable rows and connects to the one chosen. `order_` holds shard indices
 * in display order: `SortEntries` sets it, and `RefreshPingColumns` rebuilds the rows from it,
 * both after sorting and when ping results arrive. Choosing a shard closes the list, which also
 * stops the pinger.
 */
#include "client2d/windows/login/server_list_gump.h"

#include "client2d/ui/controls/choice_list.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/login/main_menu_gump.h"
#include "data/cliloc.h"
#include "net/shard_pinger.h"
#include "seam/login_ui.h"

namespace {

constexpr GumpArtId kListFrameArt = 3500;
constexpr GumpArtId kPlateArt = 1417;
constexpr ButtonArts kPlayArts{5608, 5610, 5609};

struct ColumnLabel {
    int x;
    MessageId text;
};
constexpr ColumnLabel kColumnLabels[] = {{155, 1044579}, {400, 1044577}, {470, 1044578}};

Choice DescribeShard(int index)
{
    Choice row{.id = static_cast<std::uint32_t>(index),
               .name = UniStrFromAscii(LoginData::Get().shards.at(index).name),
               .secondColumn = u"-",
               .thirdColumn = u"-"};
    const std::optional<ShardPingHost> host = GetShardPinger() ? GetShardPinger()->GetHost(index) : std::nullopt;
    // Both columns keep their dash until a reply has arrived. The check on `sent` also protects
    // the division below.
    if (host && host->received > 0 && host->sent > 0) {
        row.secondColumn = UniStrFromAscii(Format("%3.1dms", static_cast<int>(host->average)));
        // The share of lost packets: 4 sent and 3 received gives 25%.
        row.thirdColumn = UniStrFromAscii(Format("%3.0f%%", 100 - 100.0 * host->received / host->sent));
    }
    return row;
}

// Looks the list up on each call instead of holding a pointer, so results that come after it has
// closed are ignored.
void OnShardPingResults()
{
    if (CServerListGump* list = FindGump<CServerListGump>())
        list->RefreshPingColumns();
}

} // namespace

CServerListGump::CServerListGump()
{
    list_ = &Add<CScrollChoiceGump>({150, 90}, Size{400, 316}, kListFrameArt, true);
    list_->inGameArea = false;
    list_->closesOnRightClick = false;
    // The number of the sort button is used directly as a `ShardSort`, so the two must keep the
    // same order.
    list_->onSort = [this](std::size_t button) { SortEntries(static_cast<ShardSort>(button)); };
    // The row's id is the shard's index, not its place on screen, so the choice stays right after
    // sorting.
    list_->onChosen = [this](const Choice& row) { ConnectToShard(LoginData::Get().shards.at(row.id)); };

    Add<CPictureGump>({150, 390}, kPlateArt);
    Add<CButtonGump>({160, 400}, kPlayArts, [this] { OnEnter(); }).tooltip = 100015;
    preselectedName_ = &Add<CLabelGump>({240, 418}, "", GumpFont::Ascii(9, kLoginLabelHue));
    AddNextArrow([this] { OnEnter(); }, 100019);
    AddBackArrow(ReturnToMainMenu, 100018);
    for (const ColumnLabel& label : kColumnLabels)
        Add<CLabelGump>({label.x, 70}, GetClilocString(label.text), GumpFont::Unicode(1));
    AddLoginScreenButtons(*this);
    Reload();
}

void CServerListGump::Reload()
{
    // Set on every reload, because the pinger may have been started after the list was built.
    if (CShardPinger* pinger = GetShardPinger())
        pinger->SetCallback(OnShardPingResults);
    preselectedName_->SetText(GetPreselectedShard().name);
    // Also fills the rows, so nothing else has to after a reload.
    SortEntries(ShardSort::TimeZone);
}

void CServerListGump::SortEntries(ShardSort sort)
{
    order_ = SortShards(sort);
    // `front` needs at least one shard in the order.
    list_->SetBadge(static_cast<std::size_t>(sort), order_.front());
    RefreshPingColumns();
}

void CServerListGump::RefreshPingColumns()
{
    // Rebuilds all rows but keeps `order_`, so new ping times do not move a shard.
    list_->ClearChoices();
    for (const int index : order_)
        list_->AddChoice(DescribeShard(index));
}

void CServerListGump::ConnectToShard(const ShardEntry& shard)
{
    SelectShard(shard);
    Close();
    LoginUi::Get().ShowWaiting("Connecting... ");
}

void CServerListGump::OnClose()
{
    // Runs however the list is closed, so the pinger does not outlast it.
    StopShardPinger();
}
