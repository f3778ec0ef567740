// What shows the current target: a health bar at its feet, or a reticle around it and a window with its name.
#pragma once

#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "client2d/windows/game/status/gauge_gump.h"

class CLabelGump;

/// Lies in the game view, behind every window, follows its object and leaves the mouse to the world.
class CTargetMarkGump : public CGump {
public:
    explicit CTargetMarkGump(Serial target);

    void SetHits(Vital hits) { health_.SetValue(hits); }
    void Update() override;
    void OnViewScrolled() override { Update(); }

protected:
    /// `figure` is where the object is in the view.
    virtual void Follow(const Rect& figure) = 0;

    Serial target_;
    CGaugeGump& health_;
};

class CTargetGump : public CTargetMarkGump {
public:
    using CTargetMarkGump::CTargetMarkGump;

protected:
    void Follow(const Rect& figure) override;
};

/// Two brackets in the hue of the target's standing, above its health.
class CReticleController : public CTargetMarkGump {
public:
    using CTargetMarkGump::CTargetMarkGump;

protected:
    void Follow(const Rect& figure) override;
    void Paint(Surface canvas) override;

private:
    HueId hue_ = 0;
};

/// A click answers the target cursor, a double click uses or attacks the target, and closing it lets the target go.
class CTargetStatusGump : public CWindowGump, public DesktopWindow {
public:
    explicit CTargetStatusGump(const CItem& target);

    void SetName(std::string_view name);
    void SetHits(Vital hits) { health_.SetValue(hits); }

    void Update() override;
    void OnLButtonUp(Point at) override;
    std::optional<DesktopRecord> SaveToDesktop() const override;

protected:
    void OnDoubleClick(Point) override;
    void OnClose() override;

private:
    Serial target_;
    CLabelGump& name_;
    CGaugeGump& health_;
    HueId nameHue_ = 0;
};

/// Whichever of the three the player's settings ask for, for one target at a time.
class TargetGumps {
public:
    void Show(const CItem& target);
    void Hide();
    bool Shows(Serial object) const { return object == target_ && target_ != 0; }

    void SetName(std::string_view name);
    void SetHits(Vital hits);

private:
    Serial target_ = 0;
    WeakHandle<CTargetMarkGump> mark_;
};
