// The list of shards, with the response time and the packet loss of each.
#pragma once

#include "client2d/windows/login/login_step.h"
#include "session/login/login_choices.h"

class CLabelGump;
class CScrollChoiceGump;

/// Shows the shards of `LoginData`, of which there must be one. Closing it stops the pinger.
class CServerListGump : public CLoginStepGump {
public:
    CServerListGump();

    /// Starts over, for a list that has just arrived.
    void Reload();
    void SortEntries(ShardSort sort);
    void RefreshPingColumns();
    void ConnectToShard(const ShardEntry& shard);

    void OnEnter() override { ConnectToShard(GetPreselectedShard()); }

protected:
    void OnClose() override;

private:
    CScrollChoiceGump* list_;
    CLabelGump* preselectedName_;
    std::vector<int> order_; ///< The shard of each row. A row's id is that index too.
};
