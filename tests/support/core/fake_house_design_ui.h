// Stands in for the house builder's window.
#pragma once

#include "seam/house_design_ui.h"
#include "support/call_log.h"

// Tracks in a flag whether the builder was last opened or closed, and logs picked components by
// their graphic alone.
struct FakeHouseDesignUi : HouseDesignUi, CallLog {
    void OpenBuilder() override { open = true; }
    void CloseBuilder() override { open = false; }
    void RefreshBuilder() override {}
    void OnComponentPicked(GraphicId graphic, const FoundComponent&) override { Log("OnComponentPicked", graphic); }

    bool open = false;
};
