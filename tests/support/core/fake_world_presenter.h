// A presenter that draws nothing and records what the world asks of it.
#pragma once

#include <utility>

#include "seam/world_presenter.h"
#include "seam/world_presenter_2d.h"
#include "support/call_log.h"

// Counts what is done to an object's view instead of drawing it. The presenter below makes one
// such view per drawable and records effects, light steps and screen changes. It also keeps small
// states for action sequences and the death fade, through which its answers depend on earlier
// calls. What lies under the mouse is whatever the test has put in `picked` and `pickedLand`.
struct FakeObjectView : ObjectView, RepaintedView {
    void UpdateScreenRect() override {}
    // The view is its own repainted view, so an `Invalidate` made through the result is counted in
    // `timesInvalidated`.
    RepaintedView* FindRepainted() override { return this; }
    void OnAddedToGrid(GridCell) override { ++timesAdded; }
    void OnRemovingFromGrid() override {}
    void Invalidate() override { ++timesInvalidated; }
    void OnActionEnded() override { ++actionsEnded; }
    Point GetTextAnchor() const override { return {}; }

    int timesAdded = 0;
    int timesInvalidated = 0;
    int actionsEnded = 0;
};

// A test sets the picked objects and then reads the log, the counters and the effects. The
// pointers are not owned, so the objects must live as long as they may be picked.
struct FakeWorldPresenter : WorldPresenter, WorldPresenter2D, CallLog {
    // The view belongs to the caller and no pointer to it is kept here.
    std::unique_ptr<ObjectView> CreateView(CDrawable&) override { return std::make_unique<FakeObjectView>(); }
    void InvalidateWholeScreen() override { Log("InvalidateWholeScreen"); }
    void OnLightLevelChanged() override { Log("OnLightLevelChanged"); }
    // Counted and not logged, so repeated steps do not fill the list of calls.
    void StepLight() override { ++lightSteps; }
    void AnimateTiles() override {}
    // The point is ignored: the same object is found everywhere, or none while `picked` is null.
    CDrawable* PickObjectAtPoint(Point, bool) override { return picked; }
    CDrawable* PickLandTileAtPoint(Point) override { return pickedLand; }
    Size GetViewSize() const override { return {640, 480}; }

    void OnPlayerMoved(bool jumped) override { Log("OnPlayerMoved", jumped); }
    void InvalidateObjectsCrossingRange(TileRange, TileRange, bool) override { Log("InvalidateObjectsCrossingRange"); }
    void OnUndergroundEntered() override { Log("OnUndergroundEntered"); }
    void EndMovingEffects() override { Log("EndMovingEffects"); }

    void CreateEffect(const EffectRequest& effect) override { effects.push_back(effect); }
    // Goes into the same list as `CreateEffect`, so the list shows the order of both kinds but not
    // which call an effect came from.
    void LaunchMovingEffect(const EffectRequest& effect) override { effects.push_back(effect); }
    void OnMobileDestroyed(CMobile&) override { Log("OnMobileDestroyed"); }
    void ClearEffects() override { effects.clear(); }

    // `exchange` returns the old flag, so the first call gives true and a second one, with the
    // sequence still open, gives false.
    bool BeginSequence() override { return !std::exchange(sequencing, true); }
    // Ends the sequence and tells whether there was one: after one `BeginSequence`, the first call
    // gives true and the next gives false.
    bool PlaySequence(int) override { return std::exchange(sequencing, false); }
    bool RecordAction(CMobile&, const ActionAnimation&) override { return sequencing; }
    bool RecordSound(int soundId, TilePos) override
    {
        // Logged whether or not a sequence is open; the returned flag tells the caller which it
        // was.
        Log("RecordSound", soundId);
        return sequencing;
    }

    void OnWeatherChanged() override {}
    void FlashLightning(TilePos) override { Log("FlashLightning"); }
    void StartThunder(int soundId) override { Log("StartThunder", soundId); }
    void BeginDeathFade() override { deathFade = true; }
    bool IsDeathFadeRunning() const override { return deathFade; }
    // A fade has no duration here: it runs until this call, however far the clock moves.
    void EndDeathFade() override { deathFade = false; }

    CDrawable* picked = nullptr;
    CDrawable* pickedLand = nullptr;
    std::vector<EffectRequest> effects;
    int lightSteps = 0;
    bool sequencing = false;
    bool deathFade = false;
};
