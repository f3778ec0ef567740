/*
 * Lets the player edit macros: name, key, modifiers and a list of command rows. The editor works
 * on draft_, and Refresh copies the current macro into the fields and rows. In the other
 * direction, a row stores the change it hears from its children and passes the message up to the
 * editor, which rewrites the macro's actions from the rows and applies the draft. While
 * refreshing_ is set, messages from these fields are swallowed, so that filling the window does
 * not count as editing. Action numbers start at 1 and follow the order of the macro action table.
 */
#include "client3d/windows/options/macro_editor.h"

#include "client3d/windows/game/magic/icons.h"

#include <algorithm>
#include <utility>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "data/cliloc.h"

namespace {

using namespace MacroEditId;

constexpr MessageId kNoActionName = 3002131;
constexpr int kChoiceWidth = 100;
constexpr int kChoiceHeight = 20;
constexpr Pixel kChoiceColour = 0x8000;
// Limit on a typed argument, counted in UTF-16 units.
constexpr std::size_t kLongestArgument = 255;

// Maps an action number to the message that names it. The numbers follow two runs with a few
// exceptions between them: 34 gives 3002109, 35 is looked up as 1060857, and 38 gives 3002112
// because the second run's offset is one lower.
MessageId ActionNameOf(int action)
{
    if (action <= 34)
        return static_cast<MessageId>(3002075 + action);
    constexpr std::pair<int, MessageId> kOthers[] = {
        {35, 1060857}, {36, 1060858}, {37, 1070892}, {57, 1070786}, {58, 1076227}};
    for (const auto& [number, message] : kOthers)
        if (number == action)
            return message;
    return static_cast<MessageId>(3002074 + action);
}

/// The windows of the open, close, minimize and maximize actions, and whether the last two offer them.
struct WindowChoice {
    MessageId name;
    bool sizable;
};
// The position in this table is the number stored as the macro's argument, so moving or removing
// an entry would change what existing arguments mean.
constexpr WindowChoice kWindows[] = {
    {3002132, true},  {3002133, true},  {3002134, true},  {3000129, true},  {3002136, true},
    {3002137, true},  {3002138, true},  {3002139, true},  {3002140, false}, {3002141, false},
    {3002142, false}, {3002143, false}, {1060854, true},  {1060855, true},  {1060856, true},
    {1070814, true},  {1070815, true},  {1063308, false}, {1031600, true},  {3001024, false},
};

enum class ArgumentKind { None, Text, Direction, Window, SizableWindow, Skill, Spell, Hand, Virtue };

// Decides which control a row shows for an action and what fills its choices. An action that is
// not listed takes no argument.
ArgumentKind ArgumentOf(int action)
{
    switch (action) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 28:
    case 30:
    case 42:
    case 43:
    case 56:
        return ArgumentKind::Text;
    case 5:
        return ArgumentKind::Direction;
    case 8:
    case 9:
        return ArgumentKind::Window;
    case 10:
    case 11:
        return ArgumentKind::SizableWindow;
    case 13:
        return ArgumentKind::Skill;
    case 15:
        return ArgumentKind::Spell;
    case 24:
        return ArgumentKind::Hand;
    case 57:
        return ArgumentKind::Virtue;
    default:
        return ArgumentKind::None;
    }
}

std::unique_ptr<CSimpleText> MakeEntry(std::u16string_view text, int number)
{
    auto entry =
        std::make_unique<CSimpleText>(0, 0, 0, kChoiceWidth, kChoiceHeight, kChoiceColour, TextFlag::kSingleLine);
    entry->SetDisplayText(text);
    // The number travels in the element's name, since its place in the list need not match it.
    // ChosenNumber and SelectNumber read it back from there.
    entry->SetNameA(std::to_string(number));
    return entry;
}

/// The number of the entry that the list has chosen, if any.
std::optional<int> ChosenNumber(const CElement* element)
{
    const auto* list = element != nullptr ? element->As<CBaseList>() : nullptr;
    const CElement* chosen = list != nullptr ? list->ItemAt(list->GetValue()) : nullptr;
    // Gives no number when the element is not a list, nothing is chosen or the entry has no name,
    // so callers can keep the value they have.
    if (chosen == nullptr || chosen->name.empty())
        return std::nullopt;
    return UniStrToIntAfterSpaces(chosen->name);
}

// Chooses the entry that carries the number, not the one at that position. If no entry carries it,
// the list's choice stays as it was.
void SelectNumber(CBaseList* list, int number)
{
    if (list == nullptr)
        return;
    const std::vector<CElement*> items = list->Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (UniStrToIntAfterSpaces(items[i]->name) == number && !items[i]->name.empty()) {
            list->SetValue(static_cast<int>(i));
            return;
        }
}

std::span<const MacroActionInfo> ActionTable()
{
    return Macros::Get().actions;
}

MacroActionType TypeOfAction(int action)
{
    const std::span<const MacroActionInfo> table = ActionTable();
    // Action numbers start at 1 and table places at 0, so action 1 reads place 0. Numbers outside
    // the table give None, which CommitRows leaves out of the macro.
    return action >= 1 && action <= static_cast<int>(table.size()) ? table[static_cast<std::size_t>(action - 1)].type
                                                                   : MacroActionType::None;
}

// The reverse of TypeOfAction: a type found at place 4 gives action 5. A type that the table lacks
// gives kNewRowAction.
int ActionOfType(MacroActionType type)
{
    const std::span<const MacroActionInfo> table = ActionTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].type == type)
            return static_cast<int>(i) + 1;
    return kNewRowAction;
}

// The search starts at the parent and climbs, because the row sits inside a list and not directly
// in the editor. A row that has not been added to the list yet finds none.
CMacroEditGump* EditorOf(CElement* element)
{
    for (CElement* e = element != nullptr ? element->Parent() : nullptr; e != nullptr; e = e->Parent())
        if (auto* editor = e->As<CMacroEditGump>())
            return editor;
    return nullptr;
}

void SetToggle(CElement* toggle, bool on)
{
    // On and off are the ends of the toggle's own range; IsAtMaximum reads the state back in the
    // same way.
    if (toggle != nullptr)
        toggle->SetValue(on ? toggle->GetMax() : toggle->GetMin());
}

bool IsAtMaximum(const CElementValue& message)
{
    return message.value == message.max;
}

} // namespace

// --- A row ---

CMacroCommandItem::CMacroCommandItem()
{
    description = "interface gump : macro command item";
    id = kRow;
}

// Resets just the stored values. The controls keep showing the old command until Refresh is
// called.
void CMacroCommandItem::Clear()
{
    action = kNewRowAction;
    argument = 0;
    text.clear();
}

void CMacroCommandItem::OnChildAdded(CElement* child)
{
    // Only direct children are taken as the row's argument controls, not elements deeper inside
    // them.
    if (child->Parent() == this) {
        TakeChild(argumentText_, child, kArgumentText);
        TakeChild(argumentChoices_, child, kArgumentChoice, "list");
    }
    if (child->id == kArgumentText && child->Is<CTextArea>()) {
        if (auto* entry = child->As<CTextElement>())
            entry->textFlags |= TextFlag::kEditable | TextFlag::kPlainText | TextFlag::kSingleLine;
        child->SetDisplayText(text);
    } else if (auto* list = child->As<CBaseList>(); list != nullptr && child->id == kAction) {
        actions_ = list;
        // The entries are numbered from 1 to match the action numbers, with the entry for no
        // action placed last. Layout runs once, after all of them are in.
        for (int n = 1; n <= kMacroEditorActions; ++n)
            list->AddItem(MakeEntry(GetClilocString(ActionNameOf(n)), n), false);
        list->AddItem(MakeEntry(GetClilocString(kNoActionName), kNoAction), false);
        list->Layout();
    }
    CInterfaceGump::OnChildAdded(child);
}

// Rebuilds the choices for the current action and then chooses the stored argument. Both action
// and argument must therefore be set before the call.
void CMacroCommandItem::FillChoices(CBaseList* list)
{
    list->Clear();
    const auto add = [list](std::u16string_view label, int number) { list->AddItem(MakeEntry(label, number), false); };
    switch (ArgumentOf(action)) {
    case ArgumentKind::Direction:
        for (const MacroChoice& choice : GetMacroChoices(MacroArgument::Direction))
            add(UniStrFromAscii(choice.label), choice.id);
        break;
    case ArgumentKind::Window:
    case ArgumentKind::SizableWindow:
        // Entries that cannot be sized are left out for the actions that need it, but the others
        // keep their table position as number: position 12 becomes the ninth entry of the
        // shortened list and still stores 12.
        for (std::size_t n = 0; n < std::size(kWindows); ++n)
            if (ArgumentOf(action) == ArgumentKind::Window || kWindows[n].sizable)
                add(GetClilocString(kWindows[n].name), static_cast<int>(n));
        break;
    case ArgumentKind::Skill:
        for (const MacroChoice& choice : GetMacroChoices(MacroArgument::Skill))
            add(UniStrFromAscii(choice.label), choice.id);
        break;
    case ArgumentKind::Spell:
        for (const MacroChoice& choice : GetMacroChoices(MacroArgument::Spell))
            add(UniStrFromAscii(choice.label), choice.id);
        break;
    case ArgumentKind::Hand:
        add(GetClilocString(3002144), 1);
        add(GetClilocString(3002145), 2);
        break;
    case ArgumentKind::Virtue:
        add(GetClilocString(1025319), 1);
        add(GetClilocString(1025386), 2);
        add(GetClilocString(1025310), 3);
        break;
    case ArgumentKind::None:
    case ArgumentKind::Text:
        break;
    }
    list->Layout();
    SelectNumber(list, argument);
}

// Brings the controls in line with action, argument and text. Both argument controls are hidden
// first and at most one is shown again, so nothing remains from the previous action.
void CMacroCommandItem::Refresh()
{
    SelectNumber(actions_.Get(), IsUsed() ? action : kNoAction);
    CBaseList* choices = argumentChoices_.Get();
    CElement* entry = argumentText_.Get();
    if (choices != nullptr)
        choices->Hide();
    if (entry != nullptr)
        entry->Hide();
    const ArgumentKind kind = IsUsed() ? ArgumentOf(action) : ArgumentKind::None;
    if (kind == ArgumentKind::Text && entry != nullptr) {
        entry->SetDisplayText(text);
        entry->Show();
        // A row that takes text also takes the keyboard focus whenever it is refreshed.
        SetKeyboardFocus(entry);
    } else if (kind != ArgumentKind::None && kind != ArgumentKind::Text && choices != nullptr) {
        FillChoices(choices);
        choices->Show();
    }
    CElement::Refresh();
}

// Stores the change in the row first and then tells the editor, which reads the values from the
// rows. The sender is passed on unchanged because the editor decides by its id, and the row goes
// along as the origin.
bool CMacroCommandItem::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr)
        return CInterfaceGump::Notify(sender, message, from);
    if (sender->id == kArgumentText) {
        text = CUnicodeString(std::u16string_view(sender->GetText()).substr(0, kLongestArgument));
    } else if (sender->id == kArgumentChoice) {
        if (const std::optional<int> number = ChosenNumber(sender))
            argument = *number;
    } else if (sender->id == kAction) {
        if (const std::optional<int> number = ChosenNumber(sender)) {
            // An argument number means something else under another action, such as a skill
            // instead of a window, so it is dropped. Choosing the same action again keeps it.
            if (*number != action)
                argument = 0;
            action = *number;
            Refresh();
        }
    } else {
        return CInterfaceGump::Notify(sender, message, from);
    }
    if (CMacroEditGump* editor = EditorOf(this))
        return editor->Notify(sender, message, this);
    return true;
}

// --- The editor ---

CMacroEditGump::CMacroEditGump()
{
    description = "interface gump : macro edit";
    // Building and filling the window can make its fields send messages; the flag stays set until
    // the first refresh is done.
    refreshing_ = true;
    BuildFromInterfaceDef(this, u"macrosetup", 0, BuildFlag::kNoAttach);
    id = kEditor;
    if (CBaseList* list = rowList_.Get()) {
        for (CMacroCommandItem*& row : rows_) {
            // The list owns the rows, and rows_ keeps plain pointers to them in display order.
            // Each row is built from its definition before it is added.
            auto made = std::make_unique<CMacroCommandItem>();
            BuildFromInterfaceDef(made.get(), u"macrocommand", 0, BuildFlag::kNoAttach);
            made->Refresh();
            row = list->AddItem(std::move(made), false);
        }
        list->Layout();
    }
    Refresh();
    refreshing_ = false;
}

void CMacroEditGump::OnChildAdded(CElement* child)
{
    // A child is taken as the key field or the name field, and both become editable plain text.
    // The length limit is for the name alone.
    if (TakeChild(keyField_, child, kKey, "text area") || TakeChild(nameField_, child, kName, "text area")) {
        auto* entry = child->As<CTextArea>();
        entry->textFlags |= TextFlag::kEditable | TextFlag::kPlainText;
        if (child->id == kName)
            entry->SetMaxLength(static_cast<int>(kMaxMacroNameLength));
    }
    TakeChild(rowList_, child, kRows, "list");
    TakeChild(ctrlToggle_, child, kCtrl);
    TakeChild(altToggle_, child, kAlt);
    TakeChild(shiftToggle_, child, kShift);
    CInterfaceGump::OnChildAdded(child);
}

// Shows the current macro's name in the field and passes the macro on to the icons. It also runs
// after a key or modifier change, because the displayed name is worked out from the whole macro.
void CMacroEditGump::ShowName()
{
    if (CTextArea* shown = nameField_.Get()) {
        const Macro* macro = draft_.Current();
        shown->SetDisplayText(macro != nullptr ? MacroDisplayName(*macro) : CUnicodeString());
    }
    ShowMacroOnIcons(*this, draft_.Current());
}

void CMacroEditGump::Refresh()
{
    // The earlier value is put back at the end instead of false, so a refresh inside the
    // constructor does not end the constructor's own protection.
    const bool wasRefreshing = std::exchange(refreshing_, true);
    const Macro* macro = draft_.Current();
    if (CTextArea* key = keyField_.Get())
        key->SetDisplayText(macro != nullptr && macro->key != Key::None ? UniStrFromAscii(GetMacroKeyName(macro->key))
                                                                        : CUnicodeString());
    SetToggle(ctrlToggle_.Get(), macro != nullptr && macro->modifiers.ctrl);
    SetToggle(altToggle_.Get(), macro != nullptr && macro->modifiers.alt);
    SetToggle(shiftToggle_.Get(), macro != nullptr && macro->modifiers.shift);
    ShowName();

    // With 3 actions, rows 0 to 2 show them, row 3 is cleared and offered for a new command, and
    // the later rows are hidden. When the actions fill all the rows, no free row is shown.
    const std::size_t used = macro != nullptr ? std::min(macro->actions.size(), rows_.size()) : 0;
    for (std::size_t j = 0; j < rows_.size(); ++j) {
        CMacroCommandItem* row = rows_[j];
        if (row == nullptr)
            continue;
        if (j < used) {
            const MacroAction& command = macro->actions[j];
            row->action = ActionOfType(command.type);
            row->argument = command.choice;
            row->text = command.text;
            row->Show();
        } else {
            row->Clear();
            // The first free row takes a new command.
            j == used ? row->Show() : row->Hide();
        }
        row->Refresh();
    }
    if (CBaseList* list = rowList_.Get())
        list->Layout();
    refreshing_ = wasRefreshing;
}

// Adds a macro to the draft and shows it without applying the draft.
void CMacroEditGump::AppendMacro()
{
    draft_.Add();
    Refresh();
}

// Moves the gap that a freed row leaves down to the end by copying each following used row one
// place up. Rows holding A, free, B, C become A, B, C, free. The row objects stay where they are;
// only their contents move.
void CMacroEditGump::CompactRows()
{
    for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
        CMacroCommandItem* free = rows_[i];
        CMacroCommandItem* next = rows_[i + 1];
        if (free->IsUsed() || !next->IsUsed())
            continue;
        free->action = next->action;
        free->argument = next->argument;
        free->text = next->text;
        free->Refresh();
        free->Show();
        next->Clear();
        next->Refresh();
        next->Hide();
    }
    const auto lastUsed = std::find_if(rows_.rbegin(), rows_.rend(), [](const auto* row) { return row->IsUsed(); });
    // The distance from the reverse end is the index just after the last used row: with rows 0 and
    // 1 used it is 2, and with none used it is 0. When the last row is used it equals the row
    // count, and there is no row to offer.
    const std::size_t firstFree = static_cast<std::size_t>(rows_.rend() - lastUsed);
    if (firstFree < rows_.size()) {
        rows_[firstFree]->Clear();
        rows_[firstFree]->Refresh();
        rows_[firstFree]->Show();
    }
    if (CBaseList* list = rowList_.Get())
        list->Layout();
}

// Rewrites the current macro's whole action list from the rows, so the rows must hold their final
// values before this is called.
void CMacroEditGump::CommitRows()
{
    // With every macro deleted, the rows start a new one.
    if (draft_.Current() == nullptr)
        draft_.Add();
    Macro& macro = *draft_.Current();
    macro.actions.clear();
    // Used rows are written one after another, so that a free row between two loses neither.
    for (const CMacroCommandItem* row : rows_)
        if (row->IsUsed() && TypeOfAction(row->action) != MacroActionType::None)
            macro.actions.push_back({TypeOfAction(row->action), row->argument, row->text});
}

void CMacroEditGump::Publish()
{
    draft_.Apply();
}

/// The children whose change edits the macro; a change made while the window refreshes them is its own.
static bool IsMacroField(int child)
{
    return child == kAlt || child == kCtrl || child == kShift || child == kKey || child == kName || child == kRow ||
           child == kAction || child == kArgumentText || child == kArgumentChoice;
}

bool CMacroEditGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr)
        return CInterfaceGump::Notify(sender, message, from);
    // The message is reported as handled although nothing is stored. Otherwise a half-filled
    // window could be written back over the macro that is being shown.
    if (IsMacroField(sender->id) && refreshing_)
        return true;
    switch (sender->id) {
    case kAlt:
    case kCtrl:
    case kShift:
        SetModifier(sender->id, IsAtMaximum(message));
        return true;
    case kKey:
        TakeKey(*sender);
        return true;
    case kName:
        TakeName(*sender);
        return true;
    case kNew:
        AppendMacro();
        return true;
    case kDelete:
        draft_.Delete();
        Refresh();
        return true;
    case kNext:
        draft_.CycleNext();
        Refresh();
        return true;
    case kPrevious:
        draft_.CyclePrevious();
        Refresh();
        return true;
    case kRow:
    case kAction:
        // A new action can free a row or use up the free one, so the rows are put in order before
        // they are written. Argument changes leave the order alone and begin at the next step.
        CompactRows();
        [[fallthrough]];
    case kArgumentText:
    case kArgumentChoice:
        CommitRows();
        Publish();
        return true;
    default:
        return CInterfaceGump::Notify(sender, message, from);
    }
}

// Expects kAlt, kCtrl or kShift; any other id would count as shift. With no current macro, one is
// added first, so there is always a macro to hold the modifier.
void CMacroEditGump::SetModifier(int toggle, bool held)
{
    if (draft_.Current() == nullptr)
        AppendMacro();
    KeyModifiers& modifiers = draft_.Current()->modifiers;
    bool& flag = toggle == kAlt ? modifiers.alt : toggle == kCtrl ? modifiers.ctrl : modifiers.shift;
    flag = held;
    ShowName();
    Publish();
}

void CMacroEditGump::TakeKey(const CElement& entry)
{
    const bool appended = draft_.Current() == nullptr;
    if (appended)
        AppendMacro();
    // If the entry is not a key entry, the macro keeps the key it has.
    if (const auto* key = entry.As<CKeyTextArea>(); key != nullptr)
        draft_.Current()->key = static_cast<Key>(key->virtualKey);
    ShowName();
    // AppendMacro refreshed the window before the key was stored, so a newly added macro needs a
    // second refresh for its key to be shown.
    if (appended)
        Refresh();
    Publish();
}

/// With no macro to name, the entry is emptied.
void CMacroEditGump::TakeName(CElement& entry)
{
    if (Macro* macro = draft_.Current()) {
        macro->name = CUnicodeString(std::u16string_view(entry.GetText()).substr(0, kMaxMacroNameLength));
        // The icons are updated directly and not through ShowName, which would also write to the
        // entry that the player is typing in.
        ShowMacroOnIcons(*this, macro);
        Publish();
    } else {
        entry.SetDisplayText(u"");
    }
}

void CMacroEditGump::OnClosing()
{
    // The draft is applied once more on closing, since new, delete and the previous and next steps
    // do not call Publish themselves. This is skipped when Macros no longer exists.
    if (Macros::Find() != nullptr)
        Publish();
    CInterfaceGump::OnClosing();
}
