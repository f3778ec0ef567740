// The credits, which roll up the whole screen until the last line has passed or the player clicks or presses a key.
#pragma once

#include <vector>

#include "client3d/ui/decorations.h"
#include "client3d/ui/interface_manager.h"

/// Rolls the credit lines up the screen, and draws nothing else of the interface while it does.
class CCreditsElement : public CDecoration {
public:
    static constexpr float kSpeed = 60.0F;
    static constexpr int kPageOffset = 480;

    CCreditsElement(int atX, int atY, int w, int h);

    void OnLeftClick(int /*px*/, int /*py*/) override { finished = true; }
    void OnMiddleClick(int /*px*/, int /*py*/) override { finished = true; }
    bool OnRightClick(int /*px*/, int /*py*/) override
    {
        finished = true;
        return true;
    }
    bool OnKey(int /*code*/) override
    {
        finished = true;
        return true;
    }
    bool HitTest(int /*px*/, int /*py*/, bool /*force*/) override { return true; }
    void Animate() override;
    void OnClosing() override;

    struct Line {
        CUnicodeString text;
        Pixel colour = 0;
        int font = 0;
        int width = 0;
        int height = 0;
    };

    bool finished = false;
    bool allDrawn = false;
    float lastTime = 0;
    float position = 0;
    std::vector<Line> lines;
    WeakHandle<CDecorationBlank> topPage;
    WeakHandle<CDecorationBlank> bottomPage;
    /// Typing goes on in the entry that the roll interrupted.
    BorrowedKeyboard keys;

private:
    void DrawLinesInto(CDecorationBlank& page);
    /// From the first line to the end of the last, as the pages place them.
    int RollHeight() const;
};
