// The software cursor, drawn over every frame, with the timer that chooses its type and the locks that guard both.
#pragma once

#include <memory>

#include "client3d/shell/cursor_timer.h"
#include "client3d/shell/kretd_cursor.h"

class CursorSystem {
public:
    /// The cursor is off and its timer stopped until the start screens turn them on.
    explicit CursorSystem(CursorTimer::Starter startTimer);

    /// The pictures, onto this device and onto each that follows.
    void LoadImages(RenderDevice& device, ImageTextures& images);
    /// Onto a new device, once the pictures have been loaded at all.
    void ReloadImages(RenderDevice& device, ImageTextures& images);
    void ReleaseImages() { cursor_.ReleaseImages(); }
    /// The timer stops, the cursor goes off and lets go of its pictures.
    void Shutdown();

    /// Chooses the type for the mouse and what lies around it.
    void Update(Point mouse, const CursorSurroundings& around);
    /// At the mouse's point as the timer last took it; the render states' cache is out of date afterwards.
    void Draw(RenderDevice& device, bool atWar, int facet);
    /// The size of the picture drawn now.
    Size ImageSize() const;

    CursorLocks& Locks() { return locks_; }
    KretdCursor& Cursor() { return cursor_; }
    const KretdCursor& Cursor() const { return cursor_; }
    CursorTimer& Timer() { return timer_; }

private:
    mutable CursorLocks locks_;
    KretdCursor cursor_;
    /// Goes before the cursor whose type it chooses.
    CursorTimer timer_;
    bool imagesLoaded_ = false;
};
