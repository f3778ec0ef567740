/*
 * Opens the alias prompt through KretdChatWindows, types and clicks as a player would, and reads
 * back the packets that leave. A Frame runs after each prompt is opened, before its box is looked
 * up. TakeSentPackets empties the queue, so the cancel half sees only its own traffic.
 */
#include <gtest/gtest.h>

#include "chat/chat_module.h"
#include "client3d/gumps/documents/chat_windows.h"
#include "client3d/gumps/message_boxes.h"
#include "support3d/interface_fixture.h"

namespace {

struct ChatWindows : InterfaceFixture, testing::Test {
    ChatModule chat;
    KretdChatWindows windows;

    // Walks the siblings from the topmost element and returns the first message box, or null; the
    // gump check has to come before the cast.
    static CInterfaceMessageBox* FrontBox()
    {
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (e->IsInterfaceGump() && static_cast<CInterfaceGump*>(e)->IsMessageBox())
                return static_cast<CInterfaceMessageBox*>(e);
        return nullptr;
    }

    void Press(const CElement* box, int buttonId)
    {
        const CElement* button = box->FindDescendantById(buttonId);
        ASSERT_NE(button, nullptr) << buttonId;
        Click(button->ScreenPosition() + Point{button->width / 2, button->height / 2});
    }
};

} // namespace

TEST_F(ChatWindows, TheAliasPromptSendsTheNameTypedAndCancelSendsNothing)
{
    windows.AskForChatAlias();
    Frame();
    CInterfaceMessageBox* box = FrontBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->FindDescendantById(BoxId::kMessageText)->GetText(), ChatText::kPickAlias);
    Type(u"Quill");
    Press(box, ElementId::kOk);
    const Packets sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][0], 0xB5);
    // The typed name starts at byte 3 of the packet.
    EXPECT_EQ(sent[0][3], 'Q');
    EXPECT_EQ(FrontBox(), nullptr);

    windows.AskForChatAlias();
    Frame();
    Press(FrontBox(), ElementId::kCancel);
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_EQ(FrontBox(), nullptr);
}
