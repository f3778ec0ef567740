/*
 * Edits the actions of one macro as rows, each with an action picker and, if the action needs it,
 * a field for its argument. A row updates its own MacroAction first and then notifies the list,
 * which makes sure an empty row is there and passes the notice on. The owner then reads the result
 * with Actions(). Picking "(NONE)" takes the row out instead.
 */
#include "client2d/windows/options/macro_list_gump.h"

#include <algorithm>

#include "client2d/ui/controls/list_box.h"
#include "client2d/ui/gump_manager.h"

namespace {

constexpr Size kRowSize{270, 26};
constexpr GumpArtId kActionArt = 2445;
constexpr GumpArtId kArgumentArt = 2446;
constexpr GumpArtId kStripArt = 2485;
constexpr int kScrollingRows = 10;
// Listed beside the action types in the same picker, so no MacroActionType may have this value.
constexpr std::uint32_t kNoAction = 99;
constexpr int kGap = 4;

ListBoxControl& OpenList(InputControl& picker, int visibleRows)
{
    const Rect field = picker.ScreenRect();
    return OpenGump<StripListBox>(Point{field.left - 2, field.bottom + 1}, picker, kStripArt, GumpFont::Ascii(1),
                                  visibleRows);
}

std::vector<MacroChoice> OfferedChoices(MacroArgument argument)
{
    std::vector<MacroChoice> choices = GetMacroChoices(argument);
    // Choices without a label are not offered, though BuildArgumentField can still show one that a
    // macro already uses.
    std::erase_if(choices, [](const MacroChoice& choice) { return choice.label.empty(); });
    return choices;
}

void OfferChoices(InputControl& picker, MacroArgument argument)
{
    const bool showsAll = argument == MacroArgument::Direction || argument == MacroArgument::Window ||
                          argument == MacroArgument::SizableWindow;
    ListBoxControl& list = OpenList(picker, showsAll ? 0 : kScrollingRows);
    for (const MacroChoice& choice : OfferedChoices(argument))
        list.AddItem(choice.id, choice.label);
    list.ClampToScreen();
}

} // namespace

// AddPicker can run in the initializer list because it uses nothing but the CControl base, which
// is complete by then.
CMacroCmdGump::CMacroCmdGump(Point at, MacroAction action)
    : CControl(at, kRowSize), action_(std::move(action)), actionPicker_(AddPicker({kGap, kGap}, kActionArt))
{
    opaque = false;
    hitShape = HitShape::Rectangle;
    if (const MacroActionInfo* info = FindMacroAction(action_.type))
        actionPicker_.SetText(info->name);
    actionPicker_.onPicked = [this] { OfferActions(); };
    // Attached after the name is set, so showing the action isn't taken for a pick.
    actionPicker_.onChanged = [this] { ActionPicked(); };
    BuildArgumentField();
}

InputControl& CMacroCmdGump::AddPicker(Point at, GumpArtId art)
{
    return Add<InputControl>(
        at, InputArts{art, art},
        InputOptions{.mode = InputMode::Picker, .maximum = 16, .focusable = false, .centred = true, .margin = {3, 4}});
}

void CMacroCmdGump::BuildArgumentField()
{
    // The field of the previous action goes first, since the new action may need another kind or
    // none. On the first call the handle is empty.
    if (argument_)
        argument_->Close();
    const MacroArgument argument = GetMacroArgument(action_.type);
    // The action picker starts at 4, so one 100 pixels wide would put the argument at 108.
    const Point at{actionPicker_.Position().x + actionPicker_.Width() + kGap, kGap};
    if (argument == MacroArgument::None)
        return;

    if (argument == MacroArgument::Text) {
        argument_ =
            &Add<UnicodeInputControl>(at, InputArts{kArgumentArt, kArgumentArt},
                                      InputOptions{.maximum = 80, .font = GumpFont::UnicodeHued(1, kDefaultTextHue)});
        argument_->SetText(action_.text);
    } else {
        argument_ = &AddPicker(at, kArgumentArt);
        argument_->onPicked = [this, argument] { OfferChoices(*argument_, argument); };
        // Searches all choices rather than the offered ones, so a stored choice without a label is
        // still shown, by its name.
        for (const MacroChoice& choice : GetMacroChoices(argument)) {
            if (choice.id == action_.choice)
                argument_->SetText(choice.label.empty() ? choice.name : choice.label);
        }
    }
    // Writes into action_ before notifying, because the owner answers by reading Action(). The
    // kind of argument is captured by value and fits this field, as another action gets a new
    // field.
    argument_->onChanged = [this, argument] {
        if (argument == MacroArgument::Text)
            action_.text = argument_->WideText();
        else
            action_.choice = static_cast<int>(argument_->Number());
        Notify(onChanged);
    };
}

void CMacroCmdGump::OfferActions()
{
    ListBoxControl& list = OpenList(actionPicker_, kScrollingRows);
    for (const MacroActionInfo& info : Macros::Get().actions) {
        // Actions with nothing to run are known by name but can't be picked.
        if (info.run)
            list.AddItem(static_cast<std::uint32_t>(info.type), info.name);
    }
    list.AddItem(kNoAction, "(NONE)");
    list.ClampToScreen();
}

void CMacroCmdGump::ActionPicked()
{
    // The row is taken out by its list, so the handler ends here and action_ is left alone.
    if (actionPicker_.Number() == kNoAction)
        return Notify(onRemoved);
    // Picking the same action again keeps its argument.
    if (const auto type = static_cast<MacroActionType>(actionPicker_.Number()); type != action_.type) {
        const std::vector<MacroChoice> choices = OfferedChoices(GetMacroArgument(type));
        // A new action starts with an empty text and the first offered choice, or 0 if there is
        // none, so an argument of the old action can't carry over.
        action_ = {type, choices.empty() ? 0 : choices.front().id};
        BuildArgumentField();
    }
    Notify(onChanged);
}

CMacroListGump::CMacroListGump(Point at, Size size)
    : CScrollingColumn(at, size, {size.width - 8, 4}, {size.width - 8, size.height - 14})
{
}

void CMacroListGump::SetActions(std::span<const MacroAction> actions)
{
    RemoveAllRows();
    for (const MacroAction& action : actions)
        AddRow(action);
    KeepEmptyRow();
}

std::vector<MacroAction> CMacroListGump::Actions() const
{
    std::vector<MacroAction> actions;
    for (int index = 0; index < RowCount(); ++index) {
        // Rows without an action are skipped wherever they stand, so an index in the result need
        // not match its row.
        if (const MacroAction& action = RowAt<CMacroCmdGump>(index).Action(); action.type != MacroActionType::None)
            actions.push_back(action);
    }
    return actions;
}

Point CMacroListGump::RowPosition(int line) const
{
    return {10, 14 + kRowSize.height * line};
}

void CMacroListGump::AddRow(const MacroAction& action)
{
    auto& row = Add<CMacroCmdGump>({0, 0}, action);
    row.onChanged = [this] {
        KeepEmptyRow();
        Notify(onChanged);
    };
    row.onRemoved = [this, &row] {
        RemoveRow(row);
        // The row's own handler is still running and onChanged is read from it, so RemoveRow must
        // not destroy the row at once. Going through onChanged also brings back the empty row when
        // a full list has lost one.
        Notify(row.onChanged);
    };
    AppendRow(row);
}

void CMacroListGump::KeepEmptyRow()
{
    // The counts are equal only when no row is empty. Three filled rows give 3 and 3, so one is
    // added; with it there are 4 rows and 3 actions, and nothing happens. A list at the maximum
    // gets no empty row.
    if (const std::size_t rows = RowCount(); rows == Actions().size() && rows < kMaxMacroActions)
        AddRow({});
}
