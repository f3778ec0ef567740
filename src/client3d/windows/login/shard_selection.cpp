/*
 * Shows the shards in a sortable list with ping and loss, and starts the connection to the one
 * chosen. Rows are numbered by place, and order_ translates a row into an index into LoginData's
 * shards, so Sort must run before Refresh builds the rows. The choice itself is kept as a shard id
 * and name, which do not depend on the order. Ping replies just mark the gump dirty; the next Draw
 * rebuilds the list.
 */
#include "client3d/windows/login/shard_selection.h"

#include <cstdio>

#include "base/text.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/login/account_login.h"
#include "client3d/windows/options/layout_buttons.h"
#include "net/shard_pinger.h"
#include "session/login/login_choices.h"

namespace {

constexpr int kRowHeight = 22;

/// A shard's row: an interface button whose rebuilt looks get the ping and the loss each time.
class CShardRow : public CInterfaceButton {
public:
    CShardRow(int row, int w, std::u16string_view shardName, std::u16string ping, std::u16string loss)
        : CInterfaceButton(0, 0, 0, w, kRowHeight,
                           {CUnicodeString(u"shardbuttonunpressed"), CUnicodeString(u"shardbuttonpressed"),
                            CUnicodeString(u"shardbuttonhighlight")},
                           nullptr, shardName),
          ping_(std::move(ping)), loss_(std::move(loss))
    {
        // The row number travels in the element's name as digits, and RowOf reads it back. It is a
        // place in the list, not a shard index.
        SetNameA(std::to_string(row));
        callback = [](CElement* element) {
            if (auto* gump = element->GetRoot()->As<CInterfaceShardSelectionGump>())
                gump->Highlight(RowOf(*element));
        };
        // Done in the body because by now ping_ and loss_ are set and this class's OnChildAdded is
        // in force, so the rebuilt children get their texts.
        Refresh();
    }

    bool AcceptsEvent(ElementEvent event) const override
    {
        return event == ElementEvent::kLeftDoubleClick || CInterfaceButton::AcceptsEvent(event);
    }

    void OnLeftDoubleClick(int /*px*/, int /*py*/) override
    {
        if (auto* gump = GetRoot()->As<CInterfaceShardSelectionGump>())
            gump->ChooseRow(RowOf(*this));
    }

    static int RowOf(const CElement& row)
    {
        // Stays -1 when the name holds no number; Highlight and ChooseRow both refuse that.
        int index = -1;
        const std::string digits = UniStrToUtf8(row.name);
        std::sscanf(digits.c_str(), "%d", &index);
        return index;
    }

    void OnChildAdded(CElement* child) override
    {
        if (child->id == ShardId::kPing)
            child->SetValueFromText(ping_);
        else if (child->id == ShardId::kLoss)
            child->SetValueFromText(loss_);
        CInterfaceButton::OnChildAdded(child);
    }

private:
    std::u16string ping_;
    std::u16string loss_;
};

CInterfaceShardSelectionGump* FindShardSelection()
{
    return FindTopLevelGumpAs<CInterfaceShardSelectionGump>({LoginId::kShardSelection});
}

void MarkShardListDirty()
{
    if (CInterfaceShardSelectionGump* gump = FindShardSelection()) {
        // Just a mark: several replies between two draws cost one rebuild. The gump is looked up
        // anew each time, so a reply after it is gone does nothing.
        gump->dirty = true;
        gump->Invalidate();
    }
}

ShardPingHost PingOf(int shardIndex)
{
    const CShardPinger* pinger = GetShardPinger();
    const auto host = pinger != nullptr ? pinger->GetHost(shardIndex) : std::nullopt;
    // Without a pinger or an entry for the shard both counts are 0, which the two formatters show
    // as a dash.
    return host.value_or(ShardPingHost{.sent = 0, .received = 0});
}

} // namespace

std::u16string FormatShardPing(const ShardPingHost& host)
{
    if (host.received == 0)
        return u"-";
    // Padded to three places: an average of 45 gives " 45ms".
    return UniStrFromAscii(Format("%3.1ums", host.average));
}

std::u16string FormatShardLoss(const ShardPingHost& host)
{
    if (host.sent == 0)
        return u"-";
    // 9 replies to 10 pings give 100 - 90 = 10, shown as " 10%". More replies than pings would
    // give a negative loss, which is shown as 0; a total loss becomes a dash.
    const double loss = 100.0 - static_cast<double>(host.received) / host.sent * 100.0;
    if (loss >= 100.0)
        return u"-";
    return UniStrFromAscii(Format("%3.0f%%", loss < 0 ? 0.0 : loss));
}

CInterfaceShardSelectionGump::CInterfaceShardSelectionGump()
{
    description = "interface: shard selection";
    id = LoginId::kShardSelection;
    if (CShardPinger* pinger = GetShardPinger())
        pinger->SetCallback(MarkShardListDirty);
    DeleteClosedGumps();
    const auto& shards = LoginData::Get().shards;
    // GetPreselectedShard is asked just when there are shards; with an empty list nothing is
    // preselected.
    if (!shards.empty()) {
        const ShardEntry& remembered = GetPreselectedShard();
        selectedId = remembered.id;
        selectedName = remembered.name;
    }
    BuildFromInterfaceDef(this, u"shardselection", 0, 0);
    // Gives order_ its first content, which the search below and Refresh both walk through.
    Sort(ShardId::kSortByTimeZone);
    // The remembered shard is known by id, so its row has to be searched for in the current order.
    for (std::size_t row = 0; row < order_.size(); ++row)
        if (shards[static_cast<std::size_t>(order_[row])].id == selectedId)
            highlighted = static_cast<int>(row);
    Refresh();
    // Enter connects to the remembered shard, so the keys alone lead into the world.
    SetKeyboardFocus(this);
}

CInterfaceShardSelectionGump::~CInterfaceShardSelectionGump()
{
    if (CShardPinger* pinger = GetShardPinger())
        pinger->ClearCallback();
}

void CInterfaceShardSelectionGump::OnChildAdded(CElement* child)
{
    if (child->id == ShardId::kShardName)
        nameText_ = child;
    else
        TakeChild(list, child, ShardId::kList, "list");
    CInterfaceGump::OnChildAdded(child);
}

bool CInterfaceShardSelectionGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Anything but a submission, such as a plain value change, is left to the gump.
    if (sender == nullptr || message.kind != CElementValue::kSubmitted)
        return CInterfaceGump::Notify(sender, message, from);
    switch (sender->id) {
    case ShardId::kBack:
        ReturnToLogin();
        return true;
    case ShardId::kConnectHighlighted:
        if (highlighted >= 0 && highlighted < static_cast<int>(order_.size()))
            ConnectTo(order_[static_cast<std::size_t>(highlighted)]);
        return true;
    case ShardId::kConnectRemembered:
        // Takes the same path as the Enter key, so button and key cannot drift apart.
        OnKey(kEnterKey);
        return true;
    case ShardId::kSortByTimeZone:
    case ShardId::kSortByLoad:
    case ShardId::kSortByPing:
        // Sorting changes order_ alone; the rows must be rebuilt at once, since their numbers
        // would otherwise point at other shards.
        Sort(sender->id);
        Refresh();
        return true;
    default:
        return CInterfaceGump::Notify(sender, message, from);
    }
}

bool CInterfaceShardSelectionGump::OnKey(int code)
{
    if (code != kEnterKey)
        return CInterfaceGump::OnKey(code);
    const auto& shards = LoginData::Get().shards;
    // Searches by the selected id, which follows the highlight, so Enter goes to the shard last
    // highlighted. The loop ends right after ConnectTo because that closes the gump. Enter is
    // consumed even when no shard matches.
    for (std::size_t index = 0; index < shards.size(); ++index)
        if (shards[index].id == selectedId) {
            ConnectTo(static_cast<int>(index));
            break;
        }
    return true;
}

void CInterfaceShardSelectionGump::Sort(int how)
{
    // Ids other than load and ping mean time zone. With the result {2, 0, 1}, row 0 shows
    // shards[2].
    const ShardSort sort = how == ShardId::kSortByLoad   ? ShardSort::Load
                           : how == ShardId::kSortByPing ? ShardSort::Ping
                                                         : ShardSort::TimeZone;
    order_ = SortShards(sort);
}

void CInterfaceShardSelectionGump::Refresh()
{
    // Cleared before the list is checked, so a gump without a list does not try again at each
    // draw.
    dirty = false;
    CBaseList* rows = list.Get();
    if (rows == nullptr)
        return;
    rows->Clear();
    const auto& shards = LoginData::Get().shards;
    // Falls back to the list's full width while its view has none.
    const int rowWidth = rows->GetViewRect().Width() > 0 ? rows->GetViewRect().Width() : rows->width;
    for (std::size_t row = 0; row < order_.size(); ++row) {
        const int index = order_[row];
        const ShardPingHost ping = PingOf(index);
        rows->AddItem(std::make_unique<CShardRow>(static_cast<int>(row), rowWidth,
                                                  UniStrFromAscii(shards[static_cast<std::size_t>(index)].name),
                                                  FormatShardPing(ping), FormatShardLoss(ping)),
                      false);
    }
    rows->Layout();
    ShowSelectedName();
    Invalidate();
}

void CInterfaceShardSelectionGump::Draw(const std::optional<Rect>& clip)
{
    // Rebuilds before the base draws, so this frame already shows the new figures.
    if (dirty)
        Refresh();
    CInterfaceGump::Draw(clip);
}

void CInterfaceShardSelectionGump::Highlight(int row)
{
    if (row < 0 || row >= static_cast<int>(order_.size()))
        return;
    highlighted = row;
    const ShardEntry& shard = LoginData::Get().shards[static_cast<std::size_t>(order_[static_cast<std::size_t>(row)])];
    selectedId = shard.id;
    selectedName = shard.name;
    ShowSelectedName();
}

void CInterfaceShardSelectionGump::ChooseRow(int row)
{
    if (row < 0 || row >= static_cast<int>(order_.size()))
        return;
    // Selects first, so that the stored id and name agree with the shard being joined.
    Highlight(row);
    ConnectTo(order_[static_cast<std::size_t>(row)]);
}

void CInterfaceShardSelectionGump::ShowSelectedName()
{
    if (CElement* field = nameText_.Get())
        field->SetValueFromText(UniStrFromAscii(selectedName));
}

void CInterfaceShardSelectionGump::ConnectTo(int shardIndex)
{
    const auto& shards = LoginData::Get().shards;
    if (shardIndex < 0 || shardIndex >= static_cast<int>(shards.size()))
        return;
    // A copy, so it stays valid whatever SelectShard does to the list.
    const ShardEntry shard = shards[static_cast<std::size_t>(shardIndex)];
    Hide();
    SelectShard(shard);
    // Cancelling the notice returns to the login, as this list is closed by then.
    ShowLoginNotice(LoginText::kConnectingToShard, u"MessageBoxCancel", [](CElement*) { ReturnToLogin(); });
    // Comes last, because the gump must not be used once it is closed.
    CloseElement(this);
}

void OpenShardSelection()
{
    // An open list is closed first, so that opening twice does not leave two on the desktop.
    CloseShardSelection();
    OpenOnDesktop<CInterfaceShardSelectionGump>();
}

void CloseShardSelection()
{
    if (CInterfaceShardSelectionGump* gump = FindShardSelection())
        CloseElement(gump);
}
