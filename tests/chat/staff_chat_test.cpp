/*
 * Feeds a mail packet through the session and checks what the staff chat connection queues while
 * its socket stays closed, with the messenger setting on and then off; a poll then ends the staff
 * session.
 */
#include <gtest/gtest.h>

#include "chat/staff_chat.h"
#include "net/staff_chat_socket.h"
#include "settings/chat_settings.h"
#include "support/core/test_session.h"

namespace {

struct StaffConnection : TestSession, testing::Test {
    static void ReceiveMail(std::string_view subject)
    {
        ReceivePacket(BeginExtendedPacket(ExtendedCommand::MessengerMail)
                          .FixedText("warden@keep", 32)
                          .FixedText("Warden", 32)
                          .FixedText(subject, 32)
                          .FixedText("It leaks.", 128));
    }
};

} // namespace

TEST_F(StaffConnection, MailIsQueuedOnAConnectionThatNeverOpens)
{
    CGMSSock& connection = CGMSSock::Get();
    ReceiveMail("Your\thouse");
    EXPECT_FALSE(connection.IsOpen());
    ByteReader queued(connection.PendingOutput());
    // The tab sent inside the subject comes out as a space, since tabs part the fields of the
    // queued line.
    EXPECT_EQ(queued.WideText(std::endian::little), u"12 warden@keep\tWarden\tYour house\tIt leaks.");
    EXPECT_TRUE(queued.AtEnd());

    ChatSettings::Get().enableMessenger = false;
    ReceiveMail("Again");
    // The reader stopped at the end of the first mail, so an equal size means that the second
    // added nothing.
    EXPECT_EQ(connection.PendingOutput().size(), queued.Offset());

    HandleGMChatLine(u"2 Helpdesk");
    EXPECT_EQ(StaffChat::Get().gmChatState, 2);
    EXPECT_EQ(StaffChat::Get().chatName, u"Helpdesk");
    connection.Poll();
    EXPECT_EQ(StaffChat::Get().gmChatState, 0) << "finding it closed ends the staff session";
}
