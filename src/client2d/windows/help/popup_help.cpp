/*
 * Opens the popup help at the mouse, or for sticky help where it was last dragged, and replaces an
 * earlier popup unless persistent help keeps that one.
 */
#include "client2d/windows/help/popup_help.h"

#include "client2d/ui/gump_manager.h"
#include "data/language.h"
#include "platform/input.h"
#include "settings/help_settings.h"
#include "settings/settings_in_use.h"

namespace {

constexpr Size kPopupHelpSize{160, 100};

} // namespace

CBorderedTextWindow::CBorderedTextWindow(Point at, Size size, CUnicodeString text)
    : CBorderedLog(HelpSettings::Get().popupHelpSticky ? PopupHelp::Get().lastDraggedTo : at,
                   {.wrap = true, .lineLimit = 1, .popupHelpFont = true})
{
    Log().AddLine({std::move(text), static_cast<Pixel>(HelpSettings::Get().popupHelpTextColor)});
    Resize(size);
    closesOnRightRelease = true;
}

void CBorderedTextWindow::OnMouseDrag(Point at)
{
    // The point of the press stays in grabbed_ for the whole drag, and the new position is stored
    // for the next sticky popup.
    if (grabbed_)
        MoveBy(at - *grabbed_, true);
    PopupHelp::Get().lastDraggedTo = Position();
}

void InitPopupHelpDefault()
{
    if (SettingsInUse::Get().popupHelpDecided)
        return;
    SettingsInUse::Get().popupHelpShown = !EqualsNoCase(GetLanguageName(), "english");
    SettingsInUse::Get().popupHelpDecided = true;
}

void ShowPopupHelp(CUnicodeString text)
{
    // Must come before the test, which reads the setting that this call may still have to decide.
    InitPopupHelpDefault();
    if (!SettingsInUse::Get().popupHelpShown ||
        (HelpSettings::Get().popupHelpPersistant && FindGump<CBorderedTextWindow>() != nullptr))
        return;
    ClosePopupHelp();
    // Half the size is taken off to centre the window: a mouse at (300, 200) gives (220, 150).
    const Point at = Input::Get().mouse - Rect::At({}, kPopupHelpSize).Center();
    OpenGump<CBorderedTextWindow>(at, kPopupHelpSize, std::move(text));
}

void ClosePopupHelp()
{
    CloseGumps<CBorderedTextWindow>();
}
