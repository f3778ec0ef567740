#include "client3d/windows/desktop/macro_windows.h"

#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/interface_gump.h"
#include "client3d/windows/login/message_boxes.h"
#include "client3d/windows/server/generic_gump.h"
#include "data/cliloc.h"
#include "seam/object_view.h"
#include "session/login/logout.h"
#include "session/macros/macro_actions.h"
#include "world/grid/drawable.h"
#include "world/magic/spellbook.h"
#include "world/objects/layer.h"
#include "world/objects/world_objects.h"

namespace {

constexpr MessageId kQuitQuestion = 3000000;

/// The windows that a macro finds by its number: the fixed id of its gump, and whether it shows the player.
struct MacroWindowIds {
    MacroWindow window;
    std::initializer_list<int> ids;
    bool showsPlayer = false;
};

const MacroWindowIds kWindowIds[] = {
    {MacroWindow::Configuration, {60013}},
    {MacroWindow::Paperdoll, {60006}, true},
    {MacroWindow::Status, {60002, 60003, 60004}, true},
    {MacroWindow::Journal, {60014}},
    {MacroWindow::Skills, {60015}},
    {MacroWindow::MageSpellbook, {60009}},
    {MacroWindow::Chat, {151300}},
    {MacroWindow::Overview, {60018}},
    {MacroWindow::Mail, {60019, 60020}},
    {MacroWindow::PartyManifest, {60020}},
    {MacroWindow::NecroSpellbook, {1605980}},
    {MacroWindow::PaladinSpellbook, {1605990}},
    {MacroWindow::CombatBook, {1606000}},
    {MacroWindow::BushidoSpellbook, {1606010}},
    {MacroWindow::NinjitsuSpellbook, {1606020}},
    {MacroWindow::SpellWeavingSpellbook, {1606030}},
};

/// The buttons of the callback table whose press opens the window; the others the core opens through the server.
struct MacroWindowButton {
    MacroWindow window;
    int button;
};

const MacroWindowButton kOpeners[] = {
    {MacroWindow::Configuration, 10003}, {MacroWindow::Status, 10009},    {MacroWindow::Journal, 10005},
    {MacroWindow::Skills, 10006},        {MacroWindow::Chat, 10007},      {MacroWindow::Overview, 10064},
    {MacroWindow::PartyManifest, 10008}, {MacroWindow::PartyChat, 10069}, {MacroWindow::CombatBook, 10085},
};

CElement* FindBackpackWindow()
{
    const CItem* backpack = GetPlayer().GetEquipment(kLayerBackpack);
    if (backpack == nullptr)
        return nullptr;
    for (CElement* gump = Interface().topFront; gump != nullptr; gump = gump->NextSibling()) {
        const auto* window = gump->As<CInterfaceGump>();
        if (!gump->IsClosed() && window != nullptr && window->ClosableKind() == ClosableWindow::Container &&
            GetElementSerial(gump) == backpack->GetSerial())
            return gump;
    }
    return nullptr;
}

} // namespace

CElement* FindMacroWindow(MacroWindow window)
{
    if (window == MacroWindow::Backpack)
        return FindBackpackWindow();
    for (const MacroWindowIds& entry : kWindowIds) {
        if (entry.window != window)
            continue;
        for (CElement* gump = FindTopLevelGumpById(nullptr, entry.ids); gump != nullptr;
             gump = FindTopLevelGumpById(gump, entry.ids)) {
            if (!entry.showsPlayer || GetElementSerial(gump) == GetPlayer().GetSerial())
                return gump;
        }
    }
    return nullptr;
}

bool KretdMacroWindows::OpenWindow(MacroWindow window)
{
    for (const MacroWindowButton& opener : kOpeners) {
        if (opener.window != window)
            continue;
        if (CElement* open = FindMacroWindow(window); open != nullptr && window != MacroWindow::Status) {
            open->BringToFront();
            return true;
        }
        // The callbacks find their context through the element; one of no window stands for the player. A window
        // opened this way asks the server itself for what it shows.
        if (UiCallback callback = Interface().registry.FindCallback(opener.button, CallbackKind::kButton)) {
            CElement button;
            button.id = opener.button;
            callback(&button);
        }
        return true;
    }
    return false;
}

void KretdMacroWindows::CloseWindow(MacroWindow window)
{
    if (CElement* gump = FindMacroWindow(window))
        CloseElement(gump);
}

void KretdMacroWindows::SetWindowMinimized(MacroWindow window, bool minimized)
{
    CElement* gump = FindMacroWindow(window);
    if (gump == nullptr || !gump->Is<CInterfaceGump>() || gump->minimized == minimized)
        return;
    minimized ? gump->Minimize() : gump->Restore();
}

void KretdMacroWindows::CloseAllWindows()
{
    // Every closable window but the one of the world's view: without it the world would stay black.
    const CElement* viewWindow = GetGameViewWindow();
    DeleteTopLevelWhere([viewWindow](const CElement& e) { return e.Is<CInterfaceGump>() && &e != viewWindow; });
}

bool KretdMacroWindows::IsOnScreen(const CDrawable& object) const
{
    const CGameView3D* view = CGameView3D::Find();
    const ObjectView* picture = object.FindView();
    return view != nullptr && picture != nullptr &&
           picture->GetScreenRect().Overlaps(Rect::At(view->Scroll(), view->GetViewSize()));
}

void KretdMacroWindows::PasteClipboard()
{
    Host().PasteClipboardText();
}

namespace {

/// The yes of the quit question. Where the server keeps the settings, the first yes only logs out, and the server's
/// answer ends the program; otherwise the world is left and every window closes before the end.
void QuitGame()
{
    QuitClient();
    if (!Host().IsQuitting())
        return;
    Host().LeaveWorld3D();
    DeleteClosableElements();
    ClearGenericGumpPositions();
}

} // namespace

void KretdMacroWindows::AskToQuit()
{
    OpenYesNoBox(
        GetClilocString(kQuitQuestion), [](CElement*) { QuitGame(); }, CloseRootGump, u"MessageBoxYN");
}
