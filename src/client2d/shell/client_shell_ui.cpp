/*
 * Connects the game core to the 2D screen: the constructor hooks the backdrop, the presenting and
 * the name bars' places into the gump system, and most methods pass a step of the loop on to free
 * functions. DrawFrame composes the world or steps the death fade, then draws the gumps.
 * OpenGameView prepares the window and the desktop for play, and RequestExit records the code on
 * which the loop in Client ends.
 */
#include "client2d/shell/client_shell_ui.h"

#include "audio/intro_video.h"
#include "client2d/shell/mouse.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_screen.h"
#include "client2d/ui/main_window.h"
#include "client2d/ui/name_bars.h"
#include "client2d/view/effects/effects.h"
#include "client2d/view/frame/viewport.h"
#include "client2d/view/world_picture.h"
#include "client2d/windows/chat/bark_gump.h"
#include "client2d/windows/chat/speech_input_line.h"
#include "client2d/windows/desktop/desktop_gumps.h"
#include "client2d/windows/game/hud/item_prop_gump.h"
#include "client2d/windows/game/view/world_hooks.h"
#include "client2d/windows/login/credits_roll.h"
#include "net/requests/world_requests.h"
#include "net/session_state.h"
#include "seam/world_presenter.h"
#include "seam/world_presenter_2d.h"
#include "session/desktop/desktop.h"
#include "settings/display_settings.h"
#include "settings/game_window.h"
#include "settings/verbose.h"
#include "settings/world_view_settings.h"
#include "world/map/roof_clip.h"
#include "world/objects/action_animation.h"
#include "world/objects/world_objects.h"

namespace {

constexpr Point kCircleAboveFeet{0, -5};

/// Black, but for the game view.
void DrawBackdrop(Surface screen)
{
    const Rect all = screen.Clip();
    const Rect view = IsInWorld() ? GetGameWindowRect() : Rect{};
    // Four bands around the view, so the view itself is not filled. On an 800 by 600 screen with
    // the view from (100, 50) to (740, 530), they are 50 high above, 100 wide at the left, 60 wide
    // at the right and 70 high below. Out of the world the view is empty at the origin, and the
    // last band covers the whole screen.
    screen.Fill({all.left, all.top, all.right, view.top}, kTransparent);
    screen.Fill({all.left, view.top, view.left, view.bottom}, kTransparent);
    screen.Fill({view.right, view.top, all.right, view.bottom}, kTransparent);
    screen.Fill({all.left, view.bottom, all.right, all.bottom}, kTransparent);
    if (IsInWorld())
        DrawWorld(screen, view.Origin());
}

Rect GetObjectViewRect(Serial serial)
{
    CItem* object = FindObjectBySerial(serial);
    return object != nullptr && object->IsPlaced() ? object->View().GetScreenRect().Moved(-GetViewScroll()) : Rect{};
}

void RunDeathFade()
{
    const DeathFadeEvent event = StepDeathFade();
    if (event == DeathFadeEvent::Halfway) {
        ShowCentredBark("You are dead.");
    } else if (event == DeathFadeEvent::Finished) {
        SendPacket(BuildDeathScreenReply(DeathScreenReply::FadeEnded));
    }
}

} // namespace

ClientShellUi::ClientShellUi()
{
    GumpHost& host = GumpManager::Get().host;
    host.drawBackdrop = DrawBackdrop;
    host.present = [](Surface) { MainWindow::Get().PresentBackBuffer(); };
    ConnectGumpsToWorld();
    NameBars::Get().objectRect = GetObjectViewRect;
}

void ClientShellUi::AdvanceAnimations()
{
    StepAnimations();
}

// The leading :: here, in UpdateGumps and in SetWindowTitle reaches the free function of the same
// name; without it the method would call itself without end.
void ClientShellUi::ProcessMouse()
{
    ::ProcessMouse();
}

void ClientShellUi::UpdateGumps()
{
    UpdateEffects();
    ::UpdateGumps();
}

void ClientShellUi::DrawFrame()
{
    // Out of the world, a fade would darken nothing and tell the login screen that the player is dead.
    if (!IsInWorld())
        DropDeathFade();
    else if (WorldPresenter::Get().IsDeathFadeRunning())
        RunDeathFade();
    else
        ComposeFrame();
    // The overhead gumps depend on the scroll, so they are placed anew when it has changed, and
    // before they are drawn.
    if (lastScroll_ != GetViewScroll()) {
        lastScroll_ = GetViewScroll();
        RepositionOverheadGumps();
    }
    DrawAllGumps();
}

void ClientShellUi::PresentVideo()
{
    if (IsIntroVideoOpen())
        DrawAllGumps();
}

void ClientShellUi::SetWindowTitle(std::string_view text)
{
    ::SetWindowTitle(text);
}

void ClientShellUi::OnTargetModeChanged(bool on)
{
    SetCursorType(on ? kTargetCursor : kPointerCursor);
}

void ClientShellUi::OnPlayerPlaced()
{
    ComputeRoofClipZ();
    InvalidateWorldView();
}

void ClientShellUi::OpenGameView()
{
    SetFullScreenMode(DisplaySettings::Get().fullScreen);
    MainWindow::Get().ApplyDisplayMode();
    CloseTransientGumps();
    CSpeechInputLine::Get().UpdateDisplay();
    LoadDesktopFile();
    // For a view of 640 by 480 the centre is (320, 240) and the circle's place (320, 235).
    WorldViewSettings::Get().circleTransPos = Rect::At({}, GetGameWindowSize()).Center() + kCircleAboveFeet;
    ShowVerboseMessage(MainWindow::Get().IsFullScreen() ? "Using Full Screen Mode..." : "Using Windowed Mode...");
    InvalidateWorldView();
    OpenItemProperties();
}

void ClientShellUi::SaveDesktop()
{
    SaveDesktopFile();
}

void ClientShellUi::RequestExit()
{
    // The first request decides, as a code already there is kept. It is 1 while the credits roll
    // is open and 0 otherwise; 0 ends the loop too, because RunPass asks whether there is a code
    // and not what it is.
    exitCode_ = exitCode_.value_or(FindGump<CCreditsRoll>() != nullptr ? 1 : 0);
}
