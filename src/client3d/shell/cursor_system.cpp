/*
 * Joins the cursor's picture to the timer that picks its type, under one set of locks. `Update`
 * leaves the mouse's point with the timer, and `Draw` takes it from there.
 */
#include "client3d/shell/cursor_system.h"

#include "client3d/device/render_states.h"
#include "settings/settings.h"

CursorSystem::CursorSystem(CursorTimer::Starter startTimer) : timer_(cursor_, locks_, std::move(startTimer)) {}

void CursorSystem::LoadImages(RenderDevice& device, ImageTextures& images)
{
    imagesLoaded_ = true;
    cursor_.LoadImages(device, images);
}

void CursorSystem::ReloadImages(RenderDevice& device, ImageTextures& images)
{
    if (imagesLoaded_)
        LoadImages(device, images);
}

void CursorSystem::Shutdown()
{
    // Stopping the timer waits for a pass under way, so none still works on the cursor while it is
    // switched off.
    timer_.Set(false);
    cursor_.SetEnabled(false);
    cursor_.ReleaseImages();
}

void CursorSystem::Update(Point mouse, const CursorSurroundings& around)
{
    timer_.SetMouse(mouse);
    timer_.Update(around);
}

void CursorSystem::Draw(RenderDevice& device, bool atWar, int facet)
{
    {
        const std::lock_guard present(locks_.present);
        // `Mouse` takes the position lock, so it has to come before the type lock.
        const Point mouse = timer_.Mouse();
        const std::lock_guard type(locks_.type);
        cursor_.Draw(device, mouse, Settings::Get().mouseThread, atWar, facet);
        // Cleared under the type lock, so a change made after this draw stays marked.
        timer_.TakeChanged();
    }
    // The cursor sets the device's states itself, so what the cache believes is out of date now.
    ResetRenderStateCaches();
}

Size CursorSystem::ImageSize() const
{
    const std::lock_guard type(locks_.type);
    return cursor_.ImageSize(Settings::Get().mouseThread);
}
