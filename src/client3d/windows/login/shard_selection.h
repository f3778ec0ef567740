// The shard selection of the login: one row a shard with its ping and packet loss, sorted as the player asks, and
// the buttons that connect to the highlighted or the remembered shard.
#pragma once

#include <string>
#include <vector>

#include "client3d/windows/interface_gump.h"

class CBaseList;

struct ShardPingHost;

namespace ShardId {
constexpr int kShardName = 30011;
constexpr int kPing = 30025;
constexpr int kLoss = 30026;
constexpr int kList = 110002;
constexpr int kBack = 10019;
constexpr int kConnectHighlighted = 10020;
constexpr int kConnectRemembered = 10022;
constexpr int kSortByTimeZone = 10023;
constexpr int kSortByLoad = 10024;
constexpr int kSortByPing = 10025;
} // namespace ShardId

/// "12ms" from the average reply time, or "-" before any reply.
std::u16string FormatShardPing(const ShardPingHost& host);
/// The share of pings unanswered, right-aligned in three places, or "-" before any was sent or when none came back.
std::u16string FormatShardLoss(const ShardPingHost& host);

class CInterfaceShardSelectionGump : public CInterfaceGump {
public:
    CInterfaceShardSelectionGump();
    ~CInterfaceShardSelectionGump() override;
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool OnKey(int code) override;
    void Refresh() override;
    void Draw(const std::optional<Rect>& clip) override;

    /// The row's shard becomes the highlighted one.
    void Highlight(int row);
    /// Highlights the row and connects to its shard, as a double click on it does.
    void ChooseRow(int row);
    /// The shards' indexes in the order of the rows.
    const std::vector<int>& Order() const { return order_; }

    bool dirty = false;
    int highlighted = -1;
    std::string selectedName;
    int selectedId = -1;
    WeakHandle<CBaseList> list;

private:
    void Sort(int how);
    void ConnectTo(int shardIndex);
    void ShowSelectedName();

    std::vector<int> order_;
    WeakHandle<CElement> nameText_;
};

void OpenShardSelection();
void CloseShardSelection();
