/*
 * Hands out queued input in order and keeps the presented pixels for tests to read.
 */
#include "client_support/fake_window.h"

std::optional<InputEvent> FakeWindow::PollEvent()
{
    if (events.empty())
        return std::nullopt;
    const InputEvent event = events.front();
    events.pop_front();
    return event;
}

void FakeWindow::Present(FramePixels frame, Rect changed)
{
    if (screen.GetSize() != frame.size)
        screen.Reset(frame.size);
    // The cast only suits `Surface`; the frame is just read.
    screen.View().Clipped(changed).Copy({}, {const_cast<Pixel*>(frame.pixels), frame.pitch, Rect::At({}, frame.size)});
}
