#include <gtest/gtest.h>

#include "client3d/ui/interface_defs.h"
#include "sample_data/catalog.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/war_mode.h"

struct UiCallbacks : InterfaceFixture, testing::Test {
    UiCallbacks()
    {
        EnterAt(SamplePlace::kStart);
        TakeSentPackets();
        state.definitions.Store(u"callbacks", {u"rect 0 0 300 100", u"button 10072 0 0 1153 1155 1154 0 0",
                                               u"button 10088 70 0 1153 1155 1154 0 0",
                                               u"toggle 40002 140 0 210 210 210 211 211 211 0 0",
                                               u"button 555 170 0 1153 1155 1154 0 0"});
        gump = CreateInterfaceGump(u"callbacks", 0, 0);
        Frame();
    }
    void Press(int id)
    {
        const CElement* button = gump->FindChildById(id);
        Click(button->ScreenPosition() + Point{5, 5});
    }
    CElement* gump = nullptr;
};

TEST_F(UiCallbacks, AKnownIdDoesItsActionAndAnUnknownOneReportsThePressToItsWindow)
{
    Press(10072);
    auto sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0x06) << "a double click";
    EXPECT_EQ(sent[0][1] & 0x80, 0x80) << "on the player's paperdoll";

    Press(10088);
    sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0xD7);

    Press(40002);
    EXPECT_EQ(WarMode::Get().requested, std::optional<bool>(true)) << "the toggle went on, and asks for war";
    TakeSentPackets();

    struct Window : CElement {
        bool Notify(CElement* sender, const CElementValue& value, CElement*) override
        {
            heard = sender->id;
            kind = value.kind;
            return true;
        }
        int heard = 0;
        int kind = 0;
    };
    auto* window = new Window();
    window->width = window->height = 100;
    window->x = 400;
    window->CreateBuffer();
    window->SetContainer(nullptr);
    gump->FindChildById(555)->SetContainer(window);
    Click(window->FindChildById(555)->ScreenPosition() + Point{5, 5});
    EXPECT_EQ(window->heard, 555);
    EXPECT_EQ(window->kind, CElementValue::kSubmitted);
}
