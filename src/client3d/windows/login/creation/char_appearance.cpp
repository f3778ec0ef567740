/*
 * Lets the player choose gender, race, hair, beard and hues on a turning figure, for a new
 * character or for a race change. Layout children are bound by their ids as they are added. Their
 * values arrive through Notify, and Refresh copies them into the window's fields and on into the
 * record in CreationValues. Draw runs UpdatePreview, which compares the fields with what was last
 * drawn and dresses the figure anew. Both windows must build the layout, set the pickers from the
 * looks and only then call Refresh, because Refresh takes the bound controls as the truth.
 */
#include "client3d/windows/login/creation/char_appearance.h"

#include <algorithm>
#include <numbers>

#include "base/text.h"
#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/colour_elements.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/paperdoll/paperdoll_gump.h"
#include "client3d/windows/login/account_login.h"
#include "client3d/windows/login/creation/profession_choice.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/cliloc.h"
#include "net/network.h"
#include "net/requests/login_requests.h"
#include "net/session_state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/creation/creation.h"
#include "settings/account_settings.h"
#include "world/objects/world_objects.h"

namespace {

using namespace AppearanceId;

// The place in this list is the place in the core's table of human styles, so the two orders must
// agree. Place 10 is also fixed in BindList as an entry for one gender.
constexpr std::u16string_view kHumanHairEntries[] = {
    u"hairbald",    u"hairshort", u"hairlong",     u"hairpony",     u"hairmohawk", u"hairpageboy",
    u"hairtopknot", u"haircurly", u"hairreceding", u"hairpigtails", u"hairbuns",
};
// The elves' list has its own order, and kElfStyleOfEntry leads from it to the core's table: entry
// 2, "hairelf5", is place 5 there. A change here needs the same change in that table and in the
// places that BindList uses.
constexpr std::u16string_view kElfHairEntries[] = {
    u"hairbald", u"hairelf1", u"hairelf5", u"hairelf2", u"hairelf3",  u"hairelf4",
    u"hairelf6", u"hairelf7", u"hairelf8", u"hairelf9", u"hairelf10",
};
/// The places of the elves' list in the shared table of elven styles.
constexpr int kElfStyleOfEntry[] = {0, 1, 5, 2, 3, 4, 6, 7, 8, 9, 10};
constexpr std::u16string_view kBeardEntries[] = {
    u"facialnone",     u"facialgoatee",        u"faciallongbeard",     u"facialshortbeard",
    u"facialmustache", u"facialshorfullbeard", u"faciallongfullbeard", u"facialvandyke",
};

// The starting looks of a new character.
constexpr HueId kFirstSkinHue = 1001;
constexpr int kSkinHues = 56;
constexpr HueId kFirstHairHue = 1101;
constexpr int kHairHues = 47;
constexpr int kClothHues = 1000;
// A place in the hair list, not a graphic; HairStyleFromIndex turns it into one.
constexpr int kShortHair = 1;
// A picker value, not a hue: it goes to SetValue directly, and PickerValue reads it back as hue
// 906.
constexpr int kElfSkinStart = 905;
/// Where an elf whose hair no longer suits the gender goes: a short style that everybody may wear.
constexpr int kElfFallbackHair = 4;

constexpr std::uint32_t kNameFlags = TextFlag::kEditable | TextFlag::kPlainText | TextFlag::kSingleLine;
constexpr int kNameLength = 16;
// The entry itself is set to 16 characters. This limit and the next one cut whatever text the
// entry returns, when the name is checked and when it is stored.
constexpr std::size_t kLongestNameRead = 45;
constexpr std::size_t kLongestStoredName = 50;
constexpr int kEndKey = 0xE023;
/// The record keeps this many characters of a name.
constexpr std::size_t kLongestCharacterName = 39;

constexpr float kTurnSpeed = 0.3F;
constexpr float kFinishSpeed = 0.8F;
constexpr float kFullTurn = 2.0F * std::numbers::pi_v<float>;

constexpr const char* kInvalidName = "You have chosen an invalid name.  Please choose again.";

// The span is used after `looks` is gone, so HairStyles() has to point to a table that does not
// live inside the object.
std::span<const HairStyle> CoreStyles(bool elf)
{
    Looks looks;
    looks.elf = elf;
    return looks.HairStyles();
}

const HairStyle* StyleOfEntry(int index, bool elf)
{
    // The index is checked against the window's list and then used on the core's table, so that
    // table needs a style for each listed entry. An elf's entry 4 gives place 3, a human's entry
    // 10 stays 10, and 11 gives null for both.
    const std::span<const HairStyle> styles = CoreStyles(elf);
    if (index < 0 || index >= static_cast<int>(HairEntries(elf).size()))
        return nullptr;
    const int place = elf ? kElfStyleOfEntry[index] : index;
    return &styles[static_cast<std::size_t>(place)];
}

// Pickers count from 0 and hues from 1: a picker at 1000 means hue 1001, so hue 0 cannot be
// picked. A picker that is not bound gives the fallback, which lets callers pass the present hue
// and keep it.
int PickerValue(const WeakHandle<CElement>& picker, HueId fallback)
{
    const CElement* shown = picker.Get();
    return shown != nullptr ? shown->GetValue() + 1 : fallback;
}

// The reverse of PickerValue: hue 1001 sets the picker to 1000. Both must shift by the same one,
// or the hue would drift each time Refresh reads it back.
void SetPicker(const WeakHandle<CElement>& picker, int hue)
{
    if (CElement* shown = picker.Get())
        shown->SetValue(hue - 1);
}

bool IsOn(const WeakHandle<CElement>& toggle, bool fallback)
{
    const CElement* shown = toggle.Get();
    return shown != nullptr ? shown->GetValue() != 0 : fallback;
}

/// The index of the list's entry under the mouse, or -1.
int EntryUnderMouse(CBaseList* items)
{
    if (items == nullptr || !items->visible)
        return -1;
    Point mouse = GetMousePosition();
    // From here on the point is relative to the list, so the borders are 0 and the list's own
    // size; the right and lower edges no longer belong to it.
    items->ScreenToLocal(mouse.x, mouse.y);
    if (mouse.x < 0 || mouse.y < 0 || mouse.x >= items->width || mouse.y >= items->height)
        return -1;
    CElement* entry = items->ItemAtPoint(mouse);
    return entry != nullptr ? items->IndexOf(entry) : -1;
}

void OpenCharSelectionAgain(CElement* /*button*/)
{
    // The old selection window is closed before the new one opens, so that a search by this id
    // does not meet two of them.
    if (CElement* old = FindTopLevelGumpById(nullptr, {LoginId::kCharSelection}))
        CloseElement(old);
    OpenOnDesktop<CInterfaceCharSelection>();
}

void ShowNameProblem(std::string_view problem, CElement* entry)
{
    auto* box = OpenOkBox(UniStrFromAscii(problem), CloseRootGump, u"MessageBoxOk");
    box->MakeModal();
    // Without an entry only the box opens. Otherwise the focus returns to the name, so that the
    // player can correct it after the notice.
    if (entry != nullptr) {
        entry->OnKey(kEndKey);
        SetKeyboardFocus(entry);
    }
}

} // namespace

// The choice comes from `chosen_` and not from the list's value, which its scroll bars change as
// well. The slots are 0 for humans' hair, 1 for elves' hair and 2 for anything else, the beards. A
// list that is not bound gives -1, which callers take as "keep what you have".
int CInterfaceAppearanceGump::Chosen(const WeakHandle<CBaseList>& list) const
{
    const CElement* shown = list.Get();
    if (shown == nullptr)
        return -1;
    const int* slot = shown->id == kHumanHairList ? &chosen_[0] : shown->id == kElfHairList ? &chosen_[1] : &chosen_[2];
    return *slot;
}

void CInterfaceAppearanceGump::Choose(CBaseList* items, int index)
{
    if (items == nullptr)
        return;
    int& slot = items->id == kHumanHairList ? chosen_[0] : items->id == kElfHairList ? chosen_[1] : chosen_[2];
    slot = index;
    // With 11 entries the numbers are 0, the index and 10. The max keeps the last one at 0 for an
    // empty list, where the count less one would be -1.
    items->SetRange(0, index, std::max(items->GetItemCount() - 1, 0));
    items->selectedItem = items->ItemAt(index);
}

std::span<const std::u16string_view> HairEntries(bool elf)
{
    return elf ? std::span<const std::u16string_view>(kElfHairEntries) : kHumanHairEntries;
}

std::span<const std::u16string_view> BeardEntries()
{
    return kBeardEntries;
}

// An index outside the list leaves the style as it is, so `current` is the value to keep and not a
// default style. The same index means different graphics for the two races, hence callers ask
// again when the race changes.
GraphicId HairStyleFromIndex(int index, bool elf, GraphicId current)
{
    const HairStyle* style = StyleOfEntry(index, elf);
    return style != nullptr ? style->item : current;
}

// Beards have no table of places: the entry's index is used on the core's table as it stands, so
// kBeardEntries must follow that table's order.
GraphicId FacialHairFromIndex(int index, GraphicId current)
{
    const std::span<const HairStyle> beards = Looks::BeardStyles();
    return index >= 0 && index < static_cast<int>(beards.size()) ? beards[static_cast<std::size_t>(index)].item
                                                                 : current;
}

bool IsHairEntryShown(int index, bool elf, bool female)
{
    const HairStyle* style = StyleOfEntry(index, elf);
    if (style == nullptr)
        return false;
    // A style that the core keeps for men at creation only is every gender's here.
    return (style->wearers != HairStyle::Wearers::Men || !female) &&
           (style->wearers != HairStyle::Wearers::Women || female);
}

// The looks are drawn before the layout is built, because the children read the fields while they
// are bound: the toggles take gender and race, and the preview dresses the figure. The pickers are
// then set from the same fields, so the Refresh after it reads back what was drawn.
CInterfaceAppearanceGump::CInterfaceAppearanceGump()
{
    description = "interface gump: char creation (appearance)";
    id = kAppearance;
    DeleteClosedGumps();
    skinHue = static_cast<HueId>(kFirstSkinHue + RandomInt(kSkinHues));
    hairHue = static_cast<HueId>(kFirstHairHue + RandomInt(kHairHues));
    beardHue = hairHue;
    // The 1 + follows the pickers, whose lowest value 0 stands for hue 1.
    pantsHue = static_cast<HueId>(1 + RandomInt(kClothHues));
    shirtHue = static_cast<HueId>(1 + RandomInt(kClothHues));
    hairIndex = kShortHair;
    hairStyle = HairStyleFromIndex(kShortHair, false, 0);
    CreationValues::Get().character.female = false;
    CreationValues::Get().character.elf = false;
    BuildFromInterfaceDef(this, u"charcreation-appearance", 0, 0);
    SetPickersFromLooks();
    Refresh();
    ShowOnlyPicker(nullptr);
}

// Only fills the fields. The layout is left to the constructor of CInterfaceRaceChangeGump, since
// the object is not yet of that type while this one runs, and binding the children asks for
// exactly that type.
CInterfaceAppearanceGump::CInterfaceAppearanceGump(bool raceChangeFemale, bool raceChangeElf)
{
    // The record's looks are the character's; the server says the gender and the race.
    const NewCharacter& record = CreationValues::Get().character;
    female = raceChangeFemale;
    elf = raceChangeElf;
    skinHue = record.skinHue;
    hairHue = record.hairHue;
    beardHue = record.beardHue;
    pantsHue = record.pantsHue;
    shirtHue = record.shirtHue;
    hairStyle = record.hairStyle;
    beardStyle = record.beardStyle;
    // A character that was played rather than made in this session is known by its looks in the world.
    if (const WorldObjects* world = WorldObjects::Find();
        world != nullptr && world->player && SessionState::Get().inWorld) {
        const CMobile& player = *world->player;
        skinHue = player.hue;
        const CItem* hair = player.GetEquipment(PreviewLayer::kHair);
        // No hair item means style 0, while the hue stays the record's, so the hair picker still
        // has a hue to start from.
        hairStyle = hair != nullptr ? hair->graphic : GraphicId{0};
        hairHue = hair != nullptr ? hair->hue : hairHue;
        const CItem* beard = player.GetEquipment(PreviewLayer::kBeard);
        beardStyle = beard != nullptr ? beard->graphic : GraphicId{0};
        beardHue = beard != nullptr ? beard->hue : beardHue;
    }
    // Looks for the entry that matches the graphic worn. If none does, the index stays 0 but
    // `hairStyle` keeps the real graphic, so a style missing from the list is not lost by opening
    // the window.
    hairIndex = 0;
    for (int index = 0; index < static_cast<int>(HairEntries(elf).size()); ++index)
        if (HairStyleFromIndex(index, elf, 0) == hairStyle)
            hairIndex = index;
    beardIndex = 0;
    for (int index = 0; index < static_cast<int>(BeardEntries().size()); ++index)
        if (FacialHairFromIndex(index, 0) == beardStyle)
            beardIndex = index;
}

CInterfaceAppearanceGump::~CInterfaceAppearanceGump() = default;

void CInterfaceAppearanceGump::SetPickersFromLooks()
{
    SetPicker(skinPicker, skinHue);
    SetPicker(hairHuePicker, hairHue);
    SetPicker(beardHuePicker, beardHue);
    SetPicker(shirtPicker, shirtHue);
    SetPicker(pantsPicker, pantsHue);
    // For a race change the elves' picker starts at the character's own skin. In creation the
    // random skin hue comes from the human range, so the elves' picker gets a start of its own.
    if (Is<CInterfaceRaceChangeGump>())
        SetPicker(elfSkinPicker, skinHue);
    else if (CElement* picker = elfSkinPicker.Get())
        picker->SetValue(kElfSkinStart);
    SetPicker(elfHairHuePicker, hairHue);
    // Without this the list's remembered choice could differ from the index, and the next Refresh
    // would replace the looks with the list's choice.
    Choose(HairList(), hairIndex);
    Choose(beardList.Get(), beardIndex);
}

// A race change binds no name entry, so there the handle is empty and the record's name stays. The
// entry must still exist here, which is why the name is read before the base class closes the
// window.
void CInterfaceAppearanceGump::OnClosing()
{
    // The name reaches the record as the window goes, cut to what the record holds.
    if (const CElement* entry = nameEntry.Get()) {
        const CUnicodeString entered = entry->GetText();
        const std::u16string_view typed = std::u16string_view(entered).substr(0, kLongestStoredName);
        CreationValues::Get().character.name = UniStrToUtf8(typed).substr(0, kLongestCharacterName);
    }
    preview.Release();
    CInterfaceGump::OnClosing();
}

// A click is posted as a submit, which ends the choice in OnChildPressed. Hovering posts a value,
// which OnChildChanged only applies to the looks. The picker stays hidden until ShowOnlyPicker
// shows it.
void CInterfaceAppearanceGump::BindPicker(CElement* child, WeakHandle<CElement>& slot, int palette)
{
    slot = child;
    if (auto* picker = child->As<CColorPicker>()) {
        picker->clickCallback = PostSubmitToParent;
        picker->hoverCallback = PostValueToParent;
        picker->SetPalette(palette);
    }
    child->Hide();
}

void CInterfaceAppearanceGump::BindList(CElement* child, WeakHandle<CBaseList>& slot,
                                        std::span<const std::u16string_view> entries)
{
    auto* list = child->As<CBaseList>();
    slot = list;
    if (list != nullptr) {
        list->selectionCallback = PostSubmitToParent;
        // The list is laid out once, after all entries are in and the gender's entries have been
        // noted.
        for (const std::u16string_view entry : entries)
            if (CElement* made = CreateInterfaceGump(entry, 0, 0))
                list->AddItem(made, false);
        // The entries that one gender only is offered, by their places.
        if (entries.data() == kHumanHairEntries) {
            // The slots of `genderEntries_` run parallel to the rows of kOneGender in
            // UpdateGenderStyles: slot 0 is human entry 10, slots 1 to 4 are elf entries 1, 6, 2
            // and 9. A change of order in one place needs the same in the other.
            genderEntries_[0] = list->ItemAt(10);
        } else if (entries.data() == kElfHairEntries) {
            genderEntries_[1] = list->ItemAt(1);
            genderEntries_[2] = list->ItemAt(6);
            genderEntries_[3] = list->ItemAt(2);
            genderEntries_[4] = list->ItemAt(9);
        }
        list->Layout();
    }
    child->Hide();
}

/// Whether the element is of the kind that the window binds under its id. A list's scroll bars report under the
/// list's id too, and must not take its place.
static bool IsBindable(const CElement* child)
{
    switch (child->id) {
    case kSkinPicker:
    case kHairHuePicker:
    case kBeardHuePicker:
    case kShirtPicker:
    case kPantsPicker:
    case kElfSkinPicker:
    case kElfHairHuePicker:
        return child->Is<CColorPicker>();
    case kHumanHairList:
    case kElfHairList:
    case kBeardList:
    case kUnusedList:
        return child->Is<CBaseList>();
    case kGender:
    case kRace:
        return child->Is<CButtonBase>();
    default:
        // Other ids pass without a look at their type, so BindFormChild and BindPreviewChild cast
        // where the kind matters.
        return true;
    }
}

void CInterfaceAppearanceGump::OnChildAdded(CElement* child)
{
    // Only direct children count as form buttons; a nested element with the same id must not take
    // a button's place.
    if (child->Parent() == this)
        TakeFormButton(child);
    if (!IsBindable(child))
        return CInterfaceGump::OnChildAdded(child);
    // The first binder that answers true keeps the child from the base window. Some binders change
    // a child and still answer false, so that the base handles it as well.
    if (BindPickerChild(child) || BindListChild(child) || BindToggleChild(child) || BindFormChild(child))
        return;
    CInterfaceGump::OnChildAdded(child);
}

void CInterfaceAppearanceGump::TakeFormButton(CElement* child)
{
    TakeChild(acceptButton_, child, kAccept);
    for (std::size_t n = 0; n < kOpeners.size(); ++n)
        TakeChild(openers_[n], child, kOpeners[n]);
}

// `openers_` runs parallel to kOpeners, so the position found in one is the index into the other.
// An unknown id and a button that is not there both give null.
CElement* CInterfaceAppearanceGump::Opener(int opener) const
{
    const auto* place = std::ranges::find(kOpeners, opener);
    return place != kOpeners.end() ? openers_[static_cast<std::size_t>(place - kOpeners.begin())].Get() : nullptr;
}

bool CInterfaceAppearanceGump::BindPickerChild(CElement* child)
{
    const bool raceChange = Is<CInterfaceRaceChangeGump>();
    switch (child->id) {
    case kSkinPicker:
        BindPicker(child, skinPicker, 0);
        return true;
    case kHairHuePicker:
        BindPicker(child, hairHuePicker, 1);
        return true;
    case kBeardHuePicker:
        BindPicker(child, beardHuePicker, 2);
        return true;
    case kShirtPicker:
        if (!raceChange)
            BindPicker(child, shirtPicker, 3);
        // In a race change the clothes cannot be chosen: the picker is not bound and the child
        // goes on to the base window. The empty handle then makes PickerValue return the present
        // hue, so the clothes keep their colours.
        return !raceChange;
    case kPantsPicker:
        if (!raceChange)
            BindPicker(child, pantsPicker, 4);
        return !raceChange;
    case kElfSkinPicker:
        BindPicker(child, elfSkinPicker, 7);
        return true;
    case kElfHairHuePicker:
        BindPicker(child, elfHairHuePicker, 8);
        return true;
    default:
        return false;
    }
}

bool CInterfaceAppearanceGump::BindListChild(CElement* child)
{
    switch (child->id) {
    case kHumanHairList:
        BindList(child, humanHairList, kHumanHairEntries);
        // The entries were made just now and are all still visible; this hides those that the
        // present gender is not offered.
        UpdateGenderStyles();
        return true;
    case kElfHairList:
        BindList(child, elfHairList, kElfHairEntries);
        UpdateGenderStyles();
        return true;
    case kBeardList:
        BindList(child, beardList, kBeardEntries);
        return true;
    case kUnusedList:
        child->Hide();
        return true;
    default:
        return false;
    }
}

bool CInterfaceAppearanceGump::BindToggleChild(CElement* child)
{
    const bool raceChange = Is<CInterfaceRaceChangeGump>();
    if (child->id == kGender) {
        genderToggle = child;
        // The toggle must show the field's value from the start, because Refresh takes the toggle
        // as the truth and would otherwise change the gender. In a race change it is disabled, as
        // the server sets the gender.
        child->SetValue(female ? 1 : 0);
        child->toolTipNumber = static_cast<int>(AppearanceText::kGenderTip);
        if (raceChange)
            child->SetDisabledState(1);
        return true;
    }
    if (child->id != kRace)
        return false;
    raceToggle = child;
    child->SetValue(elf ? 1 : 0);
    if (raceChange) {
        child->SetDisabledState(1);
        // Needs `raceToggle`, which was set above; before that the call would find no toggle and
        // do nothing.
        RenewRaceTip();
    } else {
        child->toolTipNumber = static_cast<int>(AppearanceText::kHumanTip);
    }
    return true;
}

/// Binds the name, the form's buttons and the preview; false leaves the child to the base window.
bool CInterfaceAppearanceGump::BindFormChild(CElement* child)
{
    const bool raceChange = Is<CInterfaceRaceChangeGump>();
    switch (child->id) {
    case kName:
        if (auto* entry = child->As<CTextArea>(); entry != nullptr && !raceChange) {
            nameEntry = child;
            entry->SetTextFlags(kNameFlags);
            entry->SetMaxLength(kNameLength);
            entry->SetValueFromText(GetClilocString(AppearanceText::kNamePreset));
            return true;
        }
        return false;
    case kBack:
        // The callback is set, but the answer is false, so the base window still handles the
        // button like any other.
        if (auto* button = child->As<CButtonBase>(); button != nullptr && !raceChange)
            button->callback = OpenCharSelectionAgain;
        return false;
    case kAccept:
        child->SetDisabledState(0);
        child->toolTipNumber = 0;
        return false;
    case kAlwaysHidden:
        child->Hide();
        return true;
    case kRangeA:
        child->SetAll(100, 145, 190);
        return false;
    case kRangeB:
        child->SetAll(65, 155, 240);
        return false;
    case kTurning:
        turning = true;
        return false;
    default:
        return BindPreviewChild(child);
    }
}

bool CInterfaceAppearanceGump::BindPreviewChild(CElement* child)
{
    if (child->As<CPaperdollElement>() == nullptr)
        return false;
    child->Hide();
    // Must come before BuildPreview, which returns at once while this is false. The element of the
    // layout only marks that a figure is wanted and stays hidden.
    previewWanted_ = true;
    BuildPreview();
    return true;
}

// An element can leave the window and still exist for a while, so a weak handle alone would not
// become empty. Clearing it here keeps later calls from using a control that is no longer part of
// the window.
void CInterfaceAppearanceGump::OnChildRemoved(CElement* child)
{
    for (WeakHandle<CElement>* slot : {&skinPicker, &hairHuePicker, &beardHuePicker, &shirtPicker, &pantsPicker,
                                       &elfSkinPicker, &elfHairHuePicker, &genderToggle, &raceToggle, &nameEntry})
        if (slot->Get() == child)
            *slot = nullptr;
    for (WeakHandle<CBaseList>* slot : {&humanHairList, &elfHairList, &beardList})
        if (slot->Get() == child)
            *slot = nullptr;
    CInterfaceGump::OnChildRemoved(child);
}

// Leaves the slot and the name alone: OpenCharacterCreation sets the slot before the window opens,
// and OnClosing stores the name.
void CInterfaceAppearanceGump::StoreLooks()
{
    NewCharacter& record = CreationValues::Get().character;
    record.female = female;
    record.elf = elf;
    record.skinHue = skinHue;
    record.hairStyle = hairStyle;
    record.hairHue = hairHue;
    // The beard stays in the record when it leaves the figure; the request leaves it out for a woman or an elf.
    record.beardStyle = beardStyle;
    record.beardHue = beardHue;
    record.shirtHue = shirtHue;
    record.pantsHue = pantsHue;
}

// Values go one way here, from the controls to the fields and then to the record. The race comes
// before the gender, because UpdateGenderStyles corrects the hair of the present race only.
void CInterfaceAppearanceGump::Refresh()
{
    skinHue = static_cast<HueId>(PickerValue(elf ? elfSkinPicker : skinPicker, skinHue));
    hairHue = static_cast<HueId>(PickerValue(elf ? elfHairHuePicker : hairHuePicker, hairHue));
    beardHue = static_cast<HueId>(PickerValue(beardHuePicker, beardHue));
    pantsHue = static_cast<HueId>(PickerValue(pantsPicker, pantsHue));
    shirtHue = static_cast<HueId>(PickerValue(shirtPicker, shirtHue));

    // Nothing happens while the list agrees with the index, so a style that is in no list survives
    // a Refresh.
    if (const int listed = Chosen(elf ? elfHairList : humanHairList); listed >= 0 && listed != hairIndex) {
        hairIndex = listed;
        hairStyle = HairStyleFromIndex(hairIndex, elf, hairStyle);
    }
    if (const int listed = Chosen(beardList); listed >= 0 && listed != beardIndex) {
        // A choice on the list that differs from the index counts as entry 0 for a woman or an
        // elf. `chosen_` still holds it, so a human man gets it back: with 5 listed and index 0,
        // the next Refresh sets 5.
        beardIndex = female || elf ? 0 : listed;
        beardStyle = FacialHairFromIndex(beardIndex, beardStyle);
    }

    if (raceToggle.Get() != nullptr && IsOn(raceToggle, elf) != elf) {
        elf = IsOn(raceToggle, elf);
        // Each race's list remembers its own choice, so the hair goes to what was last chosen for
        // the new race.
        if (const int listed = Chosen(elf ? elfHairList : humanHairList); listed >= 0)
            hairIndex = listed;
        hairStyle = HairStyleFromIndex(hairIndex, elf, hairStyle);
        // The hues were read above from the old race's pickers; now that `elf` has changed, they
        // are read again from the other pair.
        hairHue = static_cast<HueId>(PickerValue(elf ? elfHairHuePicker : hairHuePicker, hairHue));
        skinHue = static_cast<HueId>(PickerValue(elf ? elfSkinPicker : skinPicker, skinHue));
        if (CElement* accept = acceptButton_.Get()) {
            accept->SetDisabledState(0);
            accept->toolTipNumber = 0;
        }
        if (Is<CInterfaceRaceChangeGump>())
            RenewRaceTip();
    }
    if (genderToggle.Get() != nullptr && IsOn(genderToggle, female) != female)
        UpdateGenderStyles();

    const CElement* beardPicker = beardHuePicker.Get();
    const CElement* beards = beardList.Get();
    // A beard control may still be open when the player becomes a woman or an elf; closing it
    // brings back the buttons that suit the new looks.
    if (beardPicker != nullptr && beards != nullptr && (female || elf) && (beardPicker->visible || beards->visible))
        ShowOnlyPicker(nullptr);
    StoreLooks();
    CInterfaceGump::Refresh();
}

void CInterfaceAppearanceGump::UpdateGenderStyles()
{
    // Also runs while the lists are being bound, perhaps before the toggle is there; then the
    // field keeps its value.
    female = IsOn(genderToggle, female);
    if (!Is<CInterfaceRaceChangeGump>())
        CreationValues::Get().character.female = female;
    // The entries of one gender only: "hairbuns" of the humans, then four of the elves.
    static constexpr struct {
        bool elfList;
        int index;
        bool forWomen;
    } kOneGender[] = {{false, 10, true}, {true, 1, false}, {true, 6, false}, {true, 2, true}, {true, 9, true}};
    // Each row is compared with the gender. For a woman, rows 0, 3 and 4 show their entries and
    // rows 1 and 2 hide theirs; for a man it is the other way round. Entries whose list is not
    // bound yet are skipped.
    for (std::size_t n = 0; n < std::size(kOneGender); ++n) {
        const bool shown = kOneGender[n].forWomen == female;
        if (CElement* entry = genderEntries_[n].Get())
            shown ? entry->Show() : entry->Hide();
    }
    // A style that the new gender is not offered gives way to one that everybody may wear.
    const auto correct = [this](const WeakHandle<CBaseList>& list, bool elfList) {
        // Only the list of the present race is corrected, since the hair fields belong to that
        // one. If the core keeps human entry 10 for women, a woman who wears it and becomes a man
        // goes to entry 0; an elf goes to entry 4, which is place 3 of the elven styles.
        const int listed = Chosen(list);
        if (list.Get() == nullptr || elfList != elf || listed < 0 || IsHairEntryShown(listed, elfList, female))
            return;
        const int fallback = elfList ? kElfFallbackHair : 0;
        Choose(list.Get(), fallback);
        hairIndex = fallback;
        hairStyle = HairStyleFromIndex(fallback, elfList, hairStyle);
    };
    correct(humanHairList, false);
    correct(elfHairList, true);
    // Showing and hiding entries changes the space they need, so both lists are laid out again.
    for (CBaseList* items : {humanHairList.Get(), elfHairList.Get()})
        if (items != nullptr)
            items->Layout();
}

// With a control, all opening buttons go and only that control shows. With null, the choice ends
// and the buttons that suit the gender and the race come back, so both fields must be up to date
// before the call.
void CInterfaceAppearanceGump::ShowOnlyPicker(CElement* control)
{
    for (const int opener : kOpeners) {
        CElement* button = Opener(opener);
        if (button == nullptr)
            continue;
        if (control != nullptr || opener == kAlwaysHidden)
            button->Hide();
        else
            button->Show();
    }
    if (control == nullptr) {
        const auto hide = [this](int opener) {
            if (CElement* button = Opener(opener))
                button->Hide();
        };
        if (elf) {
            hide(kOpenBeardHue);
            hide(kOpenBeardStyle);
        }
        if (female) {
            // The buttons for pants and skirt open the same picker, and only one of them is shown.
            hide(kOpenPants);
            hide(kOpenBeardHue);
            hide(kOpenBeardStyle);
        } else {
            hide(kOpenSkirt);
        }
    }
    const std::array<CElement*, 10> choices = {
        skinPicker.Get(),    hairHuePicker.Get(),    beardHuePicker.Get(), shirtPicker.Get(), pantsPicker.Get(),
        elfSkinPicker.Get(), elfHairHuePicker.Get(), humanHairList.Get(),  elfHairList.Get(), beardList.Get()};
    for (CElement* shown : choices)
        if (shown != nullptr)
            shown->Hide();
    if (control != nullptr)
        control->Show();
    // The face stays in view while a beard is chosen.
    if (control != nullptr && (control == beardList.Get() || control == beardHuePicker.Get())) {
        // UpdatePreview then brings the figure round to angle 0 and holds it there. The check for
        // null above matters, because an unbound beard list is null too and would otherwise match
        // a call that closes everything.
        turning = false;
    } else {
        turning = true;
        // Counts the turn from now, so that the time before it does not make the figure jump.
        lastFrame_ = GetSecondsSinceStart();
    }
}

static bool IsStyleList(int child)
{
    return child == kHumanHairList || child == kElfHairList || child == kBeardList;
}

/// The pickers and toggles whose value is part of the looks.
static bool IsLooksChild(int child)
{
    // The range of ids only works while every id between kSkinPicker and kPantsPicker belongs to a
    // picker of the looks.
    return child == kGender || child == kRace || (child >= kSkinPicker && child <= kPantsPicker) ||
           child == kElfSkinPicker || child == kElfHairHuePicker;
}

bool CInterfaceAppearanceGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // A scroll bar carries its list's id, and its position must not be taken for a chosen style.
    if (sender == nullptr || !IsBindable(sender))
        return CInterfaceGump::Notify(sender, message, from);
    const int child = sender->id;
    const bool pressed = message.kind == CElementValue::kSubmitted;
    const bool changed = message.kind == CElementValue::kChanged;
    // A list's own value also carries what its scroll bars report: the choice is kept here.
    if ((pressed || changed) && IsStyleList(child))
        Choose(sender->As<CBaseList>(), message.value);
    // The choice has been stored by now, which the handlers rely on: they call Refresh, and that
    // reads it through Chosen. An answer of false passes the message on to the base window.
    if (pressed && OnChildPressed(child, message.value))
        return true;
    if (changed && OnChildChanged(child, message.value))
        return true;
    return CInterfaceGump::Notify(sender, message, from);
}

/// Opens the choice that the button stands for; false when the child opens none.
bool CInterfaceAppearanceGump::OpenChoiceFor(int button)
{
    // If the picker is not bound, its handle gives null and ShowOnlyPicker shows the buttons again
    // instead of leaving an empty window.
    switch (button) {
    case kOpenSkin:
        ShowOnlyPicker(SkinPicker());
        return true;
    case kOpenHairHue:
        ShowOnlyPicker(HairHuePicker());
        return true;
    case kOpenBeardHue:
        ShowOnlyPicker(beardHuePicker.Get());
        return true;
    case kOpenShirt:
        ShowOnlyPicker(shirtPicker.Get());
        return true;
    case kOpenPants:
    case kOpenSkirt:
        ShowOnlyPicker(pantsPicker.Get());
        return true;
    case kOpenHairStyle:
        ShowOnlyPicker(HairList());
        return true;
    case kOpenBeardStyle:
        ShowOnlyPicker(beardList.Get());
        return true;
    default:
        return false;
    }
}

void CInterfaceAppearanceGump::SetHairIndex(int index)
{
    hairIndex = index;
    hairStyle = HairStyleFromIndex(hairIndex, elf, hairStyle);
}

bool CInterfaceAppearanceGump::OnChildPressed(int child, int entry)
{
    if (child == kAccept) {
        CheckName();
        return true;
    }
    if (OpenChoiceFor(child))
        return true;
    if (child == kTurning) {
        turning = !turning;
        lastFrame_ = GetSecondsSinceStart();
        return false;
    }
    if (IsStyleList(child)) {
        // Hair is set here directly; a beard is taken over by the Refresh below, which treats
        // women and elves differently.
        if (child != kBeardList)
            SetHairIndex(entry);
        ShowOnlyPicker(nullptr);
        Refresh();
        return true;
    }
    if (IsLooksChild(child)) {
        // The order matters: Refresh takes gender and race from the toggles, and ShowOnlyPicker
        // chooses the buttons by them. The other way round, a man just turned into a woman would
        // still be offered the beard buttons.
        Refresh();
        ShowOnlyPicker(nullptr);
    }
    return false;
}

bool CInterfaceAppearanceGump::OnChildChanged(int child, int entry)
{
    if (child == kUnusedList)
        return true;
    if (child == kHumanHairList || child == kElfHairList) {
        SetHairIndex(entry);
        ShowOnlyPicker(nullptr);
    } else if (child == kBeardList) {
        ShowOnlyPicker(nullptr);
        Refresh();
    } else if (IsLooksChild(child)) {
        // Hovering over a colour lands here, so the picker stays open while the figure shows the
        // hue.
        Refresh();
    }
    return false;
}

void CInterfaceAppearanceGump::CheckName()
{
    CElement* entry = nameEntry.Get();
    std::u16string typed = entry != nullptr ? std::u16string(entry->GetText()) : std::u16string();
    // Only spaces at the end are removed; those in front or between stay for FindNameProblem to
    // judge. Without an entry the name is checked as empty text.
    typed = typed.substr(0, kLongestNameRead);
    while (!typed.empty() && typed.back() == u' ')
        typed.pop_back();
    // Written back before the check, so the entry shows the name that was judged, and OnClosing
    // later stores this trimmed text.
    if (entry != nullptr)
        entry->SetValueFromText(typed);
    const std::string chosen = UniStrToUtf8(typed);
    const std::string preset = UniStrToUtf8(GetClilocString(AppearanceText::kNamePreset));
    const std::string_view problem = FindNameProblem(chosen, {.invalid = kInvalidName, .preset = preset});
    if (!problem.empty()) {
        ShowNameProblem(problem, entry);
        return;
    }
    // The profession window takes this one's place; this one stores the name as it goes.
    OpenOnDesktop<CInterfaceProfessionGump>();
}

void CInterfaceAppearanceGump::RenewRaceTip()
{
    if (CElement* toggle = raceToggle.Get())
        toggle->toolTipNumber = static_cast<int>(elf ? AppearanceText::kElfTip : AppearanceText::kHumanTip);
}

void CInterfaceAppearanceGump::BuildPreview()
{
    if (!previewWanted_)
        return;
    CharacterPreview::Outfit outfit;
    outfit.female = female;
    outfit.elf = elf;
    outfit.skinHue = skinHue;
    outfit.shirtHue = shirtHue;
    outfit.pantsHue = pantsHue;
    outfit.hair = hairStyle;
    outfit.hairHue = hairHue;
    preview.Build(outfit);
    drawnFemale_ = female;
    drawnElf_ = elf;
    drawnHairIndex_ = hairIndex;
    // The outfit carries no beard. As no entry has the index -1, the next UpdatePreview sees a
    // difference and puts the beard on a human man.
    drawnBeardIndex_ = -1;
    angle = 0.0F;
    lastFrame_ = GetSecondsSinceStart();
}

void CInterfaceAppearanceGump::Draw(const std::optional<Rect>& clip)
{
    CInterfaceGump::Draw(clip);
    UpdatePreview();
}

// Tries a style on while the mouse is over it, without touching `chosen_`. If the player leaves
// without a click, the next Refresh finds the list's choice different from the index and returns
// to it. Lists that are hidden or not bound give -1 and change nothing.
void CInterfaceAppearanceGump::FollowMouseOverStyles()
{
    for (CBaseList* list : {humanHairList.Get(), elfHairList.Get()}) {
        if (list == nullptr || list != HairList())
            continue;
        if (const int under = EntryUnderMouse(list); under >= 0) {
            hairIndex = under;
            hairStyle = HairStyleFromIndex(hairIndex, elf, hairStyle);
        }
    }
    if (const int under = EntryUnderMouse(beardList.Get()); under >= 0) {
        beardIndex = under;
        beardStyle = FacialHairFromIndex(beardIndex, beardStyle);
    }
}

void CInterfaceAppearanceGump::UpdatePreview()
{
    if (!previewWanted_)
        return;
    // The figure itself depends on race and gender, so a change of either builds it anew, while
    // hair, beard and hues are changed on the standing figure. The styles are looked up first,
    // because the same index means another graphic for the other race.
    if (elf != drawnElf_) {
        skinHue = static_cast<HueId>(PickerValue(elf ? elfSkinPicker : skinPicker, skinHue));
        hairHue = static_cast<HueId>(PickerValue(elf ? elfHairHuePicker : hairHuePicker, hairHue));
        hairStyle = HairStyleFromIndex(hairIndex, elf, hairStyle);
        beardStyle = FacialHairFromIndex(beardIndex, beardStyle);
        BuildPreview();
    } else if (female != drawnFemale_) {
        hairStyle = HairStyleFromIndex(hairIndex, elf, hairStyle);
        beardStyle = FacialHairFromIndex(beardIndex, beardStyle);
        BuildPreview();
    }
    if (!preview.IsBuilt())
        return;

    const double now = GetSecondsSinceStart();
    // Time that seems to run backwards counts as none, so the figure cannot turn the wrong way.
    const auto dt = static_cast<float>(std::max(now - lastFrame_, 0.0));
    lastFrame_ = now;
    if (turning) {
        // 0.3 times pi per second makes a full turn in about 6.7 seconds.
        angle += dt * std::numbers::pi_v<float> * kTurnSpeed;
        if (angle > kFullTurn)
            angle -= kFullTurn;
        preview.TurnTo(angle);
    } else if (angle != 0.0F) {
        // When turning ends, the figure goes on to the front instead of stopping where it is, at
        // 0.8 times pi per second: from half a turn that takes 1.25 seconds. Passing the full turn
        // sets exactly 0, which ends this branch.
        angle += dt * std::numbers::pi_v<float> * kFinishSpeed;
        if (angle > kFullTurn)
            angle = 0.0F;
        preview.TurnTo(angle);
    }
    preview.SetSkin(skinHue);
    FollowMouseOverStyles();

    // The index tells of a new choice. The second test covers a figure without hair although a
    // style is set, as with a style that is in no list and so never changes the index.
    if (hairIndex != drawnHairIndex_ || (preview.ItemOn(PreviewLayer::kHair) == 0 && hairStyle != 0)) {
        if (hairStyle == 0)
            preview.TakeOff(PreviewLayer::kHair);
        else
            preview.Wear(PreviewLayer::kHair, hairStyle, hairHue);
        drawnHairIndex_ = hairIndex;
    }
    if (!female && !elf && beardIndex != drawnBeardIndex_) {
        if (beardStyle == 0)
            preview.TakeOff(PreviewLayer::kBeard);
        else
            preview.Wear(PreviewLayer::kBeard, beardStyle, beardHue);
        drawnBeardIndex_ = beardIndex;
    }
    // The hues follow the changes of hair and beard, so items put on in this frame get them too,
    // and a hue picked without a change of style shows at once.
    preview.SetHueOn(PreviewLayer::kShirt, shirtHue);
    preview.SetHueOn(female ? PreviewLayer::kSkirt : PreviewLayer::kPants, pantsHue);
    preview.SetHueOn(PreviewLayer::kHair, hairHue);
    preview.SetHueOn(PreviewLayer::kBeard, beardHue);
    preview.UpdateClothes();
    preview.ShowThisFrame();
}

CInterfaceRaceChangeGump::CInterfaceRaceChangeGump(bool serverFemale, bool serverElf)
    : CInterfaceAppearanceGump(serverFemale, serverElf)
{
    description = "interface gump: race change";
    id = kRaceChange;
    // Built here and not in the base constructor, so that binding sees a race change: gender and
    // race are locked, and the name and the clothes are not bound.
    BuildFromInterfaceDef(this, u"racechange", 0, 0);
    SetPickersFromLooks();
    Refresh();
    ShowOnlyPicker(nullptr);
}

bool CInterfaceRaceChangeGump::OnRightClick(int px, int py)
{
    // Closing by right click still answers the server, with a packet that carries no looks.
    SendPacket(BuildRaceChangePacket(std::nullopt));
    return CInterfaceAppearanceGump::OnRightClick(px, py);
}

bool CInterfaceRaceChangeGump::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // Caught before the base class, where the same button would check a name and open the
    // profession window. The packet takes the looks from the fields; gender and race are not sent,
    // as the server set them.
    if (sender != nullptr && sender->id == kAccept && message.kind == CElementValue::kSubmitted) {
        SendPacket(BuildRaceChangePacket(NewLooks{.skinHue = skinHue,
                                                  .hairStyle = hairStyle,
                                                  .hairHue = hairHue,
                                                  .beardStyle = beardStyle,
                                                  .beardHue = beardHue}));
        DeleteIfClosable();
        return true;
    }
    return CInterfaceAppearanceGump::Notify(sender, message, from);
}

CInterfaceRaceChangeGump* FindRaceChange()
{
    return FindTopLevelGumpAs<CInterfaceRaceChangeGump>({kRaceChange});
}

// The slot is stored before the window opens and is not changed by it. It also becomes the
// account's default character.
void OpenCharacterCreation(int slot)
{
    AccountSettings::Get().defaultChar = slot;
    CreationValues::Get().character.slot = slot;
    OpenOnDesktop<CInterfaceAppearanceGump>();
}
