/*
 * Tests what buttons and toggles do when their id has a built-in action, and where a press goes
 * when it has none. Windows are made from short text definitions stored in the interface state,
 * with the ids under test, and are then clicked like any other. The effects are read from sent
 * packets, the war and party state, the open windows and the pages asked for. The last test covers
 * an id that shows a value of the player instead of starting an action.
 */
#include <gtest/gtest.h>

#include <utility>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/windows/game/hud/game_callbacks.h"
#include "sample_data/catalog.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/objects/player_mobile.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/war_mode.h"

struct GameCallbacks : InterfaceFixture, testing::Test {
    GameCallbacks()
    {
        EnterAt(SamplePlace::kStart);
        TakeSentPackets();
        // In these lines the number after the kind of element is its id, followed by x and y:
        // "button 10088 70 0" puts id 10088 at (70, 0).
        state.definitions.Store(u"callbacks", {u"rect 0 0 300 100", u"button 10072 0 0 1153 1155 1154 0 0",
                                               u"button 10088 70 0 1153 1155 1154 0 0",
                                               u"toggle 40002 140 0 210 210 210 211 211 211 0 0",
                                               u"button 555 170 0 1153 1155 1154 0 0"});
        gump = CreateInterfaceGump(u"callbacks", 0, 0);
        Frame();
    }
    void Press(int id)
    {
        // The id must exist in the current gump, as the result is used without a check.
        const CElement* button = gump->FindChildById(id);
        Click(button->ScreenPosition() + Point{5, 5});
    }
    CElement* gump = nullptr;
};

TEST_F(GameCallbacks, AKnownIdDoesItsActionAndAnUnknownOneReportsThePressToItsWindow)
{
    Press(10072);
    auto sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0x06) << "a double click";
    // The serial starts at byte 1 with its highest byte, so the paperdoll mark in its top bit
    // shows up as 0x80 there.
    EXPECT_EQ(sent[0][1] & 0x80, 0x80) << "on the player's paperdoll";

    Press(10088);
    sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0xD7);

    Press(40002);
    EXPECT_EQ(WarMode::Get().requested, std::optional<bool>(true)) << "the toggle went on, and asks for war";
    TakeSentPackets();

    // The war and loot ids on plain buttons have no state to give: they change nothing.
    PartyMemberTable::Get().canLootMe = true;
    state.definitions.Store(u"plain", {u"rect 0 120 300 100", u"button 40002 0 0 1153 1155 1154 0 0",
                                       u"button 40003 70 0 1153 1155 1154 0 0",
                                       u"toggle 40003 140 0 210 210 210 211 211 211 0 0"});
    CElement* plain = CreateInterfaceGump(u"plain", 0, 0);
    Frame();
    // These are clicked by place because a button and a toggle here share the id 40003, and a
    // search by id could not tell them apart. The x values 5, 75 and 145 fall on the three
    // elements in turn.
    Click(plain->ScreenPosition() + Point{5, 5});
    Click(plain->ScreenPosition() + Point{75, 5});
    EXPECT_EQ(WarMode::Get().requested, std::optional<bool>(true));
    EXPECT_TRUE(PartyMemberTable::Get().canLootMe);
    // Set to false first, so that switching the toggle on makes a visible change.
    PartyMemberTable::Get().canLootMe = false;
    Click(plain->ScreenPosition() + Point{145, 5});
    EXPECT_TRUE(PartyMemberTable::Get().canLootMe) << "the toggle went on";
    CloseElement(plain);
    TakeSentPackets();

    // Keeps the id and kind of the last notice it hears, and returns true to say that it was dealt
    // with.
    struct Window : CElement {
        bool Notify(CElement* sender, const CElementValue& pressed, CElement*) override
        {
            heard = sender->id;
            kind = pressed.kind;
            return true;
        }
        int heard = 0;
        int kind = 0;
    };
    auto windowMade = std::make_unique<Window>();
    // The raw pointer is taken first, because Adopt receives the ownership and leaves the
    // unique_ptr empty.
    auto* window = windowMade.get();
    window->width = window->height = 100;
    window->x = 400;
    window->CreateBuffer();
    CElement::Adopt(nullptr, std::move(windowMade));
    // Moves the button with the unknown id into the listening window, which is now its parent and
    // so gets the report of the press. From here on it is found through that window.
    gump->FindChildById(555)->SetContainer(window);
    Click(window->FindChildById(555)->ScreenPosition() + Point{5, 5});
    EXPECT_EQ(window->heard, 555);
    EXPECT_EQ(window->kind, CElementValue::kSubmitted);
}

namespace {

/// Writes down the pages that the interface asks the browser for, and opens none.
class PageHost : public InterfaceHost {
public:
    void OpenWebPage(std::string_view address) override { pages.emplace_back(address); }
    std::vector<std::string> pages;
};

} // namespace

TEST_F(GameCallbacks, TheTableAsksTheServerOpensWindowsOnceAndOpensThePagesOfTheProgram)
{
    PageHost pages;
    // Page requests go to the recorder for the length of this test, and the former host is kept to
    // be put back at the end.
    InterfaceHost* const before = std::exchange(state.host, &pages);
    // Press looks in gump, so the fixture's window is closed and the new one takes its place in
    // the same member.
    CloseElement(gump);
    state.definitions.Store(
        u"more", {u"rect 0 0 400 100", u"button 10007 0 0 1153 1155 1154 0 0", u"button 10079 50 0 1153 1155 1154 0 0",
                  u"button 10069 100 0 1153 1155 1154 0 0", u"button 10037 150 0 1153 1155 1154 0 0",
                  u"button 10060 200 0 1153 1155 1154 0 0", u"button 10036 0 50 1153 1155 1154 0 0",
                  u"button 10028 250 0 1153 1155 1154 0 0", u"button 10030 300 0 1153 1155 1154 0 0"});
    gump = CreateInterfaceGump(u"more", kPlayer, 0);
    ASSERT_NE(gump, nullptr);
    Frame();

    const struct {
        int button;
        std::uint8_t packet;
    } requests[] = {{10007, 0xB5}, {10079, 0xB1}, {10060, 0xB8}};
    for (const auto& [button, packet] : requests) {
        Press(button);
        const auto sent = TakeSentPackets();
        ASSERT_EQ(sent.size(), 1U) << button;
        EXPECT_EQ(sent[0][0], packet) << button;
    }

    Press(10037);
    EXPECT_TRUE(TakeSentPackets().empty()) << "out of a party there is nothing to leave";
    // Having the player in the member table is what counts as being in a party, so filling one
    // slot makes the same button send its request.
    PartyMemberTable::Get().members[0].serial = kPlayer;
    Press(10037);
    const auto left = TakeSentPackets();
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0][0], 0xBF);
    PartyMemberTable::Get().members[0].serial = 0;

    // Adding asks the server for a target of its own, so not while one is up already.
    EnterTargetMode([](CDrawable&) {});
    Press(10036);
    EXPECT_TRUE(TakeSentPackets().empty());
    // With the target gone, the same press does send its request.
    LeaveTargetMode();
    Press(10036);
    // The second field is the length: 1 + 2 + 2 + 1 + 4 = 10 bytes, or 000A. The four zero bytes
    // name nobody, since the target is still to be picked.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 000A 0006 01 00000000")});

    // The definition must be stored before the press, because the button builds the party chat
    // from it.
    state.definitions.Store(u"partychat", {u"rect 0 200 100 100"});
    Press(10069);
    Press(10069);
    int chats = 0;
    // Goes through the top windows from the front and leaves out closed ones, which can stay in
    // the chain until they are freed.
    for (CElement* top = state.topFront; top != nullptr; top = top->NextSibling())
        chats += top->id == 60017 && !top->IsClosed() ? 1 : 0;
    EXPECT_EQ(chats, 1) << "the second press raises the party chat";

    Press(10028);
    Press(10030);
    EXPECT_EQ(pages.pages,
              (std::vector<std::string>{"https://example.invalid/account", "https://example.invalid/support"}));
    // The recorder ends with this function, so the state must not go on pointing to it.
    state.host = before;
}

TEST_F(GameCallbacks, AnElementWithTheIdOfThePlayersLastStatusValueShowsItAndFollowsThePlayer)
{
    // The value is set before the window is made, so the element must fetch it while it is being
    // created.
    GetPlayer().tithingPoints = 1234;
    state.definitions.Store(u"tithing", {u"rect 0 0 100 40", u"hslider 140616 0 0 100 20 0 40014 0 40015"});
    CElement* window = CreateInterfaceGump(u"tithing", 0, 0);
    ASSERT_NE(window, nullptr);
    const CElement* shown = window->FindChildById(140616);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetValue(), 1234);
    EXPECT_EQ(shown->GetMax(), 1234);
    // The window was made with serial 0, so the player's serial must come from the id of the
    // element itself.
    EXPECT_EQ(GetElementSerial(shown), kPlayer);
}
