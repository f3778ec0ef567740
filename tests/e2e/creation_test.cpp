// Making a character, and changing its race later.
#include <gtest/gtest.h>

#include "client2d/ui/controls/choice_list.h"
#include "client2d/ui/controls/list_box.h"
#include "client2d/ui/controls/thumb.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/windows/login/creation/appearance_gump.h"
#include "client2d/windows/login/creation/city_map_gump.h"
#include "client2d/windows/login/creation/hue_control.h"
#include "client2d/windows/login/creation/looks_editor.h"
#include "client2d/windows/login/creation/profession_gump.h"
#include "client2d/windows/login/creation/race_change_gump.h"
#include "client2d/windows/login/server_list_gump.h"
#include "client_support/played_client.h"
#include "client_support/window_test.h"
#include "net/session_state.h"
#include "sample_data/catalog.h"
#include "session/creation/creation.h"
#include "support/sent_packets.h"
#include "world/objects/layer.h"

namespace {

// Art numbers by which ChildWithArt finds the picture buttons, as these have no label to search
// for.
constexpr GumpArtId kBack = 5537, kNext = 5540, kFemale = 1805, kMale = 1808, kHuman = 1794, kElf = 1797;

// Does not log in by itself, unlike a fixture for play: Begin() must first take the account's
// characters away, and the race change test logs in on its own.
struct Creation : testing::Test, PlayedClient {
    /// An account without characters goes straight to the professions.
    CProfessionGump& Begin()
    {
        server.characters = {};
        StartAtLogin();
        Type(u"kestral\r");
        WaitFor<CServerListGump>();
        PressKey(Key::Enter);
        return WaitFor<CProfessionGump>();
    }

    void ChooseProfession(int index)
    {
        Click(*ShownChildren<CProfessionButtonGump>(*FindGump<CProfessionGump>()).at(index));
    }

    // Fields and rows count from 0, and the click lands 5 pixels below the top of the row.
    void ChooseStyle(const CGump& window, int field, int row)
    {
        Click(*ShownChildren<CFramedInputControl>(window).at(field));
        Screenshot("creation_styles");
        Click(WaitFor<FramedListBox>().LocalToScreen({20, row * ListBoxControl::kRowHeight + 5}));
    }

    std::string DismissMessage()
    {
        // Copied before Enter closes the window that holds it.
        std::string message = UniStrToAscii(WaitFor<CWaitingGump>().Message());
        PressKey(Key::Enter);
        return message;
    }

    /// From the gender to the slot.
    Bytes SentCharacter()
    {
        // Takes 26 bytes of the first creation packet; at(0) throws if none was sent.
        const Bytes packet = server.Received(PacketId::CreateCharacter).at(0);
        return {packet.begin() + 70, packet.begin() + 96};
    }
};

TEST_F(Creation, ANewcomerMakesACustomCharacterAndArrivesInTheTown)
{
    CProfessionGump& profession = Begin();
    Screenshot("creation_professions");
    ChooseProfession(5);
    Click(ChildWithArt(profession, kNext));
    EXPECT_EQ(DismissMessage(), "You must have three unique skills chosen!");

    const Point strength = Middle(*ShownChildren<CThumbGump>(profession).at(0));
    // Pulling strength down to 30 leaves 50 for the other two. The check below adds those up, so
    // it does not depend on how they share it.
    Drag(strength, strength - Point{50, 0});
    for (int skill = 0; skill < 3; ++skill) {
        Click(*ShownChildren<CFramedInputControl>(profession).at(skill));
        Screenshot("creation_skill_list");
        // Row by row, 13 pixels apart, so each field gets a different skill and the demand for
        // three unique ones is met.
        Click(ShownChildren<CScrollChoiceGump>(profession).at(0)->LocalToScreen({60, 16 + 13 * skill}));
    }
    Screenshot("creation_custom");
    Click(ChildWithArt(profession, kNext));

    CCharCreationGump& appearance = WaitFor<CCharCreationGump>();
    Type(u"Rowan  ");
    // Picked while the character is a man. The packet must show no beard once she is a woman.
    ChooseStyle(appearance, 1, 1);
    Screenshot("creation_man");
    Click(*ShownChildren<CPanelChoiceGump>(appearance).at(0));
    Screenshot("creation_skin");
    Click({489 + 20, 138 + 40});
    Click(ChildWithArt(appearance, kFemale));
    ChooseStyle(appearance, 0, 9);
    Screenshot("creation_woman");
    PressKey(Key::Enter);

    WaitFor<CFullMapGump>();
    // Goes back from the map and forward again, so the map is looked up anew before its third
    // button is clicked.
    PressKey(Key::Escape);
    PressKey(Key::Enter);
    Click(ShownChildren<CButtonGump>(WaitFor<CFullMapGump>()).at(2)->ScreenRect().Center());
    Screenshot("creation_city");
    PressKey(Key::Enter);

    ASSERT_TRUE(WaitUntil(IsInWorld));
    Wait(500);
    Screenshot("creation_town");
    EXPECT_EQ(server.characters[0].name, "Rowan");
    // A woman of strength 30 with the first three skills, skin 1011, buns and no beard, in the third city.
    const Bytes sent = SentCharacter();
    EXPECT_EQ(std::tuple(sent[0], sent[1], sent[2] + sent[3]), std::tuple(1, 30, 50));
    // In hex, 03F3 is skin 1011 and 02 is the third city, counted from 0. The two spaces typed
    // after the name must be gone too.
    EXPECT_EQ(Bytes(sent.begin() + 4, sent.end()), Hex("0032 0132 0300 03F3 2046 044E 0000 0000 00 02 00000000"));
    // She chose the colour of a skirt, and wears one.
    const SceneObject* skirt = GetScene().WornBy(GetScene().Player(), kLayerSkirt);
    ASSERT_NE(skirt, nullptr);
    EXPECT_EQ(skirt->graphic, SampleArt::kSkirt);
}

TEST_F(Creation, APresetFromACategoryNeedsOnlyAProperName)
{
    Begin();
    // The first choice is a category, so it has to open further professions without a complaint.
    // The next call then picks from those.
    ChooseProfession(0);
    EXPECT_EQ(FindGump<CWaitingGump>(), nullptr);
    ChooseProfession(1);
    WaitFor<CCharCreationGump>();
    const std::pair<std::u16string_view, std::string_view> refusals[] = {
        {u"A ", "Your character name is too short."},
        {u"l7", "Unacceptable name."},
        {u"\b.", "Your character name may not end with a period('.')."},
    };
    // The rounds build on one another, as the name stays in the field after a refusal and "\b"
    // takes back its last character. The name ends up as "Alf", so neither the space nor the "!"
    // is kept.
    for (const auto& [typed, message] : refusals) {
        Type(typed);
        PressKey(Key::Enter);
        EXPECT_EQ(DismissMessage(), message);
    }
    Type(u"\b!f\r");

    ASSERT_TRUE(WaitUntil(IsInWorld));
    EXPECT_EQ(server.characters[0].name, "Alf");
    const Bytes sent = SentCharacter();
    // The preset's numbers in decimal: 30 + 40 + 10 = 80 for the stats, and skills at 50, 30 and
    // 20, which make 100.
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 10), Hex("00 1E280A 1F32 1B1E 2614"));
    EXPECT_EQ(CreationValues::Get().character.profession, 4);
}

TEST_F(Creation, GenderAndRaceCorrectTheLooksAndBackingOutBringsTheShardList)
{
    Begin();
    ChooseProfession(1);
    CCharCreationGump& appearance = WaitFor<CCharCreationGump>();
    // A reference into the window, so it shows the current looks after each click, but only while
    // the window is open.
    const Looks& looks = appearance.GetLooks();
    Click(ChildWithArt(appearance, kFemale));
    ChooseStyle(appearance, 0, 9);
    EXPECT_EQ(looks.Hair().name, "Buns");
    Click(ChildWithArt(appearance, kMale));
    // Buns are not kept for a man; another style takes their place.
    EXPECT_EQ(looks.Hair().item, 8251);
    // An open picker of the other race closes, one of the clothes stays.
    Click(*ShownChildren<CPanelChoiceGump>(appearance).at(0));
    Click(ChildWithArt(appearance, kElf));
    Screenshot("creation_elf");
    EXPECT_TRUE(ShownChildren<CHueControl>(appearance).empty());
    EXPECT_EQ(std::tuple(looks.Hair().item, looks.skinHue, looks.hairHue), std::tuple(12223, 905, 52));
    Click(*ShownChildren<CPanelChoiceGump>(appearance).at(1));
    Click(ChildWithArt(appearance, kHuman));
    EXPECT_EQ(ShownChildren<CHueControl>(appearance).size(), 1U);
    EXPECT_EQ(looks.skinHue, 1002);

    PressKey(Key::Escape);
    Click(ChildWithArt(WaitFor<CProfessionGump>(), kBack));
    EXPECT_TRUE(WaitFor<CServerListGump>().visible);
}

TEST_F(Creation, ARaceChangeIsAnsweredWithTheLooksOrDeclined)
{
    // Sent from the server's side as in play. The wait lets the window open, be replaced or close
    // before the test looks.
    const auto request = [this](int gender, int race) {
        server.NewestLink().Send(BeginExtendedPacket(ExtendedCommand::RaceChange).U8(gender).U8(race));
        Wait(200);
    };
    const auto answer = [this] {
        Wait(200);
        return server.Received(PacketId::Extended).back();
    };
    LogIn();
    request(0, 1);
    Screenshot("creation_race_change");
    // Comes while the first window is still open, and the answer must be for this second request.
    request(1, 2);
    Click(ChildWithArt(*FindGump<CRaceChangeGump>(), kNext));
    // 15 bytes with the looks: 0389 is skin 905 and 0034 is hair colour 52, the same elf values as
    // in the test before.
    EXPECT_EQ(answer(), Hex("BF 000F 002A 0389 2FC0 0034 0000 044E"));
    EXPECT_EQ(FindGump<CRaceChangeGump>(), nullptr);

    request(1, 1);
    ChooseStyle(*FindGump<CRaceChangeGump>(), 0, 8);
    EXPECT_EQ(ShownChildren<InputControl>(*FindGump<CRaceChangeGump>()).at(0)->Text(), "Receding");
    Click(*FindGump<CRaceChangeGump>(), MouseButton::Right);
    // Declining sends the bare command of 5 bytes without any looks.
    EXPECT_EQ(answer(), Hex("BF 0005 002A"));

    request(0, 1);
    // Race 0xFF takes the open window away again.
    request(0, 0xFF);
    EXPECT_EQ(FindGump<CRaceChangeGump>(), nullptr);

    // The window has to take the gender from the player's body, which is made a woman's on the
    // server first.
    GetScene().Player().graphic = SampleBody::kWoman;
    Say(u".race");
    EXPECT_TRUE(ShownChildren<CLooksEditor>(WaitFor<CRaceChangeGump>()).at(0)->GetLooks().female);
}

} // namespace
