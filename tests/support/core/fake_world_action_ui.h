// Records what clicks in the world ask of the interface, and keeps the open question for a test to answer.
#pragma once

#include "seam/world_action_ui.h"
#include "support/call_log.h"

struct FakeWorldActionUi : WorldActionUi, CallLog {
    void Confirm(std::string_view text, std::function<void()> action) override
    {
        question = text;
        agree = std::move(action);
    }
    void RequestObjectName(Serial object) override { Log("RequestObjectName", object); }
    bool DragStatusWindow(Serial mobile) override
    {
        Log("DragStatusWindow", mobile);
        return true;
    }

    std::string question;
    std::function<void()> agree;
};
