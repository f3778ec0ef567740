// The model behind a window that the server describes: what each of its buttons, switches and entries holds, as the
// layout gives it; the virtue table; and the answer that the window sends. Each program draws its own widgets of it.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "net/gump_layout.h"

/// An item's picture drawn over a button, at a place inside the button.
struct GumpButtonItem {
    int graphic = 0;
    int hue = 0;
    Point at;
};

/// Of `button` and `buttontileart`.
struct GumpButton {
    Point at;
    GumpArtId art = 0;
    GumpArtId pressedArt = 0;
    bool replies = false; ///< Answers with `replyId` and closes the window.
    int page = 0;         ///< The page that it shows; 0 for none.
    int replyId = 0;
    std::optional<GumpButtonItem> item;
};

/// Of `checkbox` and `radio`.
struct GumpSwitch {
    Point at;
    GumpArtId offArt = 0;
    GumpArtId onArt = 0;
    bool on = false; ///< At the start.
    int id = 0;      ///< What the answer calls it.
};

/// Of `textentry` and `textentrylimited`.
struct GumpEntry {
    Point at;
    Size size;
    int hue = 0;
    int id = 0;               ///< What the answer calls it.
    int line = 0;             ///< The text at the start, as an index into the window's lines.
    std::optional<int> limit; ///< Of `textentrylimited` only: the most characters that the server asks for.
};

GumpButton ReadGumpButton(const LayoutCommand& command);
GumpSwitch ReadGumpSwitch(const LayoutCommand& command);
GumpEntry ReadGumpEntry(const LayoutCommand& command);

/// The message that names a virtue's picture, at the level that the picture's hue shows; none for a picture that is
/// no virtue.
std::optional<MessageId> GetVirtueMessage(GumpArtId art, int hue);

/// Asks the server about the virtue of that picture, with the short answer that carries the player's serial.
void SendVirtueReply(GumpArtId art);
/// Asks the server for the window of the mobile's virtues: the answer of button 1 with the mobile as its one switch.
void SendVirtuesRequest(Serial mobile);

/// What a window answers: the switches that are on and the texts of the entries, each list in the order in which the
/// window adds to it.
class ServerGumpAnswer {
public:
    ServerGumpAnswer(Serial serial, std::uint32_t gumpId);

    /// A switch that is off is not listed.
    void AddSwitch(int id, bool on);
    void AddEntry(int id, CUnicodeString text);

    /// Packet 0xB1 for the button, 0 when the window was closed without one. None for a window of serial 0, which is
    /// never answered.
    std::optional<PacketBuffer> Packet(int button) const;
    /// Sends `Packet`, where there is one.
    void Send(int button) const;
    const GumpReply& Reply() const { return reply_; }

private:
    GumpReply reply_;
};
