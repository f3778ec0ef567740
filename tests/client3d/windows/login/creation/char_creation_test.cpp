/*
 * Follows the making of a character through its windows: selection, appearance, profession,
 * skills, city and the request sent at the end. The windows share one record in CreationValues,
 * which each step fills in and the request is built from, so the tests read the record, the open
 * windows and the sent packets. Helpers press, toggle and choose by reporting to the parent window
 * as the controls would, without real mouse input. Sent packets pile up in a queue that SentPacket
 * empties, so a check sees what was sent since the last one. The race change window is covered
 * too, with its own answer.
 */
#include <gtest/gtest.h>

#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/login/account_login.h"
#include "client3d/windows/login/creation/char_appearance.h"
#include "client3d/windows/login/creation/profession_choice.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "net/packet_id.h"
#include "session/login/login_data.h"
#include "session/session_module.h"
#include "settings/account_settings.h"
#include "settings/settings.h"
#include "support/files/sample_folder.h"
#include "support3d/interface_fixture.h"

namespace {

/// Making a character remembers it in the player's settings, which are written into the data folder.
struct OwnFolder {
    SampleFolderCopy folder;
};

// The order of the bases matters: the folder copy must exist before the interface fixture is given
// its path, and is removed only after the fixture is done with it.
struct CharCreation : OwnFolder, InterfaceFixture, testing::Test {
    SessionModule session;
    KretdLoginWindows windows;

    CharCreation() : InterfaceFixture(folder.Path())
    {
        InitLocalization("enu");
        AccountSettings::Get().clientFirstLaunch = false;
        // Throws away whatever the setup has sent, so the first check sees only the test's own
        // packets.
        TakeSentPackets();
    }

    // Gives null both when no window has the id and when the one found is of another type.
    template <class Gump>
    Gump* FindOpen(int id)
    {
        return dynamic_cast<Gump*>(FindTopLevelGumpById(nullptr, {id}));
    }

    /// A press of the child, as its default callback reports one.
    static void Press(CElement* gump, int childId)
    {
        // A failed assertion here leaves the helper but not the test that called it, so the test
        // goes on to its own checks.
        CElement* child = gump->FindChildById(childId);
        ASSERT_NE(child, nullptr) << childId;
        PostSubmitToParent(child);
    }

    static void Toggle(CElement* gump, int childId, bool on)
    {
        CElement* child = gump->FindChildById(childId);
        ASSERT_NE(child, nullptr) << childId;
        // The value is set first, because the report carries the child and its listener takes the
        // new state from there.
        child->SetValue(on ? 1 : 0);
        PostSubmitToParent(child);
    }

    // Puts the list into the state a click would leave, with both value and selected row, and then
    // tells the window directly. The range runs from 0 to 20, so the index must lie within it.
    static void ChooseListEntry(CElement* gump, int listId, int index)
    {
        CElement* list = gump->FindChildById(listId);
        ASSERT_NE(list, nullptr) << listId;
        list->SetRange(0, index, 20);
        static_cast<CBaseList*>(list)->selectedItem = static_cast<CBaseList*>(list)->ItemAt(index);
        CElementValue message = CElementValue::Range(0, index, 20);
        message.kind = CElementValue::kSubmitted;
        gump->Notify(list, message, nullptr);
    }

    static void TypeName(CInterfaceAppearanceGump* gump, std::u16string_view name)
    {
        gump->nameEntry->SetValueFromText(name);
    }

    // Walks from the front window backwards, so the first message box met is the newest. Without a
    // box the text is empty.
    CUnicodeString NewestBoxText()
    {
        for (CElement* e = state.topFront; e != nullptr; e = e->NextSibling())
            if (e->Is<CInterfaceMessageBox>())
                return FindText(e);
        return {};
    }

    // Searches depth first and returns the first text element that is not empty, so a box's
    // message has to come before its other texts.
    static CUnicodeString FindText(CElement* root)
    {
        for (CElement* child : root->Children()) {
            if (child->Is<CTextElement>() && !child->GetText().empty())
                return child->GetText();
            if (CUnicodeString inner = FindText(child); !inner.empty())
                return inner;
        }
        return {};
    }

    // Takes the whole queue and returns the first packet with this id; the others are dropped.
    // Asking for two kinds of packet in a row would therefore lose the second.
    static std::optional<Bytes> SentPacket(std::uint8_t id)
    {
        for (const Bytes& packet : TakeSentPackets())
            if (!packet.empty() && packet[0] == id)
                return packet;
        return std::nullopt;
    }

    // The windows are freed here, while the session and login members that they may use still
    // exist.
    ~CharCreation() override
    {
        DeleteAllTopLevel();
        FreeClosedElements();
    }
};

// Reads two bytes with the high one first: 0x2F and 0xC0 give 12224. The caller makes sure that
// both bytes lie within the packet.
std::uint16_t U16At(const Bytes& packet, std::size_t at)
{
    return static_cast<std::uint16_t>(packet[at] << 8 | packet[at + 1]);
}

} // namespace

TEST(RebalanceTriple, KeepsTheTotalWithinTheBounds)
{
    // The first two numbers are the values that give way, v is the one just set, and the three
    // should add up to the total again.
    struct Case {
        int a, b, v, maximum, minimum, total;
        int wantA, wantB;
    };
    // Where there is something to share, the rest is split in the old proportion: with 10 of 80
    // taken, 70 remain and become 33 and 37. With both others at zero there is no proportion, and
    // they stay at zero even though the total is not reached.
    const Case cases[] = {
        {26, 28, 60, 60, 10, 80, 10, 10}, // strength to the top from 26/26/28
        {26, 28, 10, 60, 10, 80, 33, 37}, // strength to the bottom: 26 + 26 x 16 / 56
        {33, 34, 50, 50, 0, 100, 25, 25}, // a skill to the top from 33/33/34
        {33, 34, 0, 50, 0, 100, 50, 50},  // and to nothing
        {0, 0, 40, 50, 0, 100, 0, 0},     // nothing to share from
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b << " with " << c.v);
        // The function changes both values in place, so it works on copies and the table stays as
        // it is.
        int a = c.a, b = c.b;
        RebalanceTriple(a, b, c.v, c.maximum, c.minimum, c.total);
        EXPECT_EQ(a, c.wantA);
        EXPECT_EQ(b, c.wantB);
    }
}

TEST_F(CharCreation, ANewCharacterButtonOpensTheAppearanceInTheFreeSlot)
{
    // With a name in slot 0, slot 1 is the first free one, and its button is the one that starts a
    // new character.
    LoginData::Get().characters[0].name = "Ada";
    auto* selection = OpenOnDesktop<CInterfaceCharSelection>();
    CElement* free = selection->slotButtons[1].Get();
    ASSERT_NE(free, nullptr);
    // Calls the button's callback directly. It closes the selection window, so neither that window
    // nor the button is used after this line.
    static_cast<CButtonBase*>(free)->callback(free);
    auto* appearance = FindOpen<CInterfaceAppearanceGump>(AppearanceId::kAppearance);
    ASSERT_NE(appearance, nullptr);
    EXPECT_EQ(CreationValues::Get().character.slot, 1);
    EXPECT_EQ(FindOpen<CInterfaceCharSelection>(LoginId::kCharSelection), nullptr);
    // The first looks are drawn from their ranges.
    EXPECT_GE(appearance->skinHue, 1001);
    EXPECT_LE(appearance->skinHue, 1056);
    EXPECT_EQ(appearance->hairStyle, 8251);
    // The entry starts with the preset text, which is refused later if it is left unchanged.
    EXPECT_EQ(appearance->nameEntry->GetText(), GetClilocString(AppearanceText::kNamePreset));
}

TEST_F(CharCreation, TheNameIsCheckedBeforeTheProfessionsOpen)
{
    struct Case {
        std::u16string typed;
        const char* refusal; ///< Null when the name is taken.
        const char* stored = nullptr;
    };
    // Spaces do not count: four of them are too short a name, and those after "Bob" are cut before
    // it is stored.
    const Case cases[] = {
        {u"A", "Your character name is too short."},
        {u"    ", "Your character name is too short."},
        {u"Bob.", "Your character name may not end with a period('.')."},
        {std::u16string(GetClilocString(AppearanceText::kNamePreset)),
         "You have chosen an invalid name.  Please choose again."},
        {u"Bob  ", nullptr, "Bob"},
        // Longer than a string holds in itself: the closing window reads it from the entry's own copy.
        {u"Bartholomew Longshore", nullptr, "Bartholomew Longshore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UniStrToUtf8(c.typed));
        // Clears the desktop for each case, or NewestBoxText could find the refusal of the case
        // before.
        DeleteAllTopLevel();
        FreeClosedElements();
        auto* appearance = OpenOnDesktop<CInterfaceAppearanceGump>();
        TypeName(appearance, c.typed);
        Press(appearance, AppearanceId::kAccept);
        if (c.refusal != nullptr) {
            EXPECT_EQ(UniStrToUtf8(NewestBoxText()), c.refusal);
            // After a refusal the focus is on the name entry, ready for another try.
            EXPECT_EQ(state.keyboardFocus, appearance->nameEntry.Get());
            EXPECT_FALSE(appearance->IsClosed());
        } else {
            // The closed window can still be asked, because it is not freed until
            // FreeClosedElements runs in the next pass.
            EXPECT_TRUE(appearance->IsClosed());
            EXPECT_NE(FindOpen<CInterfaceProfessionGump>(ProfessionId::kProfession), nullptr);
            EXPECT_EQ(CreationValues::Get().character.name, c.stored);
        }
    }
}

TEST_F(CharCreation, HairThatTheNewGenderIsNotOfferedGivesWay)
{
    auto* appearance = OpenOnDesktop<CInterfaceAppearanceGump>();
    // On means a woman for the gender toggle, and an elf for the race toggle below.
    Toggle(appearance, AppearanceId::kGender, true);
    ChooseListEntry(appearance, AppearanceId::kHumanHairList, 10); // buns
    EXPECT_EQ(appearance->hairStyle, 8262);
    Toggle(appearance, AppearanceId::kGender, false);
    // A human man is not offered this style, so the choice falls back to the first entry, which is
    // no hair.
    EXPECT_EQ(appearance->hairIndex, 0);
    EXPECT_EQ(appearance->hairStyle, 0);

    Toggle(appearance, AppearanceId::kRace, true);
    Toggle(appearance, AppearanceId::kGender, true);
    ASSERT_TRUE(appearance->elf);
    ASSERT_TRUE(appearance->female);
    // Both are entries of the women's elf list that a man is not offered. Unlike humans, elves
    // fall back to entry 4 with style 12225, not to a bald head.
    for (const int womensStyle : {2, 9}) {
        SCOPED_TRACE(womensStyle);
        // The pass before ended as a man, so the gender is set again before a women's style can be
        // chosen.
        Toggle(appearance, AppearanceId::kGender, true);
        ChooseListEntry(appearance, AppearanceId::kElfHairList, womensStyle);
        Toggle(appearance, AppearanceId::kGender, false);
        EXPECT_EQ(appearance->hairIndex, 4);
        EXPECT_EQ(appearance->hairStyle, 12225);
    }
    ChooseListEntry(appearance, AppearanceId::kElfHairList, 1); // a man's style
    Toggle(appearance, AppearanceId::kGender, true);
    EXPECT_EQ(appearance->hairStyle, 12225);
    // The shared record has to follow the fallback, since the request is built from it and not
    // from the window.
    EXPECT_EQ(CreationValues::Get().character.hairStyle, 12225);
    EXPECT_TRUE(CreationValues::Get().character.elf);
}

TEST_F(CharCreation, ABeardLeftBehindBySwitchingToAWomanIsNotSent)
{
    auto* appearance = OpenOnDesktop<CInterfaceAppearanceGump>();
    ChooseListEntry(appearance, AppearanceId::kBeardList, 2);
    EXPECT_EQ(appearance->beardStyle, 8254);
    Toggle(appearance, AppearanceId::kGender, true);
    // The facial buttons are gone, and the record keeps the beard.
    EXPECT_FALSE(appearance->FindChildById(AppearanceId::kOpenBeardStyle)->visible);
    // Only the window hides the beard; leaving it out is up to the step that builds the request.
    EXPECT_EQ(CreationValues::Get().character.beardStyle, 8254);

    TypeName(appearance, u"Brynn");
    Press(appearance, AppearanceId::kAccept);
    auto* professions = FindOpen<CInterfaceProfessionGump>(ProfessionId::kProfession);
    ASSERT_NE(professions, nullptr);
    // A button made by hand serves as the sender. The window tells its messages apart by the
    // sender's id and the text that comes with it.
    CSimpleButton advanced(ProfessionId::kOptionButton, 0, 0, 0, 0, 0, 0, 0, nullptr, u"");
    advanced.SetNameA("profadvanced");
    professions->RouteMessage(&advanced, "profadvanced", nullptr);
    CInterfaceAdvancedProfessionGump* panel = professions->panel.Get();
    ASSERT_NE(panel, nullptr);
    // Three different skills are needed, or accepting would end in a message box instead of
    // opening the cities.
    panel->skillNumbers = {1, 2, 3};
    panel->StoreValues();
    CSimpleButton accept(ProfessionId::kAccept, 0, 0, 0, 0, 0, 0, 0, nullptr, u"");
    professions->RouteMessage(&accept, "used", nullptr);
    auto* city = FindOpen<CInterfaceCityChoiceGump>(ProfessionId::kCityChoice);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->city, 2); // a human starts at the third place
    city->RouteMessage(city->FindChildById(ProfessionId::kAccept), "used", nullptr);

    const std::optional<Bytes> request = SentPacket(static_cast<std::uint8_t>(PacketId::CreateCharacter));
    ASSERT_TRUE(request.has_value());
    // From the end: shirt and pants, address, slot, city and shard, then the beard's hue and style.
    const std::size_t end = request->size();
    // The hue lies in the two bytes just before the tail and the style in the two before that;
    // both are zero although the record still holds 8254.
    EXPECT_EQ(U16At(*request, end - 14 - 2), 0);
    EXPECT_EQ(U16At(*request, end - 14 - 4), 0);
    EXPECT_EQ((*request)[end - 14 + 1], 2); // the city
}

TEST_F(CharCreation, TheProfessionsCountTopLevelEntriesOnlyAndChooseFourChildren)
{
    // Options are numbered among the top-level entries alone, so Crafts is 0 and Hunter is 1,
    // although Hidden comes first in the text.
    CreationValues::Get().professions = ProfessionList(R"(Begin
  Name Hidden
  Desc 7
  NameId 1
  DescId 2
  Type Profession
End
Begin
  Name Crafts
  Desc 50
  Type Category
  TopLevel true
  Children A, B, C, D, E
End
Begin
  Name Hunter
  Desc 8
  DescId 1168005
  TopLevel true
  Type Profession
  Stat Str, 30
  Stat Dex, 40
  Stat Int, 10
  Skill Archery, 50
End
Begin
  Name A
  Desc 11
End
Begin
  Name B
  Desc 12
End
Begin
  Name C
  Desc 13
End
Begin
  Name D
  Desc 14
End
Begin
  Name E
  Desc 15
End
)");
    auto* professions = OpenOnDesktop<CInterfaceProfessionGump>();
    CSimpleButton option(ProfessionId::kOptionButton, 0, 0, 0, 0, 0, 0, 0, nullptr, u"");
    // Option 1 is the second top-level entry, a ready-made profession: the character is asked for at once.
    professions->RouteMessage(&option, "profsel:1", nullptr);
    const std::optional<Bytes> request = SentPacket(static_cast<std::uint8_t>(PacketId::CreateCharacter));
    ASSERT_TRUE(request.has_value());
    const NewCharacter& record = CreationValues::Get().character;
    // The profession is known by its Desc number, 8 for Hunter, and not by its place in the list.
    EXPECT_EQ(record.profession, 8);
    EXPECT_EQ(record.strength, 30);
    // The missing skills start at nothing.
    EXPECT_EQ(record.skills[1].number, 0);
    EXPECT_EQ(record.skills[1].value, 0);
    // Valid places run from 0 to 8, so a ready-made profession ends up with one of them without
    // asking the player.
    EXPECT_LT(record.cityIndex, 9);

    // A number past the top-level entries is ignored.
    DeleteAllTopLevel();
    // The first window has done its part, so the remaining checks begin again at the top level.
    professions = OpenOnDesktop<CInterfaceProfessionGump>();
    professions->RouteMessage(&option, "profsel:5", nullptr);
    // Just two top-level entries exist, so option 5 leaves the choice empty and sends nothing.
    EXPECT_EQ(professions->current, nullptr);
    EXPECT_FALSE(SentPacket(static_cast<std::uint8_t>(PacketId::CreateCharacter)).has_value());

    // The category lists its five children, and the fifth cannot be chosen.
    professions->RouteMessage(&option, "profsel:0", nullptr);
    ASSERT_NE(professions->current, nullptr);
    EXPECT_EQ(professions->current->name, "Crafts");
    EXPECT_EQ(static_cast<CBaseList*>(professions->optionList.Get())->GetItemCount(), 5);
    // Inside a category the numbers count its children. All five are listed, but number 4, the
    // fifth, leaves Crafts as the current entry.
    professions->RouteMessage(&option, "profsel:4", nullptr);
    EXPECT_EQ(professions->current->name, "Crafts");
    professions->RouteMessage(&option, "profsel:3", nullptr);
    EXPECT_EQ(professions->current->name, "D");
    // D gives no stats or skills, so the panel opens for the player to set them and no request
    // goes out yet.
    EXPECT_TRUE(professions->IsPanelShown());
    EXPECT_FALSE(SentPacket(static_cast<std::uint8_t>(PacketId::CreateCharacter)).has_value());
}

TEST_F(CharCreation, AcceptingNeedsThreeDifferentSkills)
{
    auto* professions = OpenOnDesktop<CInterfaceProfessionGump>();
    CSimpleButton advanced(ProfessionId::kOptionButton, 0, 0, 0, 0, 0, 0, 0, nullptr, u"");
    professions->RouteMessage(&advanced, "profadvanced", nullptr);
    // An advanced character has no ready-made profession, which the record shows as 0.
    EXPECT_EQ(CreationValues::Get().character.profession, 0);
    CInterfaceAdvancedProfessionGump* panel = professions->panel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->statSliders[0]->GetMax(), 60);
    EXPECT_EQ(panel->skillSliders[0]->GetMax(), 50);

    // Strength to the top, through the slider's report.
    CElementValue moved = CElementValue::Range(10, 60, 60);
    moved.kind = CElementValue::kSubmitted;
    panel->Notify(panel->statSliders[0].Get(), moved, nullptr);
    // The stats share 80 points: with 60 in strength, 20 remain and leave the other two at their
    // minimum of 10.
    EXPECT_EQ(panel->dexterity, 10);
    EXPECT_EQ(panel->intelligence, 10);
    EXPECT_EQ(CreationValues::Get().character.strength, 60);

    CSimpleButton accept(ProfessionId::kAccept, 0, 0, 0, 0, 0, 0, 0, nullptr, u"");
    // Skill 4 is chosen twice, so accepting has to stop with a message and must not reach the
    // cities.
    panel->skillNumbers = {4, 4, 9};
    professions->RouteMessage(&accept, "used", nullptr);
    EXPECT_EQ(UniStrToUtf8(NewestBoxText()), "Please Select Three Different Skills");
    EXPECT_EQ(FindOpen<CInterfaceCityChoiceGump>(ProfessionId::kCityChoice), nullptr);
}

TEST_F(CharCreation, TheSkillsOfAProfessionAreScrolledIntoTheirLists)
{
    auto* professions = OpenOnDesktop<CInterfaceProfessionGump>();
    CInterfaceAdvancedProfessionGump* panel = professions->ShowAdvancedProfession(true);
    // A skill far down the list, one in the middle and the first.
    panel->skillNumbers = {52, 20, 0};
    // The numbers were written straight into the panel, so the lists must be told to select and
    // scroll again.
    panel->Refresh();
    for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        auto* list = dynamic_cast<CBaseList*>(panel->skillLists[n].Get());
        ASSERT_NE(list, nullptr);
        const CElement* row = list->selectedItem.Get();
        ASSERT_NE(row, nullptr);
        // Rows are named after their skill number, which shows that the right one is selected and
        // not merely one at the right place.
        EXPECT_EQ(UniStrToUtf8(row->name), std::to_string(panel->skillNumbers[n]));
        // The top of the row has to lie inside the visible part of the list; skill 52 gets there
        // only by scrolling.
        EXPECT_GE(row->y, 0);
        EXPECT_LT(row->y, list->GetViewRect().bottom);
    }
}

TEST_F(CharCreation, ADoubleClickOnTheChosenCityCreatesTheCharacter)
{
    auto* city = OpenOnDesktop<CInterfaceCityChoiceGump>(true);
    city->SetCity(0);
    ASSERT_NE(city->selector.Get(), nullptr);
    // Searches the window's children for the radio button of this place, and does so anew at each
    // use in case a choice has changed the children.
    const auto place = [&](int n) -> CRadioBase* {
        for (CElement* child : city->Children())
            if (auto* radio = dynamic_cast<CRadioBase*>(child); radio != nullptr && radio->radioValue == n)
                return radio;
        return nullptr;
    };
    ASSERT_NE(place(3), nullptr);
    ASSERT_NE(place(5), nullptr);
    place(3)->OnLeftClick(1, 1);
    EXPECT_EQ(city->city, 3);
    // Waits just past the double-click time, so that the clicks on two different places cannot
    // count as a pair.
    Wait(kDoubleClickTime + 1);
    place(5)->OnLeftClick(1, 1);
    EXPECT_EQ(city->city, 5);
    EXPECT_TRUE(place(5)->IsSelected());
    EXPECT_FALSE(SentPacket(static_cast<std::uint8_t>(PacketId::CreateCharacter)).has_value());
    // No time has passed since the last click on this place, so this one makes it a double click
    // and sends the request.
    place(5)->OnLeftClick(1, 1);
    const std::optional<Bytes> request = SentPacket(static_cast<std::uint8_t>(PacketId::CreateCharacter));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ((*request)[request->size() - 14 + 1], 5);
    // Nine is the first number past the known places and gets the text for an unknown city.
    EXPECT_EQ(GetCityDescription(9), GetClilocString(ProfessionText::kUnknownCity));
}

TEST_F(CharCreation, TheRaceChangeAnswersWithTheLooksOrWithNothing)
{
    NewCharacter& record = CreationValues::Get().character;
    // The window starts from the looks in the shared record, so they are filled in before it
    // opens.
    record.hairStyle = 8253;
    record.hairHue = 1110;
    record.skinHue = 1010;
    windows.ShowRaceChange(false, true);
    CInterfaceRaceChangeGump* change = FindRaceChange();
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->elf);
    // The race is fixed by the request for the change, so its toggle is disabled and its tip names
    // the elf.
    EXPECT_NE(change->raceToggle->disabledState, 0);
    EXPECT_EQ(change->raceToggle->toolTipNumber, static_cast<int>(AppearanceText::kElfTip));
    ChooseListEntry(change, AppearanceId::kElfHairList, 3);
    Press(change, AppearanceId::kAccept);
    const std::optional<Bytes> answer = SentPacket(0xBF);
    ASSERT_TRUE(answer.has_value());
    // Five bytes of header are followed by five values of two bytes each. The skin is at 5 and the
    // hair style at 7.
    ASSERT_EQ(answer->size(), 5U + 10U);
    EXPECT_EQ(U16At(*answer, 7), 12224); // the hair style after the skin
    EXPECT_EQ(FindRaceChange(), nullptr);

    windows.ShowRaceChange(true, false);
    change = FindRaceChange();
    ASSERT_NE(change, nullptr);
    // A right click declines the change, which still has to be answered.
    change->OnRightClick(5, 5);
    const std::optional<Bytes> declined = SentPacket(0xBF);
    ASSERT_TRUE(declined.has_value());
    // The header alone, without any looks, tells that the change was declined.
    EXPECT_EQ(declined->size(), 5U);
}

TEST_F(CharCreation, PlayingACharacterKeepsItsNameWithinTheRecord)
{
    LoginData::Get().characters[0].name = std::string(60, 'x');
    windows.PlaySelectedCharacter();
    // The record takes at most 39 characters of a name, so the 60 given here are cut.
    EXPECT_EQ(CreationValues::Get().character.name.size(), 39U);
}
