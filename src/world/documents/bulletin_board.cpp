/*
 * Keeps the messages of a board in one flat list in which replies follow the message that starts
 * their thread, and sends the requests for them. A summary with parent 0 marks the start of a
 * thread, and both the inserting and the choice of a reply's target rely on that.
 */
#include "world/documents/bulletin_board.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "net/requests/window_requests.h"
#include "settings/account_settings.h"

void BulletinBoard::AddMessageLine(const BoardSummary& summary)
{
    const auto listed = std::ranges::find(summaries_, summary.message, &BoardSummary::message);
    if (listed != summaries_.end()) {
        *listed = summary;
        return;
    }
    auto place = std::ranges::find(summaries_, summary.parent, &BoardSummary::message);
    // The thread ends where the next summary with parent 0 stands. With A, a reply to A, then B, a
    // new reply to A goes in before B. If the parent is not listed, `place` is the end and the
    // summary is appended.
    if (place != summaries_.end())
        place = std::ranges::find(place + 1, summaries_.end(), Serial{0}, &BoardSummary::parent);
    summaries_.insert(place, summary);
}

void BulletinBoard::RemoveMessageLine(Serial message)
{
    std::erase_if(summaries_, [message](const BoardSummary& each) { return each.message == message; });
}

Serial BulletinBoard::GetReplyTarget(Serial message) const
{
    const auto listed = std::ranges::find(summaries_, message, &BoardSummary::message);
    return listed != summaries_.end() && listed->parent != 0 ? listed->parent : message;
}

void BulletinBoard::RequestSummary(Serial message) const
{
    SendPacket(BuildBulletinBoardRequest(BulletinRequest::Summary, serial_, message));
}

void BulletinBoard::RequestMessage(Serial message)
{
    // The flag is set by the same step that tests it, and `OnAnswered` clears it.
    if (!std::exchange(awaitsAnswer_, true))
        SendPacket(BuildBulletinBoardRequest(BulletinRequest::Message, serial_, message));
}

BoardHeading MakePostHeading(std::u16string subject)
{
    return {UniStrFromAscii(AccountSettings::Get().playerName), std::move(subject), u"Date/Time"};
}

BoardHeading MakeReplyHeading(const BoardHeading& answered)
{
    return MakePostHeading(u"RE: " + answered.subject);
}
