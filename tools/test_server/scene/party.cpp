// A party with the two strollers on the square, who go along with everything.

#include "world/party/party.h"

#include <algorithm>

#include "test_server/scene/features.h"

namespace {

constexpr Ticks kTimeToAnswer = 800;

// members_ lists everybody in the party, the player included, with the leader first; empty means
// that there is no party.
class Party {
public:
    explicit Party(Scene& scene) : scene_(scene) {}

    // Only sends the invitation. Membership begins when the client answers with Accept.
    void Invite()
    {
        scene_.Send(Begin(PartyCommand::Invitation).U32(Find("Maren")));
        scene_.Tell("Maren invites you to her party. Say /accept or /decline.");
    }

    void Handle(PacketReader packet)
    {
        const Serial player = scene_.Player().serial;
        switch (PartyCommand{packet.U8()}) {
        case PartyCommand::Accept:
            // The packet carries the leader's serial, which goes to the front because the welcome
            // is spoken by the first member. Any earlier list is replaced.
            members_ = {packet.U32(), player};
            SendMembers();
            return Answer(members_.front(), u"Welcome! Begin a line with / and only we will hear it.");
        case PartyCommand::Decline:
            return scene_.Tell("Maren shrugs.");
        case PartyCommand::Members:
            return AddStroller();
        case PartyCommand::Remove:
            return Remove(packet.U32());
        case PartyCommand::Message:
            // The player's own line is sent back, as the client is shown party talk only through
            // this packet.
            return Say(player, packet.WideText(std::endian::big));
        case PartyCommand::PrivateMessage:
            return Answer(packet.U32(), u"Your secret is safe with me.");
        default:
            return;
        }
    }

private:
    static ByteWriter Begin(PartyCommand command)
    {
        return BeginExtendedPacket(ExtendedCommand::Party).U8(static_cast<int>(command));
    }

    Serial Find(std::string_view name) const
    {
        // Parent 0 stands for the ground. If nobody there has the name, the result is serial 0.
        const std::vector<SceneObject*> ground = scene_.ContentsOf(0);
        const auto found = std::ranges::find(ground, name, &SceneObject::name);
        return found != ground.end() ? (*found)->serial : 0;
    }

    // Expects a packet whose header and count are already written, and appends the serials.
    void SendWithMembers(ByteWriter packet)
    {
        for (const Serial member : members_)
            packet.U32(member);
        scene_.Send(packet);
    }

    void SendMembers()
    {
        SendWithMembers(Begin(PartyCommand::Members).U8(std::ssize(members_)));
        // The names come first, so that nobody speaks before the status queries are answered.
        for (const Serial serial : members_)
            if (const SceneObject* member = scene_.Find(serial))
                scene_.Send(
                    BeginPacket(PacketId::MobileStatus).U32(serial).FixedText(member->name, 30).U16(1).U16(1).U16(0));
    }

    // Adds one stroller at a time. After Maren's invitation the list is Maren and the player, so
    // Tobin joins; the next request finds both and is refused.
    void AddStroller()
    {
        // Without a party the player founds one and so becomes its leader.
        if (members_.empty())
            members_ = {scene_.Player().serial};
        for (const Serial stroller : {Find("Tobin"), Find("Maren")}) {
            if (std::ranges::count(members_, stroller) == 0) {
                members_.push_back(stroller);
                return SendMembers();
            }
        }
        scene_.Tell("Nobody else wants to join.");
    }

    /// Serial 0 is the newest member.
    void Remove(Serial serial)
    {
        // Without this, back() below would be called on an empty list.
        if (members_.empty())
            return;
        const Serial removed = serial != 0 ? serial : members_.back();
        std::erase(members_, removed);
        // The count and the list are those who remain: Maren, the player and Tobin with serial 0
        // gives a count of 2, Tobin as the removed one, and then the two others.
        SendWithMembers(Begin(PartyCommand::Remove).U8(std::ssize(members_)).U32(removed));
        // Once the player has left, the others are no longer a party that the server must track.
        if (removed == scene_.Player().serial)
            members_.clear();
    }

    void Say(Serial speaker, std::u16string_view text)
    {
        scene_.Send(Begin(PartyCommand::Message).U32(speaker).WideUnits(text, std::endian::big).U16(0));
    }

    // The text is only a view that must last until the timer fires, so pass literals. Say sends at
    // once and can take a temporary.
    void Answer(Serial speaker, std::u16string_view text)
    {
        scene_.After(kTimeToAnswer, [this, speaker, text] { Say(speaker, text); });
    }

    Scene& scene_;
    std::vector<Serial> members_;
};

} // namespace

// The strollers are looked up by name when needed, so AddWanderers may run later, but the names
// there must match those here.
void AddParty(Scene& scene)
{
    const auto party = std::make_shared<Party>(scene);
    scene.OnCommand(".party", "be invited to a party", [party](std::string_view) { party->Invite(); });
    scene.On(ExtendedCommand::Party, [party](PacketReader packet) { party->Handle(packet); });
}
