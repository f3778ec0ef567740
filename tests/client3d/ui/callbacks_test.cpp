/*
 * Checks two callbacks of the interface: closing a window through one of its children, and passing
 * a radio selection on to the other members of a group. The windows are built from a definition
 * that the fixture stores.
 */
#include <gtest/gtest.h>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "support3d/interface_fixture.h"

struct UiCallbacks : InterfaceFixture, testing::Test {
    UiCallbacks()
    {
        state.definitions.Store(u"callbacks", {u"rect 0 0 300 100", u"button 555 170 0 1153 1155 1154 0 0"});
        gump = CreateInterfaceGump(u"callbacks", 0, 0);
        Frame();
    }
    CElement* gump = nullptr;
};

TEST_F(UiCallbacks, ClosingTheRootSparesAWindowKeptOpenAndARadioGroupTellsOnlyTheOthers)
{
    const std::uint32_t flags[] = {GumpProperties::kNoClose, GumpProperties::kKeepOpen, 0};
    for (const std::uint32_t flag : flags) {
        CElement* window = CreateInterfaceGump(u"callbacks", 0, 0);
        window->GetGumpProperties()->flags = flag;
        // The call starts from the button, id 555, and has to reach the window above it. Either
        // flag alone keeps the window open; with 0 it closes.
        CloseRootGump(window->FindChildById(555));
        EXPECT_EQ(window->IsClosed(), flag == 0) << flag;
    }

    struct Member : CElement {
        bool Notify(CElement* sender, const CElementValue& message, CElement*) override
        {
            heard.push_back({sender, message.kind});
            return true;
        }
        std::vector<std::pair<CElement*, int>> heard;
    };
    Member* members[3];
    for (Member*& member : members) {
        auto memberMade = std::make_unique<Member>();
        member = memberMade.get();
        member->SetName(u"7");
        member->id = 7;
        CElement::Adopt(gump, std::move(memberMade));
    }
    // Members 0 and 1 keep the name 7 and form one group, so the first selection reaches member 1
    // alone and the second, sent by member 2, reaches nobody.
    members[2]->SetName(u"8");
    members[2]->id = 120009;
    RadioGroupSelect(members[0]);
    RadioGroupSelectOther(members[2]);
    EXPECT_TRUE(members[0]->heard.empty()) << "never the sender itself";
    EXPECT_EQ(members[1]->heard, (std::vector<std::pair<CElement*, int>>{{members[0], CElementValue::kRadioSelect}}));
    EXPECT_TRUE(members[2]->heard.empty()) << "its name put it in a group of its own";
}
