/*
 * Gives the login screens their common behaviour: showing and hiding, holding the keyboard, and
 * the buttons around the edge. `Show` takes the keyboard, `Hide` gives it up, and `Update` claims
 * it again whenever it is free. The edge buttons come from constant tables, which
 * `AddLoginScreenButtons` turns into controls.
 */
#include "client2d/windows/login/login_step.h"

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/web_page.h"
#include "client2d/windows/intro/video_gump.h"
#include "client2d/windows/login/credits_roll.h"
#include "data/web_pages.h"
#include "platform/user_locale.h"
#include "seam/shell_ui.h"
#include "session/login/logout.h"

namespace {

constexpr HueId kChoiceHoverHue = 696;
constexpr HueId kChoiceSelectedHue = 35;

void OpenAccountPage()
{
    OpenWebPage(AccountWebPage());
}

void ShowIntro()
{
    DisconnectFromServers();
    OpenGump<CIntroVideoGump>();
}

// An empty locale name counts as rated too, so a name such as "de_DE" hides the button while no
// name at all shows it.
bool IsRatedLocale()
{
    const std::string locale = GetUserLocaleName();
    return locale.empty() || locale == "en_US";
}

// The action is a plain function pointer, so the tables can be constexpr. Lambdas in them must not
// capture anything.
struct ScreenButton {
    Point at;
    ButtonArts arts;
    int tooltip;
    void (*action)();
};

constexpr ScreenButton kCommonButtons[] = {
    {{14, 146}, {5519, 5521, 5520}, 100000, OpenAccountPage},
    {{555, 4}, {5513, 5515, 5514}, 100011, [] { ShellUi::Get().RequestExit(); }},
    {{14, 205}, {5522, 5524, 5523}, 100001, [] { OpenWebPage(WebPage::kNewAccount); }},
    {{14, 354}, {5525, 5527, 5526}, 100002, [] { OpenWebPage(WebPage::kSupport); }},
    {{14, 330}, {5507, 5509, 5508}, 100006, ShowCredits},
};
constexpr ScreenButton kIntroButton{{14, 306}, {5510, 5512, 5511}, 100005, ShowIntro};
constexpr ScreenButton kRatingButton{
    {50, 383}, {9013, 9013, 9013}, CGump::kNoTooltip, [] { OpenWebPage("https://example.invalid/rating"); }};

void AddScreenButton(CGump& screen, const ScreenButton& design)
{
    auto& button = screen.Add<CButtonGump>(design.at, design.arts, design.action);
    button.tooltip = design.tooltip;
    button.raisesParent = false; // The main menu would cover a question that is open.
}

} // namespace

CLoginStepGump::CLoginStepGump() : CGump({}, GumpManager::kLoginScreen)
{
    hitShape = HitShape::Rectangle;
    closable = false;
    inGameArea = true;
}

void CLoginStepGump::Show()
{
    visible = true;
    TakeKeyboard();
}

// Focus is dropped only when this screen or something inside it holds it; a window elsewhere keeps
// the keyboard.
void CLoginStepGump::Hide()
{
    visible = false;
    if (const CGump* focus = GumpManager::Get().focus.Get(); focus != nullptr && focus->IsWithin(*this))
        KillGumpFocus();
}

void CLoginStepGump::ShowNotice(std::string_view text)
{
    Hide();
    OpenWaitingGump(text, {.linked = this});
}

void CLoginStepGump::Update()
{
    // A screen that holds the focus itself runs `TakeKeyboard` again, so that an override can pass
    // it on to an entry field. A modal window keeps the screen from claiming anything.
    if (visible && (!GumpManager::Get().focus || HasFocus()) && GetModalGump() == nullptr)
        TakeKeyboard();
}

CButtonGump& CLoginStepGump::AddNextArrow(GumpAction action, int tooltipNumber)
{
    auto& arrow = Add<CButtonGump>({610, 435}, kNextArrowArts, std::move(action));
    arrow.tooltip = tooltipNumber;
    return arrow;
}

void CLoginStepGump::AddBackArrow(GumpAction action, int tooltipNumber)
{
    Add<CButtonGump>({586, 435}, kBackArrowArts, std::move(action)).tooltip = tooltipNumber;
}

void AddLoginScreenButtons(CGump& screen, bool accountScreen)
{
    for (const ScreenButton& button : kCommonButtons)
        AddScreenButton(screen, button);
    if (accountScreen)
        AddScreenButton(screen, kIntroButton);
    // Needs both the account screen and the locale; the other screens never ask for the locale.
    if (accountScreen && IsRatedLocale())
        AddScreenButton(screen, kRatingButton);
}

CFramedInputControl& AddChoiceField(CGump& screen, Point at, Size size, int asciiFont)
{
    const GumpFont font = GumpFont::Ascii(asciiFont);
    // Centres the text vertically: a field 30 high with a line height of 20 gets a top margin of
    // 5.
    const Point margin{7, (size.height - font.LineHeight()) / 2};
    auto& field =
        screen.Add<CFramedInputControl>(at, size, InputOptions{.font = font, .disabled = true, .margin = margin});
    field.hoverHue = kChoiceHoverHue;
    field.selectedHue = kChoiceSelectedHue;
    return field;
}
