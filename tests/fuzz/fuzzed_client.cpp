#include "fuzz/fuzzed_client.h"

#include "net/network.h"

bool ClientUnderFuzz::CanPlay()
{
    return client.IsRunning() && IsGameConnectionOpen() && client.server.HasLink();
}

Point ClientUnderFuzz::ReadPlace(ByteReader& step)
{
    const GumpList& windows = GumpManager::Get().Windows();
    if (windows.empty())
        return {};
    const Rect screen = Rect::At({}, GumpManager::Get().screenSize);
    const Rect area = (*std::next(windows.rbegin(), step.U8() % std::ssize(windows)))->ScreenRect().Intersect(screen);
    if (area.IsEmpty())
        return {};
    return {area.left + area.Width() * step.U8() / 256, area.top + area.Height() * step.U8() / 256};
}
