// The hue picker, for the server's dye tubs and for the options.
#pragma once

#include "client2d/windows/game/documents/parchment_window.h"

class CHueControl;

class CHueGump : public CParchmentWindow {
public:
    /// Called once, as it closes; without a hue when the player cancelled.
    using Answer = std::function<void(std::optional<HueId>)>;

    /// Starts on `initial` when its grid has that hue.
    CHueGump(HueId initial, Answer answer);

protected:
    void Paint(Surface canvas) override;
    void OnClose() override { answer_(picked_); }

private:
    Answer answer_;
    CHueControl& grid_;
    std::optional<HueId> picked_;
};
