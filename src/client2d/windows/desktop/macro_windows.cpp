/*
 * Carries out macro requests on windows. Opening goes by art number or through the functions of
 * the chat and party windows, while closing and minimizing first search the open gumps for the one
 * that a MacroWindow value means. If that search finds nothing, the request ends without effect.
 * Two more methods test whether an object is in sight and ask before quitting.
 */
#include "client2d/windows/desktop/macro_windows.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "client2d/view/frame/viewport.h"
#include "client2d/windows/chat/conference_window.h"
#include "client2d/windows/chat/party_gumps.h"
#include "client2d/windows/chat/staff_windows.h"
#include "client2d/windows/desktop/desktop_window.h"
#include "client2d/windows/game/status/buff_bar.h"
#include "client2d/windows/login/yes_no_gumps.h"
#include "client2d/windows/window_kinds.h"
#include "session/login/logout.h"
#include "session/macros/macro_actions.h"
#include "world/magic/spellbook.h"
#include "world/objects/world_objects.h"

namespace {

// Windows of one kind can belong to different owners, so the serial must match as well. A null
// owner, such as a backpack that the player does not wear, matches no window.
CGump* FindOwned(GumpKind kind, const CItem* owner)
{
    return FindGumpIf<CGump>(
        [&](const CGump& gump) { return owner && gump.kind == kind && gump.owner == owner->GetSerial(); });
}

CGump* FindSpellbook(SpellbookType type)
{
    return FindGumpIf<CGump>([type](const CGump& gump) {
        // The type is read from the object behind the window's owner serial, not from the window.
        // None is ruled out below, so a value without a spellbook type finds nothing.
        const CSpellbook* book = gump.kind == WindowKind::Book ? AsSpellbook(FindObjectBySerial(gump.owner)) : nullptr;
        return book && type != SpellbookType::None && book->GetType() == type;
    });
}

CGump* FindWindowByIndex(MacroWindow window)
{
    switch (window) {
    case MacroWindow::Configuration:
        return FindGumpOfKind(WindowKind::Options);
    case MacroWindow::Paperdoll:
        return FindOwned(WindowKind::Paperdoll, &GetPlayer());
    case MacroWindow::Status:
        return FindOwned(WindowKind::Status, &GetPlayer());
    case MacroWindow::Journal:
        return FindGumpOfKind(WindowKind::Journal);
    case MacroWindow::Skills:
        return FindGumpOfKind(WindowKind::Skills);
    case MacroWindow::Chat:
        return FindGumpOfKind(WindowKind::ConferenceChat);
    case MacroWindow::Backpack:
        return FindOwned(WindowKind::Container, GetPlayer().GetEquipment(kLayerBackpack));
    case MacroWindow::Overview:
        return FindGumpOfKind(WindowKind::Radar);
    case MacroWindow::Mail:
        return FindDesktopWindow(DesktopKind::MessengerList);
    case MacroWindow::PartyManifest:
        return FindGumpOfKind(WindowKind::Party);
    case MacroWindow::CombatBook:
        return FindGumpOfKind(WindowKind::CombatAbilityBook);
    default:
        // Values without a case above are taken as spellbooks, and the type they map to decides
        // the match.
        return FindSpellbook(GetSpellbookOfWindow(window));
    }
}

} // namespace

bool MacroWindows::OpenWindow(MacroWindow window)
{
    // The status and skills windows open here, and fill once the core's request is answered.
    switch (window) {
    case MacroWindow::Configuration:
        // This leads to the opener that RegisterDesktopOpeners files, so missing art ends in a
        // message and no window.
        OpenGumpByArt(0, kOptionsGumpArt);
        break;
    case MacroWindow::Status:
        OpenGumpByArt(GetPlayer().GetSerial(), kStatusGumpArt, {.status = true});
        break;
    case MacroWindow::Journal:
        OpenGumpByArt(0, kJournalGumpArt);
        break;
    case MacroWindow::Overview:
        OpenGumpByArt(0, kSmallRadarGumpArt);
        break;
    case MacroWindow::CombatBook:
        OpenGumpByArt(0, kCombatAbilityBookGumpArt);
        break;
    case MacroWindow::Chat:
        OpenChatWindow();
        break;
    case MacroWindow::Mail:
        OpenMessengerListWindow();
        break;
    case MacroWindow::PartyManifest:
        OpenPartyGump();
        break;
    case MacroWindow::PartyChat:
        OpenPartyChatWindow();
        break;
    default:
        break;
    }
    return false;
}

void MacroWindows::CloseWindow(MacroWindow window)
{
    if (CGump* gump = FindWindowByIndex(window))
        gump->Close();
}

void MacroWindows::SetWindowMinimized(MacroWindow window, bool minimized)
{
    // These two have no minimized form.
    if (window == MacroWindow::Configuration || window == MacroWindow::PartyManifest) {
        // For these, minimizing means closing and restoring means opening, so a restore can bring
        // up a window that was not there.
        if (minimized)
            CloseWindow(window);
        else
            OpenWindow(window);
        return;
    }
    CGump* gump = window == MacroWindow::PartyChat ? FindGumpOfKind(WindowKind::PartyChat) : FindWindowByIndex(window);
    // Only a change of state acts: minimizing an already minimized window does nothing.
    if (gump && gump->IsMinimized() != minimized)
        minimized ? gump->Minimize() : gump->Restore();
}

void MacroWindows::CloseAllWindows()
{
    CloseAllClosableGumps();
}

bool MacroWindows::IsOnScreen(const CDrawable& object) const
{
    const ObjectView* view = object.FindView();
    // An object without a view counts as off screen; one that reaches into the world area with
    // just a part counts as on screen.
    return view && view->GetScreenRect().Overlaps(WorldViewport::Get().WorldRect());
}

void MacroWindows::AskToQuit()
{
    AskOnce("Quit         Kestral Online?", QuitClient);
}
