/*
 * Keeps one help window that displays whatever page the help session currently holds. Each button
 * first changes or builds a page through the session's functions, and the resulting text then
 * reaches the view through SetHelpText. Opening the window also ends the blinking of the help
 * button. Links that start with '?' arrive at OpenHelpLink, which handles topic links with or
 * without a window, and other links only while one is open.
 */
#include "client2d/windows/help/context_help_gump.h"

#include <utility>

#include "client2d/ui/gump_manager.h"
#include "client2d/windows/window_kinds.h"
#include "data/cliloc.h"
#include "data/strings.h"
#include "pixels/gump_background.h"
#include "seam/help_ui.h"
#include "session/help/help.h"

namespace {

constexpr Size kWindowSize{400, 300};
constexpr GumpArtId kFrameArt = 2600;
constexpr GumpArtId kWideButtonArt = 2445;
constexpr GumpArtId kNarrowButtonArt = 2443;
constexpr GumpArtId kSearchFieldArt = 3507;
constexpr unsigned kViewFlags = HtmlFlag::ReadOnly | HtmlFlag::PaperBackground;
constexpr Pixel kLinkColour = Rgb555(0, 0, 31);

constexpr MessageId kTitleMessage = 3010000;
constexpr MessageId kBackMessage = 3010002;
constexpr MessageId kIndexMessage = 3010003;
constexpr MessageId kRecentMessage = 3010004;
constexpr MessageId kSearchMessage = 3010005;

} // namespace

CContextHelpGump::CContextHelpGump()
    : CWindowGump({}, kWindowSize), view_(Add<CHtmlView>({20, 42}, Size{362, 216}, kViewFlags))
{
    kind = WindowKind::ContextHelp;
    nominalSize = {400, 300};
    Centre();
    AddButtons();
    SetHelpText(u" ");
    HelpUi::Get().StopHelpBlinking();
}

void CContextHelpGump::AddButtons()
{
    // The wide art is taken only below 79 pixels: at 78, 4 * 78 + 84 = 396 fits in 400, while at
    // 79 the sum is 400 and the test fails.
    const bool wideFits = 4 * GetGumpArtSize(kWideButtonArt).width + 84 < kWindowSize.width;
    const GumpArtId art = wideFits ? kWideButtonArt : kNarrowButtonArt;
    const int width = GetGumpArtSize(art).width;
    // Spreads four buttons so that the row ends as far from the right edge as it starts from the
    // left. For a width of 61 the step is 61 + 18 * 4 / 3 = 85, so the last button starts at 42 +
    // 3 * 85 = 297 and ends at 358, which is 400 - 42.
    const int step = width + (79 - width) * 4 / 3;

    int x = 42;
    // No art for the mouse over them: the lit label would stand on the pale field art.
    const auto add = [&](MessageId label, GumpAction action) {
        return &Add<CTextButtonGump>({std::exchange(x, x + step), 260}, ButtonArts{art, art}, GetClilocString(label),
                                     std::move(action));
    };
    coveredBySearch_ = {
        add(kBackMessage, [this] { SetHelpText(GoBackInHelp()); }),
        add(kIndexMessage, [] { OpenHelpLink(u"?Index"); }),
        add(kRecentMessage, [this] { SetHelpText(BuildRecentTopicsPage()); }),
    };
    // The three calls above have moved x on to the place of the search button, so the field ends 4
    // pixels to its left, over the other buttons. This must stay between those calls and the next
    // one.
    searchPosition_ = {x - 4 - GetGumpArtSize(kSearchFieldArt).width, 258};
    add(kSearchMessage, [this] { Search(); });
}

void CContextHelpGump::SetHelpText(const CUnicodeString& text)
{
    text_ = text;
    view_.SetText(text);
    view_.SetLinkColour(kLinkColour);
}

void CContextHelpGump::Search()
{
    if (search_) {
        // The words are read and the page is pushed before the field closes, and the push comes
        // first because BuildCurrentHelpPage takes no argument and works from the session's state.
        PushHelpPage({HelpPageKind::Search, 0, search_->WideText()});
        SetHelpText(BuildCurrentHelpPage());
        search_->Close();
    } else {
        search_ =
            &Add<UnicodeInputControl>(searchPosition_, InputArts{kSearchFieldArt},
                                      InputOptions{.maximum = 80, .font = GumpFont::UnicodeHued(2, kDefaultTextHue)});
        search_->Focus();
    }
    // Runs after both branches, so the covered buttons hide once the field is there and return
    // once Close() has emptied the weak handle.
    for (CGump* button : coveredBySearch_)
        button->visible = !search_;
}

void CContextHelpGump::Paint(Surface canvas)
{
    DrawGumpArtFrameRect(canvas, LocalRect(), kFrameArt);
    const GumpFont font = GumpFont::UnicodeHued(0, kDefaultTextHue);
    font.DrawWrapped(canvas, {0, 20}, GetClilocString(kTitleMessage), Width(), true);
}

void OpenContextHelp()
{
    CContextHelpGump* open = FindGump<CContextHelpGump>();
    CContextHelpGump& window = open ? *open : OpenGump<CContextHelpGump>();
    // An empty page leaves the text as it is, which in a new window is the single space from the
    // constructor.
    if (const CUnicodeString page = BuildCurrentHelpPage(); !page.empty())
        window.SetHelpText(page);
    window.ClampToScreen();
    window.BringToFront();
}

void OpenHelpLink(std::u16string_view link)
{
    constexpr std::u16string_view kTopic = u"?Topic";
    constexpr std::u16string_view kForcedTopic = u"?ForceTopic";
    // The number follows the prefix directly: "?ForceTopic12" gives topic 12 with force,
    // "?Topic12" the same topic without.
    if (const bool force = link.starts_with(kForcedTopic); force || link.starts_with(kTopic))
        return ShowHelpTopic(UniStrToInt(link.substr((force ? kForcedTopic : kTopic).size())), force);
    if (CContextHelpGump* window = FindGump<CContextHelpGump>()) {
        FollowHelpLink(link);
        window->SetHelpText(BuildCurrentHelpPage());
    }
}
