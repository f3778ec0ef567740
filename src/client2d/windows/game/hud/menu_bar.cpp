/*
 * Lays out a row of buttons that open the game's windows, with a fold button in front and the help
 * button at the end. The constructor adds them from left to right and takes the bar's width from
 * where the row ends. Fold turns the bar into a small picture, and a button over that picture
 * restores it. Update ties visibility to being in the world.
 */
#include "client2d/windows/game/hud/menu_bar.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/help/context_help_gump.h"
#include "net/session_state.h"
#include "pixels/gump_background.h"
#include "session/macros/macro_actions.h"

namespace {

constexpr GumpArtId kFrameArt = 9460;
constexpr GumpArtId kFoldedArt = 9489;
constexpr ButtonArts kWideArts{.up = 9480, .down = 9482, .over = 9481};
constexpr ButtonArts kNarrowArts{.up = 9483, .down = 9485, .over = 9484};
constexpr ButtonArts kFoldArts{.up = 9486, .down = 9488, .over = 9487};
constexpr int kMargin = 2;

constexpr std::pair<const char16_t*, MacroWindow> kButtons[] = {
    {u"Map", MacroWindow::Overview},      {u"Paperdoll", MacroWindow::Paperdoll},
    {u"Backpack", MacroWindow::Backpack}, {u"Journal", MacroWindow::Journal},
    {u"Skills", MacroWindow::Skills},     {u"Party", MacroWindow::PartyManifest},
    {u"Chat", MacroWindow::Chat},         {u"Options", MacroWindow::Configuration},
};

} // namespace

CMenubarGump::CMenubarGump()
{
    closable = closesOnRightClick = false;
    visible = IsInWorld();
    minimizedArt = kFoldedArt;

    Point at{kMargin, kMargin};
    at.x += Add<CButtonGump>(at, kFoldArts, [this] { Fold(); }).Width();
    // Places a button at the current spot and moves on by its width, so the order of the calls is
    // the order on screen.
    const auto addButton = [&](ButtonArts arts, const char16_t* label, GumpAction action) {
        auto& button = Add<CTextButtonGump>(at, arts, label, std::move(action));
        button.SetLabelColour(kWhite);
        at.x += button.Width();
        return &button;
    };
    for (const auto& [label, window] : kButtons)
        addButton(kWideArts, label, [window] { OpenWindowByIndex(window); });
    // Kept because SetHelpButtonBlinking reaches this button through HelpButton.
    help_ = addButton(kNarrowArts, u"< ? >", OpenContextHelp);
    SetSize({at.x + kMargin, kHeight});

    // Covers the folded picture from its corner and, being marked for the minimized state, brings
    // the bar back.
    Add<CButtonGump>(Point{}, GetGumpArtSize(kFoldedArt), [this] { Restore(); }).minimizedMark = true;
}

void CMenubarGump::Update()
{
    CWindowGump::Update();
    visible = IsInWorld();
}

void CMenubarGump::Paint(Surface canvas)
{
    if (IsMinimized())
        CWindowGump::Paint(canvas);
    else
        DrawGumpArtFrame(canvas, kFrameArt);
}

void CMenubarGump::Fold()
{
    // Set before minimizing, so the folded picture appears where the bar stands now, even after a
    // drag.
    SetMinimizedPosition(Position());
    Minimize();
}

void SetHelpButtonBlinking(bool blinking)
{
    // Without an open bar the request is dropped, not remembered.
    if (auto* bar = FindGump<CMenubarGump>())
        bar->HelpButton().blinking = blinking;
}
