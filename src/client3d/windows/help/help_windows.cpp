/*
 * Carries out help requests from the core on the open help window or on the help buttons. Placing
 * the window and changing its flags do nothing while none is open, and the flags last only as long
 * as that window.
 */
#include "client3d/windows/help/help_windows.h"

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/help/context_help.h"
#include "net/packet_buffer.h"
#include "net/requests/text_requests.h"

namespace {

constexpr int kPlaces = 9;
/// The button that asks the shard's staff for help.
constexpr int kHelpRequestButton = 10002;

void RequestHelpOfStaff(CElement* /*button*/)
{
    RequestHelp();
}

} // namespace

void KretdHelpWindows::HelpTopicShown(bool force)
{
    // An unforced topic does not open a window by itself: it refreshes an open one, or else sets
    // the help buttons flashing.
    if (force || FindContextHelp() != nullptr) {
        OpenContextHelp3D();
        return;
    }
    FlashHelpButton();
}

void KretdHelpWindows::StopHelpBlinking()
{
    ResetHelpButton();
}

void KretdHelpWindows::PlaceHelpWindow(int position)
{
    CInterfaceContextHelp* window = FindContextHelp();
    if (window == nullptr)
        return;
    // Places 1 to 9 form a three by three grid, row by row. Place 6 is column 2, row 1 counted
    // from 0; with 400 by 300 pixels of room left, the window goes 400 right and 150 down from the
    // origin.
    if (position >= 1 && position <= kPlaces) {
        Size area = Host().GameViewSize();
        if (area.width <= 0 || area.height <= 0)
            area = Host().ScreenSize();
        const Point origin = GetGameWindowScreenPos();
        const int roomX = area.width - window->width;
        const int roomY = area.height - window->height;
        window->MoveBy(origin.x + (position - 1) % 3 * roomX / 2 - window->x,
                       origin.y + (position - 1) / 3 * roomY / 2 - window->y);
    }
    // Runs for a position outside the grid too: the window then keeps its place but is still
    // clamped and raised.
    window->ClampToScreen();
    window->BringToFront();
}

void KretdHelpWindows::SetHelpMovable(bool movable)
{
    if (CInterfaceContextHelp* window = FindContextHelp()) {
        if (movable)
            window->props.flags &= ~GumpProperties::kLocked;
        else
            window->props.flags |= GumpProperties::kLocked;
    }
}

void KretdHelpWindows::SetHelpKeptOpen(bool keptOpen)
{
    if (CInterfaceContextHelp* window = FindContextHelp()) {
        if (keptOpen)
            window->props.flags |= GumpProperties::kKeepOpen;
        else
            window->props.flags &= ~GumpProperties::kKeepOpen;
    }
}

void RequestHelp()
{
    SendPacket(BuildHelpRequestPacket({}));
}

void RegisterHelpWindows(InterfaceRegistry& registry)
{
    registry.AddCallback(kHelpRequestButton, CallbackKind::kButton, RequestHelpOfStaff);
    RegisterContextHelp(registry);
    RegisterPopupHelp(registry);
}
