// The last step of character creation after a custom profession: where to start.
#pragma once

#include "client2d/windows/login/login_step.h"

class CScrollChoiceGump;

/// Lists the server's cities beside the map, on which the first nine also have a mark.
class CFullMapGump : public CLoginStepGump {
public:
    /// Going back shows `previous` again.
    explicit CFullMapGump(CLoginStepGump& previous);

    /// Submits the creation.
    void OnEnter() override;
    void OnEscape() override;

private:
    void Choose(std::size_t row);

    WeakHandle<CLoginStepGump> previous_;
    std::vector<int> cities_;
    std::size_t chosen_ = 0;
    std::vector<CButtonGump*> marks_;
    CScrollChoiceGump* list_;
};
