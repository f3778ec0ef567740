/*
 * Carries a new character from the choice of a profession through its stats, skills and starting
 * city to the request that creates it. Buttons post text that RouteMessage turns into steps:
 * SelectProfession lists a category or fills the panel of stats and skills, AcceptSkills opens the
 * city window, and SendCreateCharacter submits. A top-level profession that is no category skips
 * the city window and is submitted at once. The windows share CreationValues::Get().character,
 * which has to hold a step's choices before the next window opens, because opening one lets its
 * predecessor go. Options are known by position, so listing and lookup must count alike.
 */
#include "client3d/windows/login/creation/profession_choice.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "base/text.h"
#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/slider.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/login/creation/char_appearance.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/cliloc.h"
#include "data/skill_names.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/random.h"
#include "session/creation/creation.h"

namespace {

using namespace ProfessionId;

// The option buttons are named with these beginnings. RouteMessage tells their messages apart by
// them, and DescribeHovered reads them from the button under the mouse.
constexpr std::string_view kAdvancedName = "profadvanced";
constexpr std::string_view kOptionPrefix = "profsel";
/// Of a category's children, only this many can be chosen.
constexpr int kChoosableChildren = 4;
// One stat at 60 leaves exactly 10 and 10 for the other two, so the three limits fit together;
// changing one of them alone can make the total unreachable.
constexpr int kStatMin = 10;
constexpr int kStatMax = 60;
constexpr int kStatTotal = 80;
// The maximum is half of the total, so no single skill can hold all the points.
constexpr int kSkillMin = 0;
constexpr int kSkillMax = 50;
constexpr int kSkillTotal = 100;
constexpr int kCityRangeMax = 40;
// The places preselected by race when the player comes from the skills panel; they replace the
// city drawn at random.
constexpr int kElfCity = 0;
constexpr int kHumanCity = 2;
/// The skills that a new character cannot start with.
constexpr int kExcludedSkills[] = {47, 48, 54};

const char* const kThreeSkills = "Please Select Three Different Skills";

/// The number after "profsel:", or -1.
int OptionNumber(std::string_view text)
{
    // "profsel:3" gives 3. Text after the digits is ignored, while missing digits or a number too
    // large for an int give -1.
    const std::string_view prefix = "profsel:";
    if (!text.starts_with(prefix))
        return -1;
    text.remove_prefix(prefix.size());
    int n = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc{} ? n : -1;
}

/// The middle number of "set:%d:%d:%d", or nothing.
std::optional<int> SetValueOf(std::string_view text)
{
    // All three numbers must be present: "set:0:7:40" gives 7, "set:7" gives nothing. The copy
    // into a string supplies the terminating zero that sscanf needs and a string_view does not
    // promise.
    int low = 0, value = 0, high = 0;
    if (std::sscanf(std::string(text).c_str(), "set:%d:%d:%d", &low, &value, &high) != 3)
        return std::nullopt;
    return value;
}

// The number that an element bears as its name, or -1. The whole name must be digits, so "12a" is
// refused, unlike in OptionNumber.
int DecimalName(const CElement* element)
{
    if (element == nullptr)
        return -1;
    const std::string digits = UniStrToUtf8(element->name);
    int n = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc{} && end == digits.data() + digits.size() ? n : -1;
}

// Calls the action for descendants with the wanted id, a parent before its children; the root
// itself is not tested. A closed child is skipped with everything below it. The walk is under way
// while the action runs, so callers that replace elements first collect the matches and change the
// tree afterwards.
template <class Action>
void ForEachDescendant(CElement* root, int wanted, const Action& action)
{
    if (root == nullptr)
        return;
    for (CElement* child : root->Children()) {
        if (child->IsClosed())
            continue;
        if (child->id == wanted)
            action(child);
        ForEachDescendant(child, wanted, action);
    }
}

NewCharacter::Skill SkillPair(const ProfessionEntry& entry, std::size_t n)
{
    // An entry with fewer than three skills starts the missing ones at nothing.
    if (n >= entry.skills.size())
        return {};
    // Clamped before the cast, since a byte would turn 300 into 44 and a negative id into a large
    // skill number.
    return {static_cast<std::uint8_t>(std::max(entry.skills[n].id, 0)),
            static_cast<std::uint8_t>(std::clamp(entry.skills[n].value, 0, 255))};
}

/// The value of a list's vertical bar with the view at the top of the items.
constexpr int kBarAtTop = 100;

/// Scrolls a column so that the row stands at the top of its view, or as near as the end of the column allows.
void ScrollRowIntoView(CBaseList& list, int row)
{
    auto* column = list.As<CVList>();
    const CElement* item = list.ItemAt(row);
    if (column == nullptr || item == nullptr)
        return;
    // What the view cannot show at once. At zero or less the whole column fits, and the division
    // for the bar below would have no valid divisor.
    const int room = column->contentHeight - list.GetViewRect().bottom;
    if (room <= 0)
        return;
    // The row's y moves with the scrolling, so adding the present offset gives its place in the
    // content: y -40 at offset 100 is place 60. With a room of 200 the bar then goes to 100 - 60 *
    // 100 / 200 = 70.
    const int offset = std::clamp(item->y + column->verticalOffset, 0, room);
    // The bar first, which may scroll the column in its coarser steps; then the exact place.
    if (CElement* bar = list.verticalBar.Get())
        bar->SetValue(kBarAtTop - offset * kBarAtTop / room);
    column->verticalOffset = offset;
    column->Layout();
}

/// A place of the city window. A second click on the chosen place reports it again, so that a double click on it
/// can create the character.
class CCityRadio : public CRadioButton {
public:
    using CRadioButton::CRadioButton;
    void OnLeftClick(int px, int py) override
    {
        if (IsSelected() && suppressed == 0 && callback != nullptr) {
            callback(this);
            return;
        }
        CRadioButton::OnLeftClick(px, py);
    }
};

} // namespace

// Adjusts a and b so that they and v add up to the total as far as the limits allow; v itself is
// never changed. The smaller of the two moves in proportion to its size and the larger takes the
// rest. Example with limits 10 to 60 and total 80: a 60, b 10 and v 30 are 20 too many; b becomes
// 9, a 41, then b is clamped to 10 and a settles at 40.
void RebalanceTriple(int& a, int& b, int v, int maximum, int minimum, int total)
{
    const auto clamp = [&](int x) { return std::max(minimum, std::min(maximum, x)); };
    // The points still to hand out, negative when there are too many.
    const int d = total - a - b - v;
    if (a <= b) {
        // With values of zero or more, both are zero here: there is no proportion to share by and
        // the division would be by zero, so both stay.
        if (b == 0)
            return;
        a = std::min(maximum, a + a * d / (2 * b));
        // The passes repeat because clamping one value can upset the sum, which the other then has
        // to make up.
        b = clamp(total - a - v);
        a = clamp(total - b - v);
        b = clamp(total - a - v);
    } else {
        b = std::min(maximum, b + b * d / (2 * a));
        a = clamp(total - b - v);
        b = clamp(total - a - v);
        a = clamp(total - b - v);
    }
}

// The descriptions are consecutive messages, so city 2 is the first message's number plus 2. An
// index outside the cities gets the text for an unknown one.
CUnicodeString GetCityDescription(int city)
{
    if (city < 0 || city >= ProfessionText::kCities)
        return GetClilocString(ProfessionText::kUnknownCity);
    return GetClilocString(ProfessionText::kFirstCity + static_cast<MessageId>(city));
}

// --- The panel of stats and skills ---

CInterfaceAdvancedProfessionGump::CInterfaceAdvancedProfessionGump()
{
    description = "interface gump: char creation (profession - advanced)";
    BuildFromInterfaceDef(this, u"charcreation-profadvanced", 0, 16);
    // The record gets the panel's starting values even if no slider is ever moved.
    StoreValues();
    Hide();
}

// Copies the panel's fields to the shared record. It can be const because the panel itself does
// not change.
void CInterfaceAdvancedProfessionGump::StoreValues() const
{
    NewCharacter& record = CreationValues::Get().character;
    record.strength = static_cast<std::uint8_t>(strength);
    record.dexterity = static_cast<std::uint8_t>(dexterity);
    record.intelligence = static_cast<std::uint8_t>(intelligence);
    for (std::size_t n = 0; n < record.skills.size(); ++n) {
        // No skill chosen, -1, becomes 0 here and can no longer be told from skill 0. AcceptSkills
        // therefore checks the panel's own numbers instead of the record.
        record.skills[n].number = static_cast<std::uint8_t>(std::max(skillNumbers[n], 0));
        record.skills[n].value = static_cast<std::uint8_t>(std::clamp(skillValues[n], 0, kSkillMax));
    }
}

// Binds sliders and lists by three runs of consecutive ids. The place within a run is the array
// index, so the stat sliders must come in the order strength, dexterity, intelligence, and skill
// slider n belongs to skill list n.
void CInterfaceAdvancedProfessionGump::OnChildAdded(CElement* child)
{
    const int which = child->id;
    if (child->Is<CBaseSlider>() && which >= kFirstStatSlider && which < kFirstStatSlider + 3) {
        child->SetMin(kStatMin);
        child->SetMax(kStatMax);
        statSliders[static_cast<std::size_t>(which - kFirstStatSlider)] = child;
        return;
    }
    if (child->Is<CBaseSlider>() && which >= kFirstSkillSlider && which < kFirstSkillSlider + 3) {
        child->SetMin(kSkillMin);
        child->SetMax(kSkillMax);
        skillSliders[static_cast<std::size_t>(which - kFirstSkillSlider)] = child;
        return;
    }
    if (auto* list = child->As<CBaseList>();
        list != nullptr && which >= kFirstSkillList && which < kFirstSkillList + 3) {
        LoadSkillNames();
        const std::vector<SkillName>& names = SkillNames::Get().skills;
        for (int skill = 0; skill < static_cast<int>(names.size()); ++skill) {
            // From here on a row's index and its skill number can differ: with 47 and 48 left out,
            // the row after skill 46 holds skill 49.
            if (std::ranges::find(kExcludedSkills, skill) != std::end(kExcludedSkills))
                continue;
            CElement* row = CreateInterfaceGump(u"skilloption", 0, 0);
            if (row == nullptr)
                continue;
            // The name carries the skill number, which Notify and Refresh read back through
            // DecimalName. The row index would not do for this.
            row->SetNameA(std::to_string(skill));
            const CUnicodeString skillName = UniStrFromAscii(names[static_cast<std::size_t>(skill)].name);
            ForEachDescendant(row, kSkillName, [&](CElement* label) {
                if (auto* area = label->As<CTextArea>())
                    area->SetTextFlags(area->textFlags | TextFlag::kSingleLine);
                label->SetValueFromText(skillName);
            });
            list->AddItem(row, false);
        }
        list->Layout();
        skillLists[static_cast<std::size_t>(which - kFirstSkillList)] = list;
        return;
    }
    CInterfaceGump::OnChildAdded(child);
}

// The same panel serves ready-made professions and free choice, so ShowAdvancedProfession sets the
// lock anew whenever it shows the panel. Handles without an element are skipped.
void CInterfaceAdvancedProfessionGump::SetReadOnly(bool readOnly)
{
    const auto lock = [readOnly](const auto& group) {
        for (const auto& bound : group)
            if (CElement* element = bound.Get())
                element->inputLocked = readOnly;
    };
    lock(statSliders);
    lock(skillSliders);
    lock(skillLists);
}

// Takes the player's changes into the fields and the record: a list sets a skill number, a slider
// its value and those of its two partners. Children that share these ids but are neither list nor
// slider go to the base class.
bool CInterfaceAdvancedProfessionGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender == nullptr)
        return CInterfaceGump::Notify(sender, message, from);
    const int which = sender->id;
    if (which >= kFirstSkillList && which < kFirstSkillList + 3 && !sender->Is<CBaseList>())
        return CInterfaceGump::Notify(sender, message, from);
    if ((which >= kFirstStatSlider && which < kFirstSkillSlider + 3) && !sender->Is<CBaseSlider>())
        return CInterfaceGump::Notify(sender, message, from);
    if (which >= kFirstSkillList && which < kFirstSkillList + 3) {
        auto* list = sender->As<CBaseList>();
        // Stays -1 when the list has no selection or the selected row has no numeric name.
        const int chosen = list != nullptr ? DecimalName(list->selectedItem.Get()) : -1;
        skillNumbers[static_cast<std::size_t>(which - kFirstSkillList)] = chosen;
        StoreValues();
        return true;
    }
    const auto rebalance = [&](std::array<int*, 3> values, std::array<WeakHandle<CElement>, 3>& sliders, int index,
                               int maximum, int minimum, int total) {
        *values[static_cast<std::size_t>(index)] = message.value;
        // The two partners of the moved slider, counted round the three: for index 1 they are 2
        // and then 0.
        int& a = *values[static_cast<std::size_t>((index + 1) % 3)];
        int& b = *values[static_cast<std::size_t>((index + 2) % 3)];
        // The others go in the order of the panel: strength before dexterity before intelligence.
        int& first = index == 1 ? b : a;
        // The order decides ties, because RebalanceTriple scales the first of two equal values and
        // gives the rest to the second. With stats 15 and 15 and the third moved to 50 + 1, the
        // first stays 15 and the second drops to 14.
        int& second = index == 1 ? a : b;
        RebalanceTriple(first, second, message.value, maximum, minimum, total);
        for (int n = 0; n < 3; ++n)
            if (CElement* slider = sliders[static_cast<std::size_t>(n)].Get(); slider != nullptr && n != index) {
                // The moved slider is left out, as it already shows the value that it reported.
                slider->SetValue(*values[static_cast<std::size_t>(n)]);
                slider->Refresh();
            }
        StoreValues();
        return true;
    };
    if (which >= kFirstStatSlider && which < kFirstStatSlider + 3)
        return rebalance({&strength, &dexterity, &intelligence}, statSliders, which - kFirstStatSlider, kStatMax,
                         kStatMin, kStatTotal);
    if (which >= kFirstSkillSlider && which < kFirstSkillSlider + 3)
        return rebalance({&skillValues[0], &skillValues[1], &skillValues[2]}, skillSliders, which - kFirstSkillSlider,
                         kSkillMax, kSkillMin, kSkillTotal);
    Refresh();
    return CInterfaceGump::Notify(sender, message, from);
}

// The opposite way to Notify: writes the fields into the sliders and lists. Code that changes the
// fields has to call it for the panel and the record to follow.
void CInterfaceAdvancedProfessionGump::Refresh()
{
    const int stats[] = {strength, dexterity, intelligence};
    for (std::size_t n = 0; n < 3; ++n) {
        if (CElement* slider = statSliders[n].Get())
            slider->SetValue(stats[n]);
        if (CElement* slider = skillSliders[n].Get())
            slider->SetValue(skillValues[n]);
        if (CBaseList* list = skillLists[n].Get()) {
            // A number without a row falls back to the first row.
            int position = 0;
            for (int row = 0; row < list->GetItemCount(); ++row)
                if (DecimalName(list->ItemAt(row)) == skillNumbers[n]) {
                    position = row;
                    break;
                }
            // The upper end is kept at 0 for an empty list, where the count less one would be -1.
            list->SetRange(0, position, std::max(list->GetItemCount() - 1, 0));
            list->selectedItem = list->ItemAt(position);
            ScrollRowIntoView(*list, position);
        }
    }
    StoreValues();
    CInterfaceGump::Refresh();
}

// --- The professions ---

CInterfaceProfessionGump::CInterfaceProfessionGump()
{
    description = "interface gump: char creation (profession)";
    id = kProfession;
    // The appearance window goes, and stores the name as it does.
    DeleteClosedGumps();
    BuildFromInterfaceDef(this, u"charcreation-profession", 0, 0);
    // The professions must be loaded before the selection below, which lists them; the layout must
    // be built even earlier, as it supplies the list to fill.
    LoadProfessionFile();
    SelectProfession(nullptr);
    CElement::Refresh();
}

void CInterfaceProfessionGump::OnChildAdded(CElement* child)
{
    if (child->Is<CButtonBase>())
        return;
    if (TakeChild(optionList, child, kOptions, "list"))
        return;
    // Only the window's own text: the labels of its buttons have the same id.
    if (child->id == kDescription && child->Is<CTextElement>() && child->Parent() == this &&
        descriptionArea.Get() == nullptr) {
        // The first match is kept, and the handle's null test above turns later ones away.
        descriptionArea = child;
        UpdateDescription();
        return;
    }
    CInterfaceGump::OnChildAdded(child);
}

// Finds the top-level entry at a position, counting from 0. The countdown runs for top-level
// entries alone: with a top-level, a child and another top-level entry, n = 1 passes over the
// child and finds the third. ShowProfessionOptions numbers its buttons in the same way.
const ProfessionEntry* CInterfaceProfessionGump::TopLevelEntry(int n) const
{
    if (n < 0)
        return nullptr;
    for (const ProfessionEntry& entry : CreationValues::Get().professions.Entries())
        if (entry.topLevel && n-- == 0)
            return &entry;
    return nullptr;
}

// Null stands for the top of the list, both as what has no parent and as an answer that
// SelectProfession and ShowProfessionOptions accept.
const ProfessionEntry* CInterfaceProfessionGump::Parent(const ProfessionEntry* entry) const
{
    return entry != nullptr ? CreationValues::Get().professions.FindParent(*entry) : nullptr;
}

// An existing panel may be hidden, since GoUp and GoBack hide it without closing it.
bool CInterfaceProfessionGump::IsPanelShown() const
{
    const CInterfaceAdvancedProfessionGump* shown = panel.Get();
    return shown != nullptr && shown->visible;
}

CUnicodeString CInterfaceProfessionGump::GetProfessionName(int number) const
{
    const ProfessionEntry* entry = number == -1 ? nullptr : CreationValues::Get().professions.FindById(number);
    return entry != nullptr ? GetClilocString(entry->nameMessage) : CUnicodeString();
}

// Besides the ids of entries, -1 stands for no choice yet and 0 for the advanced one; both are
// answered before the search. An unknown id gives an empty text.
CUnicodeString CInterfaceProfessionGump::GetProfessionDescription(int number) const
{
    if (number == -1)
        return GetClilocString(ProfessionText::kChooseProfession);
    if (number == 0)
        return GetClilocString(ProfessionText::kAdvanced);
    const ProfessionEntry* entry = CreationValues::Get().professions.FindById(number);
    return entry != nullptr ? GetClilocString(entry->descriptionMessage) : CUnicodeString();
}

void CInterfaceProfessionGump::UpdateDescription()
{
    // A selected entry comes first; the panel's visibility counts only when nothing is selected.
    const int number = current != nullptr ? current->id : IsPanelShown() ? 0 : -1;
    descriptionText = GetProfessionDescription(number);
    if (CElement* shown = descriptionArea.Get())
        shown->SetValueFromText(descriptionText);
}

// Adds a row for an entry. The number is the option's position in the list shown, not the entry's
// id, and comes back in the button's message for ChooseOption.
void CInterfaceProfessionGump::AddProfessionOption(const ProfessionEntry& entry, int number)
{
    CBaseList* list = optionList.Get();
    if (list == nullptr)
        return;
    CElement* row = CreateInterfaceGump(u"professionoption", 0, 0);
    if (row == nullptr)
        return;
    const CUnicodeString label = GetProfessionName(entry.id);
    ForEachDescendant(row, kOptionName, [&](CElement* shown) { shown->SetValueFromText(label); });
    // The layout's buttons serve as templates for place and parent. They are gathered first
    // because the replacement below alters the tree being walked.
    std::vector<CElement*> templates;
    ForEachDescendant(row, kOptionButton, [&](CElement* button) { templates.push_back(button); });
    for (CElement* old : templates) {
        auto* shown = old->As<CButtonBase>();
        if (shown == nullptr)
            continue;
        auto button = std::make_unique<CSimpleButton>(kOptionButton, old->x, old->y, entry.art, entry.art + 1,
                                                      entry.art + 1, 0, 0, PostValueToParent, u"");
        // Gives "profsel:2" for the third option, the form that OptionNumber reads.
        button->SetNameA(std::string(kOptionPrefix) + ":" + std::to_string(number));
        CElement::Adopt(old->Parent(), std::move(button));
        CloseElement(old);
    }
    list->AddItem(row, false);
}

// Lists the top level for null and the children for a category; another kind of entry leaves the
// list empty.
void CInterfaceProfessionGump::ShowProfessionOptions(const ProfessionEntry* entry)
{
    CBaseList* list = optionList.Get();
    if (list == nullptr)
        return;
    list->Clear();
    const ProfessionList& professions = CreationValues::Get().professions;
    if (entry == nullptr) {
        // Counts the top-level entries alone, as TopLevelEntry does when the number comes back.
        int number = 0;
        for (const ProfessionEntry& each : professions.Entries())
            if (each.topLevel)
                AddProfessionOption(each, number++);
        if (CElement* row = CreateInterfaceGump(u"advancedoption", 0, 0)) {
            ForEachDescendant(row, kOptionButton, [](CElement* button) {
                button->SetNameA(kAdvancedName);
                if (auto* pressable = button->As<CButtonBase>())
                    pressable->callback = PostValueToParent;
            });
            list->AddItem(row, false);
        }
    } else if (entry->category) {
        int number = 0;
        for (const std::string& childName : entry->children) {
            const ProfessionEntry* child = professions.FindByName(childName);
            if (child == nullptr) {
                // The listing ends here instead of skipping the name, so the numbers already given
                // still equal the indexes in children that ChooseOption uses.
                Host().ReportProblem(UniStrFromAscii("Couldn't find Profession " + childName +
                                                     " in profession.txt.  Please insure that KR is fully installed "
                                                     "on your computer."));
                break;
            }
            AddProfessionOption(*child, number++);
        }
    }
    list->Layout();
}

// Makes the panel at the first call and reuses it later, so it keeps its values while hidden. This
// window owns it; the handle only refers to it.
CInterfaceAdvancedProfessionGump* CInterfaceProfessionGump::ShowAdvancedProfession(bool readOnly)
{
    CInterfaceAdvancedProfessionGump* shown = panel.Get();
    if (shown == nullptr) {
        shown = Adopt(std::make_unique<CInterfaceAdvancedProfessionGump>());
        panel = shown;
    }
    shown->Refresh();
    shown->SetReadOnly(readOnly);
    shown->Show();
    return shown;
}

void CInterfaceProfessionGump::SelectProfession(const ProfessionEntry* entry)
{
    current = entry;
    if (entry == nullptr || entry->category) {
        ShowProfessionOptions(entry);
    } else {
        // Shown first because this call also creates the panel whose fields are filled next.
        CInterfaceAdvancedProfessionGump* shown = ShowAdvancedProfession(true);
        shown->strength = entry->strength;
        shown->dexterity = entry->dexterity;
        shown->intelligence = entry->intelligence;
        for (std::size_t n = 0; n < 3; ++n) {
            const NewCharacter::Skill pair = SkillPair(*entry, n);
            shown->skillNumbers[n] = pair.number;
            shown->skillValues[n] = pair.value;
        }
        shown->Show();
        // Brings the new fields into the sliders and lists and, through StoreValues, into the
        // record; the refresh inside ShowAdvancedProfession still ran with the previous values.
        shown->Refresh();
        CreationValues::Get().character.profession = static_cast<std::uint8_t>(entry->id);
    }
    UpdateDescription();
}

void CInterfaceProfessionGump::CreateAtOnce()
{
    // A ready-made profession needs no more choices: the character goes to a random city now. The city window
    // without its layout only draws that city; it is never shown, so it goes at once.
    const CInterfaceCityChoiceGump city(false);
    // Must follow the draw above, since the city is read from the record.
    SendCreateCharacter();
}

// Sorts messages by sender and text. Option buttons are known by the beginning of their text, the
// up button's "used" goes to GoUp, and accept and back are known by id alone.
bool CInterfaceProfessionGump::RouteMessage(CElement* sender, std::string_view message, CElement* from)
{
    if (sender == nullptr)
        return CInterfaceGump::RouteMessage(sender, message, from);
    const bool isButton = sender->Is<CButtonBase>();
    if (isButton && message != "used") {
        if (message.starts_with(kAdvancedName)) {
            ChooseAdvanced();
            return true;
        }
        if (message.starts_with(kOptionPrefix)) {
            if (sender->id == kOptionButton)
                ChooseOption(OptionNumber(message));
            else if (sender->id == kUp)
                ShowProfessionOptions(Parent(current));
            return true;
        }
    } else if (isButton && sender->id == kUp) {
        GoUp();
        return true;
    }
    if (sender->id == kAccept) {
        AcceptSkills();
        return true;
    }
    if (sender->id == kBack) {
        GoBack();
        return true;
    }
    return CInterfaceGump::RouteMessage(sender, message, from);
}

void CInterfaceProfessionGump::ChooseAdvanced()
{
    CreationValues::Get().character.profession = 0;
    ShowAdvancedProfession(false);
    // Set directly because UpdateDescription would prefer the text of a category that is still
    // selected.
    descriptionText = GetProfessionDescription(0);
    if (CElement* shown = descriptionArea.Get())
        shown->SetValueFromText(descriptionText);
}

void CInterfaceProfessionGump::ChooseOption(int n)
{
    // With nothing selected the number counts top-level entries; within a category it is an index
    // into its children. OptionNumber's -1 fits neither and does nothing.
    if (current == nullptr) {
        // A number that names no top-level entry is ignored.
        const ProfessionEntry* entry = TopLevelEntry(n);
        if (entry == nullptr)
            return;
        SelectProfession(entry);
        // A category at the top only lists its children; a profession creates the character.
        if (!entry->category)
            CreateAtOnce();
    } else if (current->category && n >= 0 && n < static_cast<int>(current->children.size()) &&
               n < kChoosableChildren) {
        // Choosing a child fills the locked panel and waits for the accept button, unlike a
        // profession at the top level, which is created at once. A name without an entry is
        // ignored.
        if (const ProfessionEntry* entry =
                CreationValues::Get().professions.FindByName(current->children[static_cast<std::size_t>(n)]))
            SelectProfession(entry);
    }
}

void CInterfaceProfessionGump::GoUp()
{
    if (current != nullptr)
        SelectProfession(Parent(current));
    if (CInterfaceAdvancedProfessionGump* shown = panel.Get()) {
        shown->Hide();
        // Needed again after hiding: at the top level a visible panel had made the text that of
        // the advanced choice.
        UpdateDescription();
    }
}

/// Three distinct skills go on to the city; else a box says that three are needed.
void CInterfaceProfessionGump::AcceptSkills()
{
    const CInterfaceAdvancedProfessionGump* shown = panel.Get();
    // Without a panel the three equal numbers fail the test below, so the box appears.
    const std::array<int, 3> skills = shown != nullptr ? shown->skillNumbers : std::array<int, 3>{0, 0, 0};
    const bool distinct = skills[0] != skills[1] && skills[0] != skills[2] && skills[1] != skills[2];
    // Being distinct is not enough: -1, 5 and 9 differ, yet one skill is not chosen.
    const bool known = std::ranges::none_of(skills, [](int skill) { return skill < 0; });
    if (distinct && known) {
        if (shown != nullptr)
            shown->StoreValues();
        auto* city = OpenOnDesktop<CInterfaceCityChoiceGump>(true);
        // Replaces the random city drawn by the window's constructor. This window may be gone by
        // now, so nothing here touches its members.
        city->SetCity(CreationValues::Get().character.elf ? kElfCity : kHumanCity);
    } else {
        auto* box = OpenOkBox(UniStrFromAscii(kThreeSkills), CloseRootGump, u"MessageBoxOk");
        box->MakeModal();
    }
}

// Goes back one step at a time: a visible panel is hidden first, and with none the appearance
// window opens.
void CInterfaceProfessionGump::GoBack()
{
    if (CInterfaceAdvancedProfessionGump* shown = panel.Get(); shown != nullptr && shown->visible) {
        shown->Hide();
        UpdateDescription();
    } else {
        OpenOnDesktop<CInterfaceAppearanceGump>();
    }
}

// Runs at each Animate and changes descriptionText alone; the text area keeps what
// UpdateDescription or ChooseAdvanced put there. Away from this window's option buttons the text
// is emptied.
void CInterfaceProfessionGump::DescribeHovered()
{
    const Point mouse = GetMousePosition();
    const CElement* under = HitTestInterface(mouse.x, mouse.y, nullptr, true, false);
    if (under == nullptr || under->id != kOptionButton || !under->Is<CButtonBase>() || !IsAncestorOf(under)) {
        descriptionText.clear();
        return;
    }
    const std::string hovered = UniStrToUtf8(under->name);
    if (hovered.starts_with(kAdvancedName)) {
        descriptionText = GetProfessionDescription(0);
        return;
    }
    const int n = OptionNumber(hovered);
    // Looked up by the same positions as in ChooseOption. If nothing is found, the text stays as
    // it was.
    const ProfessionEntry* entry = nullptr;
    if (current != nullptr) {
        if (n >= 0 && n < static_cast<int>(current->children.size()))
            entry = CreationValues::Get().professions.FindByName(current->children[static_cast<std::size_t>(n)]);
    } else {
        entry = TopLevelEntry(n);
    }
    if (entry != nullptr)
        descriptionText = GetClilocString(entry->descriptionMessage);
}

void CInterfaceProfessionGump::Animate()
{
    DescribeHovered();
    CInterfaceGump::Animate();
}

// --- The starting city ---

CInterfaceCityChoiceGump::CInterfaceCityChoiceGump(bool withLayout)
{
    description = "interface gump: char creation (city choice)";
    id = kCityChoice;
    // The profession window goes, and its panel with it, whose values are in the record already.
    DeleteClosedGumps();
    // Drawn before the layout is built, because OnChildAdded passes the city on to the selector.
    // Writing it to the record at once is all that CreateAtOnce needs from this constructor.
    city = RandomInt(ProfessionText::kCities);
    CreationValues::Get().character.cityIndex = static_cast<std::uint8_t>(city);
    if (!withLayout)
        return;
    BuildFromInterfaceDef(this, u"charcreation-citychoice", 0, 0);
    std::vector<CRadioButton*> places;
    ForEachDescendant(this, kCitySelector, [&](CElement* place) {
        if (auto* radio = place->As<CRadioButton>(); radio != nullptr && radio->Parent() == this)
            places.push_back(radio);
    });
    // OnChildAdded binds a selector only while the handle is empty. Without this reset it would go
    // on referring to a button closed below instead of the first replacement.
    selector = nullptr;
    for (CRadioButton* old : places) {
        // Copies everything it needs from the old button, so it must be made before that one is
        // closed.
        auto place = std::make_unique<CCityRadio>(old->id, old->group, old->radioValue, old->x, old->y,
                                                  old->IsSelected(), old->arts, PostValueToParent, old->label,
                                                  std::optional<std::u16string_view>(old->onLabel));
        CloseElement(old);
        Adopt(std::move(place));
    }
    Refresh();
}

void CInterfaceCityChoiceGump::OnChildAdded(CElement* child)
{
    if (child->id == kCitySelector && selector.Get() == nullptr) {
        selector = child;
        if (auto* button = child->As<CButtonBase>())
            button->callback = PostValueToParent;
        child->SetAll(0, city, kCityRangeMax);
        return;
    }
    if (auto* button = child->As<CButtonBase>(); button != nullptr && child->id == kCitySelector)
        button->callback = PostValueToParent;
    CInterfaceGump::OnChildAdded(child);
}

void CInterfaceCityChoiceGump::Refresh()
{
    const CUnicodeString described = GetCityDescription(city);
    ForEachDescendant(this, kCityText, [&](CElement* shown) {
        shown->SetValueFromText(described);
        // A new description is read from its beginning, even if the previous one was scrolled
        // down.
        if (auto* area = shown->As<CTextArea>())
            area->ScrollToTop();
    });
    CInterfaceGump::Refresh();
}

void CInterfaceCityChoiceGump::SetCity(int n)
{
    city = n;
    CreationValues::Get().character.cityIndex = static_cast<std::uint8_t>(n);
    // The selector may itself be the source of the choice; it is set only when it shows another
    // value.
    if (CElement* shown = selector.Get(); shown != nullptr && shown->GetValue() != n)
        shown->SetAll(0, n, kCityRangeMax);
    Refresh();
}

bool CInterfaceCityChoiceGump::RouteMessage(CElement* sender, std::string_view message, CElement* from)
{
    if (sender != nullptr && sender->id == kCitySelector) {
        const Ticks now = GetTimeMs();
        // The comparison must come before SetCity, while city is still the previous choice. Two
        // quick clicks on place 3 create the character; a click on 3 and then on 4 merely moves
        // the choice. chosenBefore_ keeps the first click from being timed against a choice that
        // never took place.
        if (const std::optional<int> chosen = SetValueOf(message)) {
            const bool again =
                chosenBefore_ && *chosen == city && static_cast<Ticks>(now - lastChoice_) < kDoubleClickTime;
            if (again) {
                SendCreateCharacter();
                return true;
            }
            SetCity(*chosen);
        }
        lastChoice_ = now;
        chosenBefore_ = true;
        return true;
    }
    if (sender != nullptr && sender->Is<CButtonBase>() && sender->id == kBack) {
        OpenOnDesktop<CInterfaceProfessionGump>();
        return true;
    }
    if (sender != nullptr && sender->Is<CButtonBase>() && sender->id == kAccept) {
        SendCreateCharacter();
        return true;
    }
    return CInterfaceGump::RouteMessage(sender, message, from);
}

// Takes the slot and the city from the record, so callers must have stored their choices before
// this call.
void SendCreateCharacter()
{
    const NewCharacter& record = CreationValues::Get().character;
    SubmitCreationInSlot(record.slot, record.cityIndex);
}
