/*
 * Shows help pages in a window and keeps the help buttons of other windows flashing or still. The
 * window's children are caught as the layout adds them, and their submitted messages choose a page
 * that is then written into the text area. Buttons are collected through the registry's hook for
 * top elements and held by weak handles in HelpButtons, which the flash functions walk. Links in
 * rich text either open a topic or change the page in the text area that holds them.
 */
#include "client3d/windows/help/context_help.h"

#include "client3d/ui/buttons.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "session/help/help.h"

namespace {

constexpr std::uint32_t kSearchFlags = TextFlag::kEditable | TextFlag::kSingleLine;
/// The help button's flashing while a topic waits: lit, then normal, in milliseconds.
constexpr int kFlashLit = 500;
constexpr int kFlashNormal = 500;

CTextArea* AsTextArea(CElement* element)
{
    return element != nullptr ? element->As<CTextArea>() : nullptr;
}

template <class Visit>
void ForEachHelpButton(Visit visit)
{
    HelpButtons* kept = HelpButtons::Find();
    if (kept == nullptr)
        return;
    // A visit may close windows; their buttons' handles turn null.
    const std::vector<WeakHandle<CButtonBase>> buttons = kept->buttons;
    for (const WeakHandle<CButtonBase>& button : buttons)
        if (button)
            visit(*button);
}

void TakeHelpButton(CElement& element)
{
    HelpButtons* kept = HelpButtons::Find();
    WeakHandle<CButtonBase> button;
    if (kept == nullptr || !TakeChild(button, &element, HelpId::kHelpButton, "button"))
        return;
    // Dead handles go, and so does an earlier entry for this button, so the list holds a button
    // once however often its window is laid out.
    std::erase_if(kept->buttons, [&](const WeakHandle<CButtonBase>& old) { return !old || old == button.Get(); });
    kept->buttons.push_back(button);
}

void OpenHelpWindowUnlessOpen(CElement* /*button*/)
{
    if (FindContextHelp() == nullptr)
        OpenOnDesktop<CInterfaceContextHelp>();
}

void OpenTopicOfName(CElement* button)
{
    // The name is read as a number, so a button named "12" asks for topic 12. Passing true forces
    // the topic to be shown.
    ShowHelpTopic(static_cast<HelpTopicId>(UniStrToIntAfterSpaces(button->name)), true);
}

} // namespace

CInterfaceContextHelp::CInterfaceContextHelp()
{
    description = "interface : context help window";
    WeakHandle<CElement> self = this;
    BuildFromInterfaceDef(this, u"contexthelp", 0, 0);
    // The build runs with this window already in use, so the handle is asked whether the window
    // still exists before the buttons are reset.
    if (self)
        ResetHelpButton();
}

void CInterfaceContextHelp::SetDisplayText(std::u16string_view shown)
{
    CTextArea* page = pageText.Get();
    if (page == nullptr)
        return;
    page->SetText(shown);
    page->ScrollToTop();
}

void CInterfaceContextHelp::ShowCurrentPage()
{
    SetDisplayText(BuildCurrentHelpPage());
}

void CInterfaceContextHelp::OnChildAdded(CElement* child)
{
    // The page is filled in when its text area arrives, so a new or rebuilt layout needs no
    // further call to show it.
    if (TakeChild(pageText, child, HelpId::kPageText, "text area"))
        ShowCurrentPage();
    else if (TakeChild(searchEntry, child, HelpId::kSearchEntry, "text area"))
        searchEntry->SetTextFlags(kSearchFlags);
    CInterfaceGump::OnChildAdded(child);
}

bool CInterfaceContextHelp::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Showing a page can run code outside this window. If the window is gone afterwards, the
    // message counts as handled and the base method is not called on it.
    WeakHandle<CElement> self = this;
    if (message.kind == CElementValue::kSubmitted && sender != nullptr) {
        switch (sender->id) {
        case HelpId::kIndex:
            if (pageText) {
                PushHelpPage({});
                ShowCurrentPage();
            }
            break;
        case HelpId::kRecent:
            // The recent list is put straight into the text area, with no PushHelpPage call as for
            // the index and a search.
            SetDisplayText(BuildRecentTopicsPage());
            break;
        case HelpId::kBack:
            SetDisplayText(GoBackInHelp());
            break;
        case HelpId::kSearch:
        case HelpId::kSearchEntry:
            if (CTextArea* entry = searchEntry.Get()) {
                // Both the search button and the entry itself lead here; the words are taken from
                // the entry, whichever of them sent the message.
                const CUnicodeString words = entry->PlainText();
                SetKeyboardFocus(entry);
                entry->MoveCursorToEnd();
                PushHelpPage({HelpPageKind::Search, 0, words});
                ShowCurrentPage();
            }
            break;
        default:
            break;
        }
    }
    if (!self)
        return true;
    return CInterfaceGump::Notify(sender, message, from);
}

bool CInterfaceContextHelp::ResizeTo(int w, int h)
{
    const bool resized = CInterfaceGump::ResizeTo(w, h);
    // The base method rebuilds the children when resizing is allowed, so the page is set again
    // once the new layout stands.
    ShowCurrentPage();
    return resized;
}

CInterfaceContextHelp* FindContextHelp()
{
    // Walks only the top-level elements and passes over a help window that is already closed but
    // still in the list.
    for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling())
        if (auto* help = top->As<CInterfaceContextHelp>(); help != nullptr && !top->IsClosed())
            return help;
    return nullptr;
}

CInterfaceContextHelp* OpenContextHelp3D()
{
    if (CInterfaceContextHelp* open = FindContextHelp()) {
        open->ShowCurrentPage();
        open->BringToFront();
        return open;
    }
    WeakHandle<CInterfaceContextHelp> made = OpenOnDesktop<CInterfaceContextHelp>();
    return made.Get();
}

void ResetHelpButton()
{
    ForEachHelpButton([](CButtonBase& button) {
        button.flashLitTime = 0;
        button.flashNormalTime = 0;
        button.flashPhaseStart = 0;
        button.Refresh();
    });
}

void FlashHelpButton()
{
    ForEachHelpButton([](CButtonBase& button) {
        // A button that is already flashing is left alone, so repeated calls do not start its
        // phase over.
        if (button.flashLitTime != 0)
            return;
        button.flashLitTime = kFlashLit;
        button.flashNormalTime = kFlashNormal;
        button.flashPhaseStart = 0;
        button.Refresh();
    });
}

void FollowHelpLinkIn(CElement* text, std::u16string_view link)
{
    constexpr std::u16string_view kTopic = u"?Topic";
    constexpr std::u16string_view kForcedTopic = u"?ForceTopic";
    // The longer prefix is cut off when forced: "?ForceTopic12" gives topic 12 with force,
    // "?Topic12" the same topic without it.
    if (const bool force = link.starts_with(kForcedTopic); force || link.starts_with(kTopic)) {
        ShowHelpTopic(
            static_cast<HelpTopicId>(UniStrToIntAfterSpaces(link.substr((force ? kForcedTopic : kTopic).size()))),
            force);
        return;
    }
    // Other links are left to FollowHelpLink; when it declines one, the text stays as it was.
    if (!FollowHelpLink(link))
        return;
    if (CTextArea* area = AsTextArea(text)) {
        area->SetText(BuildCurrentHelpPage());
        area->ScrollToTop();
    }
}

void RegisterContextHelp(InterfaceRegistry& registry)
{
    registry.AddCallback(HelpId::kHelpButton, CallbackKind::kButton, OpenHelpWindowUnlessOpen);
    registry.AddCallback(HelpId::kTopicButton, CallbackKind::kButton, OpenTopicOfName);
    registry.helpLinks = FollowHelpLinkIn;
    registry.topElementAdded.push_back(TakeHelpButton);
}
