/*
 * Builds a popup menu from the entries held in `ContextMenu`, one row for each, and places it on
 * the screen. The short form leaves out entries meant for the full menu and offers a button that
 * opens the full form instead. Opening closes the menu before it, so these functions keep at most
 * one open.
 */
#include "client2d/windows/game/hud/context_menu_gump.h"

#include "client2d/ui/controls/button.h"
#include "client2d/ui/gump_font.h"
#include "client2d/ui/gump_manager.h"
#include "data/cliloc.h"
#include "pixels/gump_background.h"
#include "world/context_menu.h"

namespace {

constexpr GumpArtId kFrameArt = 9440;
constexpr ButtonArts kMoreArts{.up = 5602, .down = 5606, .over = 5606};
constexpr int kMargin = 6;
constexpr int kTextIndent = 6;
constexpr int kFont = 1;
constexpr Pixel kHoveredRow = Rgb555(6, 10, 18);

class MenuRow : public CButtonGump {
public:
    // The row keeps its own copy of the entry and the action its own tag, so neither depends on
    // the shared list afterwards.
    MenuRow(Point at, Size size, const ContextMenuEntry& entry)
        : CButtonGump(at, size, [tag = entry.tag] { ChooseContextMenuEntry(tag); }), entry_(entry)
    {
    }

protected:
    void Paint(Surface canvas) override
    {
        if (hovered_)
            canvas.Fill(LocalRect(), kHoveredRow);
        GumpFont::Unicode(kFont, GetContextMenuColour(entry_))
            .Draw(canvas, {kTextIndent, 0}, GetClilocString(entry_.text));
    }

private:
    ContextMenuEntry entry_;
};

} // namespace

CContextMenuGump::CContextMenuGump(Form form)
{
    movable = false;
    hitShape = HitShape::Rectangle;

    const std::vector<ContextMenuEntry>& entries = ContextMenu::Get().entries;
    const GumpFont font = GumpFont::Unicode(kFont);
    // Starts from the width of the button for more entries, so that it fits even when the texts
    // are shorter. A widest text of 90 gives rows of 102 and a menu of 114.
    Size row{GetGumpArtSize(kMoreArts.up).width, font.LineHeight()};
    for (const ContextMenuEntry& entry : entries)
        row.width = std::max(row.width, font.Width(GetClilocString(entry.text)));
    row.width += 2 * kTextIndent;

    int y = kMargin;
    bool hasMore = false;
    for (const ContextMenuEntry& entry : entries) {
        // A left-out entry takes no height, so the rows close up.
        if (entry.fullMenuOnly && form == Form::Short)
            hasMore = true;
        else
            y += Add<MenuRow>({kMargin, y}, row, entry).Height();
    }
    if (hasMore)
        y += Add<CButtonGump>({kMargin + kTextIndent, y}, kMoreArts, [] { OpenContextMenu(Form::Full); }).Height();

    SetSize({row.width + 2 * kMargin, y + kMargin});
    // The size must be set first, because the place is worked out from it.
    MoveTo(PlaceContextMenu(GetSize(), GumpManager::Get().screenSize));
}

void CContextMenuGump::Paint(Surface canvas)
{
    DrawGumpArtFrame(canvas, kFrameArt);
}

void OpenContextMenu(CContextMenuGump::Form form)
{
    CloseContextMenu();
    OpenGump<CContextMenuGump>(form);
}

void CloseContextMenu()
{
    CloseGumps<CContextMenuGump>();
}

void CloseContextMenuAwayFrom(Point screen)
{
    // A point inside the menu leaves it open, so that a press there can still reach a row.
    if (auto* menu = FindGump<CContextMenuGump>(); menu != nullptr && !menu->ScreenRect().Contains(screen))
        menu->Close();
}
