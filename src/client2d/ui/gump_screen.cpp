/*
 * Draws a frame into the one pixel buffer of `GumpScreen`: the backdrop, then the windows in list
 * order so that later ones cover earlier ones, then the tooltip. `DrawAllGumps` runs these steps
 * and, unless told otherwise, hands the buffer to the host's `present`. `RecreateGumpDC` resizes
 * the same buffer and brings the manager's screen size and the offset of the game view into line
 * with it.
 */
#include "client2d/ui/gump_screen.h"

#include "client2d/ui/cursor.h"
#include "client2d/ui/dialogs/tooltip_gump.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/gump_registry.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "settings/game_window.h"
#include "settings/help_settings.h"
#include "settings/window_settings.h"

namespace {

/// Right of and below this point a tooltip goes to the other side of the cursor.
constexpr Point kTooltipFlip{320, 240};
/// A tooltip does not step around a cursor that is wider.
constexpr int kWidestCursor = 250;

// Runs at the start of each frame, so a menu bar that has been closed is opened again by the next
// one while the option allows it.
void KeepMenuBar()
{
    const GumpKind kind = GumpRegistry::Get().menuBar;
    if (kind == GumpKind::Other)
        return;
    CGump* bar = FindMenuBarGump();
    if (WindowSettings::Get().disableMenubar) {
        if (bar != nullptr)
            bar->Close();
    } else if (bar != nullptr) {
        bar->BringToFront(true);
    } else {
        OpenRegisteredGump(kind, {});
    }
}

/// True once the mouse has rested long enough on a gump that has something to say.
bool TrackTooltip(GumpScreen& screen, Point mouse)
{
    CGump* source = GumpAtPoint(mouse);
    if (source == nullptr)
        return false;
    CUnicodeString text = source->GetTooltipText(mouse);
    if (screen.tooltipSource != source || text != screen.tooltipText) {
        // A new text restarts the delay even over the same gump. Dropping the old tooltip makes
        // `DrawTooltip` build one from the new text.
        screen.tooltipSource = source;
        screen.tooltipText = std::move(text);
        screen.tooltipSince = GetTimeMs();
        screen.tooltip.reset();
        return false;
    }
    return !text.empty() && GetTimeMs() - screen.tooltipSince > static_cast<Ticks>(HelpSettings::Get().toolTipPreDelay);
}

void DrawTooltip(GumpScreen& screen)
{
    const Point mouse = Input::Get().mouse;
    if (!HelpSettings::Get().useToolTips || !TrackTooltip(screen, mouse))
        return;
    if (!screen.tooltip)
        screen.tooltip = std::make_unique<TooltipGump>(Point{}, screen.tooltipText);

    const int cursorWidth = GetCursorImageSize().width;
    const Size size = screen.tooltip->GetSize();
    const Size area = screen.pixels.GetSize();
    // With the mouse at x 400, a tooltip 120 wide starts at 280; at x 100 with a cursor 32 wide it
    // starts at 132.
    const Point at{mouse.x > kTooltipFlip.x ? mouse.x - size.width
                                            : mouse.x + (cursorWidth <= kWidestCursor ? cursorWidth : 0),
                   mouse.y > kTooltipFlip.y ? mouse.y - size.height : mouse.y};
    if (at.x >= area.width || at.y >= area.height)
        return;
    // Pulls it back from the right and bottom edges: 400 wide at x 332 in a buffer of 640, it
    // moves to 240.
    screen.tooltip->MoveTo({std::min(at.x, area.width - size.width), std::min(at.y, area.height - size.height)});
    screen.tooltip->DrawTree(screen.pixels.View());
}

} // namespace

GumpScreen::GumpScreen() : pixels(GumpManager::kLoginScreen) {}

GumpScreen::~GumpScreen() = default;

bool RecreateGumpDC(Size screen)
{
    const Rect view = GetGameWindowRect();
    PixelBuffer& pixels = GumpScreen::Get().pixels;
    // The buffer is at least as large as the view, which keeps the upper bounds of the clamps
    // below from going negative.
    pixels.Reset({std::max(screen.width, view.Width()), std::max(screen.height, view.Height())});
    const Size size = GumpManager::Get().screenSize = pixels.GetSize();
    SetGameWindowOffset(
        {std::clamp(view.left, 0, size.width - view.Width()), std::clamp(view.top, 0, size.height - view.Height())});
    // `view` is a copy from before the move. A view 600 wide at x 300 in a buffer of 800 goes to
    // 200, and the result is true.
    return GetGameWindowOffset() != view.Origin();
}

void DrawAllGumps(bool present)
{
    KeepMenuBar();

    const GumpManager& manager = GumpManager::Get();
    GumpScreen& screen = GumpScreen::Get();
    const Surface target = screen.pixels.View();
    if (manager.host.drawBackdrop)
        manager.host.drawBackdrop(target);
    else
        target.Fill(target.Clip(), 0);
    for (std::size_t i = 0; i < manager.Windows().size(); ++i)
        manager.Windows()[i]->DrawTree(target);
    DrawTooltip(screen);

    if (present)
        PresentGumpArea();
}

void PresentGumpArea()
{
    if (const auto& present = GumpManager::Get().host.present)
        present(GumpScreen::Get().pixels.View());
}
