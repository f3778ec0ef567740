/*
 * Turns the numbers of a layout command, which have a fixed order for each keyword, into records
 * of buttons, switches and entries, finds the message for a virtue's picture, and builds the
 * answers to the server. A ServerGumpAnswer first collects switches and entries; Packet then adds
 * the button, and Send passes the packet on if there is one.
 */
#include "world/server_gump.h"

#include <algorithm>
#include <array>

#include "net/session_state.h"

namespace {

struct VirtueRow {
    GumpArtId art;
    std::array<int, 3> levelHues;
};

// The order of the rows and of the hues in each matters, because GetVirtueMessage computes the
// message from their positions.
constexpr VirtueRow kVirtues[] = {
    {108, {1153, 2403, 2405}}, {110, {1546, 1551, 42}}, {105, {2212, 2215, 52}}, {111, {2405, 2301, 1152}},
    {112, {234, 2117, 32}},    {107, {17, 617, 317}},   {109, {2209, 2211, 66}}, {106, {1347, 1351, 97}},
};
constexpr MessageId kFirstVirtueMessage = 1051000;

} // namespace

GumpButton ReadGumpButton(const LayoutCommand& command)
{
    const auto& n = command.numbers;
    GumpButton button{
        .at = {n[0], n[1]}, .art = n[2], .pressedArt = n[3], .replies = n[4] != 0, .page = n[5], .replyId = n[6]};
    // Only this keyword has its numbers from the eighth on read; for any other button `item` stays
    // empty.
    if (command.keyword == LayoutKeyword::ButtonTileArt)
        button.item = GumpButtonItem{n[7], n[8], {n[9], n[10]}};
    return button;
}

GumpSwitch ReadGumpSwitch(const LayoutCommand& command)
{
    const auto& n = command.numbers;
    return {.at = {n[0], n[1]}, .offArt = n[2], .onArt = n[3], .on = n[4] != 0, .id = n[5]};
}

GumpEntry ReadGumpEntry(const LayoutCommand& command)
{
    const auto& n = command.numbers;
    GumpEntry entry{.at = {n[0], n[1]}, .size = {n[2], n[3]}, .hue = n[4], .id = n[5], .line = n[6]};
    if (command.keyword == LayoutKeyword::TextEntryLimited)
        entry.limit = n[7];
    return entry;
}

std::optional<MessageId> GetVirtueMessage(GumpArtId art, int hue)
{
    const auto* row = std::ranges::find(kVirtues, art, &VirtueRow::art);
    if (row == std::end(kVirtues))
        return std::nullopt;
    const auto* level = std::ranges::find(row->levelHues, hue);
    // Level 0 stands for a hue that is not in the row. Picture 110 is row 1 and hue 1551 its level
    // 2, which gives 1051000 + 1 + 8 * 2 = 1051017; with an unlisted hue it gives 1051001.
    const auto levelNumber = level == row->levelHues.end() ? 0 : level - row->levelHues.begin() + 1;
    return static_cast<MessageId>(kFirstVirtueMessage + (row - kVirtues) + std::ssize(kVirtues) * levelNumber);
}

void SendVirtueReply(GumpArtId art)
{
    SendPacket(BuildVirtueReplyPacket(GetPlayerSerial(), art));
}

void SendVirtuesRequest(Serial mobile)
{
    constexpr int kOpenButton = 1;
    ServerGumpAnswer answer(GetPlayerSerial(), kVirtueGumpId);
    answer.AddSwitch(static_cast<int>(mobile), true);
    answer.Send(kOpenButton);
}

ServerGumpAnswer::ServerGumpAnswer(Serial serial, std::uint32_t gumpId) : reply_{.serial = serial, .gumpId = gumpId} {}

void ServerGumpAnswer::AddSwitch(int id, bool on)
{
    if (on)
        reply_.switches.push_back(id);
}

void ServerGumpAnswer::AddEntry(int id, CUnicodeString text)
{
    reply_.entries.push_back({id, std::move(text)});
}

std::optional<PacketBuffer> ServerGumpAnswer::Packet(int button) const
{
    if (reply_.serial == 0)
        return std::nullopt;
    // The button goes into a copy, so the collected answer stays as it was and can be built again
    // for another button.
    GumpReply reply = reply_;
    reply.button = button;
    return BuildGumpReplyPacket(reply);
}

void ServerGumpAnswer::Send(int button) const
{
    if (const std::optional<PacketBuffer> packet = Packet(button))
        SendPacket(*packet);
}
