/*
 * Builds the options window a page at a time and turns rows of the layout table into controls that
 * write their options. BuildOptionsTab fills a list with a label and an item for a row; the item
 * gives its control the option's name, and ApplyOptionElement later uses that name and the item's
 * kind to choose the setter. The window holds weak handles to its pages and their lists, makes a
 * page when it is first shown and hides the page before it. Closing saves macros and options first
 * and then decides on the restart notice.
 */
#include "client3d/windows/options/options_gump.h"

#include <algorithm>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/login/message_boxes.h"
#include "client3d/windows/options/filter_page.h"
#include "client3d/windows/options/macro_editor.h"
#include "pixels/html/html_text.h"
#include "session/macros/macro_file.h"
#include "settings/config_file.h"
#include "settings/options.h"

namespace {

constexpr std::string_view kLayoutTable = "optnkret";
constexpr int kMacroPage = 4;
constexpr int kMiscPage = 8;
constexpr int kFilterPage = 9;
// Indexed by a tab's id less 140200, so the order must stay that of the tabs. ShowPage makes pages
// 4 and 9 from their own classes and does not use their names here.
constexpr const char16_t* kPageLayouts[CInterfaceOptionsGump::kPageCount] = {
    u"soundsetup",     u"helpsetup",    u"languagesetup",  u"chatsetup", u"macrosetup",
    u"interfacesetup", u"displaysetup", u"repsystemsetup", u"miscsetup", u"filtersetup",
};
/// The table's tab of each options list, from 110012 on; the 3D program has no tab 4.
constexpr int kListTabs[] = {0, 1, 2, 3, 5, 6, 7, 8};

constexpr int kLabelMargin = 25;
constexpr int kWidestLabel = 240;
constexpr Pixel kLabelColour = 0x8000;
constexpr int kChoiceWidth = 80;
constexpr int kChoiceHeight = 20;
constexpr std::size_t kLongestChoice = 99;
constexpr int kFontChoices = 3;

/// The kind of option that the item around an element edits.
std::optional<OptionRowKind> KindOfItem(const CElement* element)
{
    // The walk starts at the element itself, so an item passed in gives its own kind. Null, or an
    // element outside an option item, gives no kind, and ApplyOptionElement then goes by the
    // option's name.
    for (const CElement* e = element; e != nullptr; e = e->Parent())
        if (const auto* item = e->As<COptionItem>())
            return item->kind;
    return std::nullopt;
}

// Null for a Dummy row makes MakeOptionItem return nothing, and BuildOptionsTab then adds neither
// item nor label for it.
const char16_t* ItemLayout(OptionRowKind kind)
{
    switch (kind) {
    case OptionRowKind::Checkbox:
        return u"oicheckbox";
    case OptionRowKind::Color:
    case OptionRowKind::Hue:
        return u"oicolor";
    case OptionRowKind::Radio:
    case OptionRowKind::Font:
        return u"oicombo";
    case OptionRowKind::Slider:
        return u"oislider";
    case OptionRowKind::Dummy:
        break;
    }
    return nullptr;
}

std::unique_ptr<CTextArea> MakeChoice(std::u16string_view text, int font)
{
    auto choice =
        std::make_unique<CTextArea>(0, 0, 0, kChoiceWidth, kChoiceHeight, kLabelColour, TextFlag::kSingleLine);
    if (font >= 0)
        choice->SetFont(font);
    choice->SetDisplayText(text.substr(0, kLongestChoice));
    return choice;
}

// A slider's layout may hold several elements with the control's id, while the item's handle keeps
// just the first. Walking the whole tree gives the same range and value to them all.
void SetEverySlider(CElement* element, const OptionRow& row)
{
    if (element->id == OptionsId::kControl)
        element->SetAll(row.minimum, row.value, row.maximum);
    for (CElement* child : element->Children())
        SetEverySlider(child, row);
}

std::unique_ptr<COptionItem> MakeOptionItem(const OptionRow& row)
{
    const char16_t* layout = ItemLayout(row.kind);
    if (layout == nullptr)
        return nullptr;
    auto item = std::make_unique<COptionItem>();
    // The name must be set before the layout is built: OnChildAdded copies it to the control while
    // the children arrive, and a control with an empty name writes no option.
    item->optionName = UniStrFromAscii(row.name);
    item->kind = row.kind;
    BuildFromInterfaceDef(item.get(), layout, 0, BuildFlag::kNoAttach);
    if (CElement* control = item->control.Get()) {
        auto* list = control->As<CBaseList>();
        switch (row.kind) {
        case OptionRowKind::Checkbox:
            // Any value but 0 counts as on, so a row value of 5 becomes 1 in the range 0 to 1.
            // ApplyOptionElement later compares the value with these two ends.
            control->SetAll(0, row.value != 0 ? 1 : 0, 1);
            break;
        case OptionRowKind::Color:
        case OptionRowKind::Hue:
            control->SetValue(row.value);
            break;
        case OptionRowKind::Radio:
            if (list != nullptr) {
                for (const CUnicodeString& choice : row.choices)
                    list->AddItem(MakeChoice(choice, -1), false);
                list->Layout();
                // The value is an index into the choices, so they are added before it is set.
                list->SetValue(row.value);
            }
            break;
        case OptionRowKind::Font:
            if (list != nullptr) {
                for (int font = 0; font < kFontChoices; ++font)
                    list->AddItem(MakeChoice(u"Font", font), false);
                list->Layout();
                // A font number outside the three choices takes the nearest one: 7 selects entry 2
                // and -1 selects entry 0.
                list->SetValue(std::clamp(row.value, 0, kFontChoices - 1));
            }
            break;
        case OptionRowKind::Slider:
            SetEverySlider(item.get(), row);
            break;
        case OptionRowKind::Dummy:
            break;
        }
        control->Refresh();
    }
    if (CElement* label = item->label.Get())
        label->SetDisplayText(row.label);
    return item;
}

void AddOptionLabel(std::u16string_view text, CBaseList& list)
{
    // A view 300 wide gives 275, which is cut to 240; one 200 wide gives 175; one 20 wide gives
    // -5, which is raised to 1. The text is then laid out at that width to learn how high the
    // wrapped label must be.
    int width = list.GetViewRect().Width() - kLabelMargin;
    if (width >= kWidestLabel)
        width = kWidestLabel;
    width = std::max(width, 1);
    const Size wrapped = CHtmlText(text, HtmlFlag::PlainText, kLabelColour).Layout(width);
    auto label = std::make_unique<CSimpleText>(0, 0, 0, width, std::max(wrapped.height, 1), kLabelColour, 0);
    label->SetDisplayText(text);
    list.AddItem(std::move(label), false);
}

/// The first options list that the page has; none when that one is not a list.
WeakHandle<CBaseList> FindOptionsList(const CElement& page)
{
    WeakHandle<CBaseList> rows;
    for (int list = OptionsId::kFirstList; list <= OptionsId::kLastList; ++list)
        if (page.FindDescendantById(list) != nullptr) {
            TakeDescendant(rows, page, list, "list");
            break;
        }
    return rows;
}

void ShowRestartNotice()
{
    const OptionsScript script = LoadOptionsScript(kLayoutTable, OptionPageHeads::Bare);
    OpenOkBox(script.restartNotice, CloseRootGump, u"MessageBoxOk");
}

} // namespace

COptionItem::COptionItem()
{
    description = "element : option item";
}

void COptionItem::OnChildAdded(CElement* child)
{
    // The first child with the control's id wins; a later one does not replace it and is not named
    // here.
    if (child->id == OptionsId::kControl && !control) {
        control = child;
        child->SetName(optionName);
    } else if (child->id == ElementId::kLabelText && child->Is<CTextElement>()) {
        label = child;
    }
    CInterfaceGump::OnChildAdded(child);
}

CInterfaceOptionsGump::CInterfaceOptionsGump()
{
    description = "interface gump : options";
    // Cleared as the window opens, so that OnClosing sees just what was set since then.
    PendingOptions::Get().restartNeeded = false;
    if (CElement* misc = Adopt(MakeInterfaceGump(kPageLayouts[kMiscPage], 0, BuildFlag::kNoAttach))) {
        // The first page goes through TakePage like the others, so ShowPage(8) finds it again and
        // does not build a second one.
        TakePage(kMiscPage, misc);
        current_ = misc;
        currentList_ = pageLists_[kMiscPage];
    }
    BuildFromInterfaceDef(this, u"options", 0, 0);
    id = OptionsId::kGump;
}

void CInterfaceOptionsGump::ShowPage(int index)
{
    if (index < 0 || index >= kPageCount)
        return;
    CElement* page = pages_[static_cast<std::size_t>(index)].Get();
    // A page that was hidden is reused with its state; one never made, or closed meanwhile, is
    // built anew and its handles are replaced.
    if (page == nullptr || page->IsClosed()) {
        if (index == kMacroPage)
            page = Adopt(std::make_unique<CMacroEditGump>());
        else if (index == kFilterPage)
            page = Adopt(std::make_unique<CInterfaceFilterPage>());
        else
            page = Adopt(MakeInterfaceGump(kPageLayouts[index], 0, BuildFlag::kNoAttach));
        if (page != nullptr)
            TakePage(index, page);
    }
    // Choosing the page already on show must not hide it. If the new page could not be made, the
    // old one is still hidden and both current handles become empty, which leaves RestoreDefaults
    // with nothing to do.
    if (CElement* old = current_.Get(); old != nullptr && old != page)
        old->Hide();
    current_ = page;
    currentList_ = page != nullptr ? pageLists_[static_cast<std::size_t>(index)] : nullptr;
    if (page != nullptr)
        page->Show();
}

void CInterfaceOptionsGump::TakePage(int index, CElement* page)
{
    pages_[static_cast<std::size_t>(index)] = page;
    pageLists_[static_cast<std::size_t>(index)] = FindOptionsList(*page);
}

bool CInterfaceOptionsGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && sender->id == OptionsId::kDefaults) {
        RestoreDefaults();
        return true;
    }
    // The tab's id gives the page: 140204 less 140200 is page 4. Messages of other kinds from a
    // tab go on to the base class.
    if (sender != nullptr && message.kind == CElementValue::kSubmitted && sender->id >= OptionsId::kFirstTab &&
        sender->id < OptionsId::kFirstTab + kPageCount) {
        ShowPage(sender->id - OptionsId::kFirstTab);
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

void CInterfaceOptionsGump::RestoreDefaults()
{
    const CBaseList* rows = currentList_.Get();
    if (rows == nullptr)
        return;
    for (CElement* row : rows->Items()) {
        // The list holds labels as well as option items; a label gives no item here and is
        // skipped.
        auto* item = row->As<COptionItem>();
        CElement* control = item != nullptr ? item->control.Get() : nullptr;
        const std::optional<OptionRowKind> kind = KindOfItem(item);
        if (control == nullptr || !kind)
            continue;
        const std::string option = UniStrToAscii(control->name);
        switch (*kind) {
        case OptionRowKind::Checkbox: {
            const bool on = GetOnOffOptionDefault(option);
            SetOnOffOption(option, on);
            // The option is stored first, then the control is moved to the matching end of its own
            // range, the same ends that ApplyOptionElement reads.
            control->SetValue(on ? control->GetMax() : control->GetMin());
            break;
        }
        case OptionRowKind::Color:
        case OptionRowKind::Hue:
            SetColorOption(option, GetColorOptionDefault(option));
            control->SetValue(GetColorOptionDefault(option));
            break;
        case OptionRowKind::Slider:
            SetIntOption(option, GetIntOptionDefault(option));
            control->SetValue(GetIntOptionDefault(option));
            break;
        case OptionRowKind::Font:
            SetFontOption(option, GetFontOptionDefault(option));
            control->SetValue(GetFontOptionDefault(option));
            break;
        case OptionRowKind::Radio:
        case OptionRowKind::Dummy:
            break;
        }
        control->Refresh();
    }
}

void CInterfaceOptionsGump::OnClosing()
{
    // Both files are saved even when every window closes at once; just the notice depends on that.
    SaveMacros();
    SaveOptions();
    // Not while every window goes at once, at a logout or the end of the program: nobody would see the notice.
    if (PendingOptions::Get().restartNeeded && !Interface().closingAll)
        ShowRestartNotice();
    CInterfaceGump::OnClosing();
}

void BuildOptionsTab(CElement* element, Serial /*serial*/)
{
    auto* shown = element != nullptr ? element->As<CBaseList>() : nullptr;
    if (shown == nullptr || element->id < OptionsId::kFirstList || element->id > OptionsId::kLastList)
        return;
    auto& list = *shown;
    // The check above keeps the index within the table. Since tab 4 is left out, list 110016 at
    // index 4 shows tab 5, and 110019 shows tab 8.
    const int tab = kListTabs[element->id - OptionsId::kFirstList];
    const OptionsScript script = LoadOptionsScript(kLayoutTable, OptionPageHeads::Bare);
    for (const OptionRow& row : script.rows) {
        if (row.page != tab)
            continue;
        // The item is made before its label, so a row that yields no item leaves no label behind;
        // in the list the label still comes first.
        if (std::unique_ptr<COptionItem> item = MakeOptionItem(row)) {
            AddOptionLabel(row.label, list);
            list.AddItem(std::move(item), false);
        }
    }
    list.Layout();
}

void ApplyOptionElement(CElement* element)
{
    if (element == nullptr || element->name.empty())
        return;
    const std::string name = UniStrToAscii(element->name);
    // The kind of the surrounding item decides first. A control outside an item is sorted by its
    // name as an on/off or a colour option, and what remains is stored as a number.
    const std::optional<OptionRowKind> kind = KindOfItem(element);
    if (kind == OptionRowKind::Checkbox || (!kind && IsOnOffOption(name))) {
        // A value between the two ends writes nothing.
        if (element->GetValue() == element->GetMax())
            SetOnOffOption(name, true);
        else if (element->GetValue() == element->GetMin())
            SetOnOffOption(name, false);
    } else if (kind == OptionRowKind::Color || kind == OptionRowKind::Hue || (!kind && IsColorOption(name))) {
        SetColorOption(name, element->GetValue());
    } else if (kind == OptionRowKind::Font) {
        SetFontOption(name, element->GetValue());
    } else if (kind == OptionRowKind::Radio) {
        // A radio option is stored as the text of the chosen entry, not its index; an index
        // without an entry writes nothing.
        if (const auto* list = element->As<CBaseList>())
            if (const CElement* chosen = list->ItemAt(element->GetValue()))
                SetTextOption(name, UniStrToAscii(chosen->GetText()));
    } else {
        SetIntOption(name, element->GetValue());
    }
}

void OpenOptionsGump(CElement* /*element*/)
{
    // A window that is already closed but can still be found is not raised; a new one is opened
    // instead.
    if (CElement* open = FindTopLevelGumpById(nullptr, {OptionsId::kGump}); open != nullptr && !open->IsClosed()) {
        open->BringToFront();
        return;
    }
    OpenOnDesktop<CInterfaceOptionsGump>();
}

void RegisterOptionsGumps(InterfaceRegistry& registry)
{
    registry.AddCallback(10003, CallbackKind::kButton, OpenOptionsGump);
    // The same function serves presses and value changes, so check boxes and sliders write their
    // options the same way.
    registry.AddCallback(OptionsId::kControl, CallbackKind::kButton, ApplyOptionElement);
    registry.AddCallback(OptionsId::kControl, CallbackKind::kValue, ApplyOptionElement);
    for (int list = OptionsId::kFirstList; list <= OptionsId::kLastList; ++list)
        registry.listFillers[list] = BuildOptionsTab;
}
