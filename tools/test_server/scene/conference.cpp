// Conference chat with two conferences, of which "Smugglers" has the password "brandy".

#include "base/text.h"
#include "net/requests/fields.h"
#include "test_server/scene/features.h"

namespace {

// Plays the server's side of the chat for a single player. Open asks for an alias until it has one
// and then lists the conferences; Handle acts on a one-letter command and answers with one of
// these message codes. The alias, the conferences and whether the player has joined one are kept
// in a single object that all the handlers share. The other two members are scripted, so nothing
// the player says reaches anyone else.
enum Message {
    kJoined = 4,
    kNoSuchConference = 5,
    kWrongPassword = 6,
    kNameTaken = 7,
    kJoinFirst = 8,
    kNotOperator = 9,
    kSpeech = 37,
    kEmote = 38,
    kTell = 39,
    kAddConference = 1000,
    kAskForAlias = 1003,
    kOpen = 1005,
    kAddPerson = 1006,
    kRemoveAllPersons = 1008,
    kEnter = 1009,
};

// The values are the letters themselves, as they arrive in the packet's 16-bit command field.
enum Command : char16_t { kSay = u'a', kJoin = u'b', kCreate = u'c', kWhisper = u'e', kAct = u'w', kLeave = u'X' };

class Conferences {
public:
    explicit Conferences(Scene& scene) : scene_(scene) {}

    // An empty alias keeps the earlier one, so the .chat command, which passes none, asks for it
    // only the first time.
    void Open(const CUnicodeString& alias)
    {
        if (!alias.empty())
            alias_ = alias;
        if (alias_.empty())
            return Send(kAskForAlias);
        Send(kOpen);
        // The second text tells whether a password is needed: "0" for Saltmere, "1" for Smugglers.
        for (const auto& [name, password] : passwords_)
            Send(kAddConference, name, password.empty() ? u"0" : u"1");
    }

    // Leaving, joining and creating work from outside a conference and so come before the check of
    // joined_. A letter not known here is answered as something only an operator may do.
    void Handle(int command, std::u16string_view text)
    {
        if (command == kLeave)
            joined_ = false;
        else if (command == kJoin)
            Join(text);
        else if (command == kCreate)
            Create(text);
        else if (!joined_)
            Send(kJoinFirst);
        else if (command == kSay || command == kAct)
            Send(command == kSay ? kSpeech : kEmote, u"4" + alias_, text);
        else if (command == kWhisper)
            Send(kTell, u"0" + CUnicodeString(TakeToken(text, u" ")), u"I hear you.");
        else
            Send(kNotOperator);
    }

private:
    // Both texts are always written, each closed by a zero unit, so a message without them still
    // has the same layout.
    void Send(Message code, std::u16string_view first = {}, std::u16string_view second = {})
    {
        ByteWriter packet = BeginPacket(PacketId::ChatMessage).U16(code).FixedText("enu", kLanguageFieldWidth);
        scene_.Send(packet.WideUnits(first, std::endian::big).U16(0).WideUnits(second, std::endian::big).U16(0));
    }

    // The name ends at a quotation mark and may thus contain spaces. For a conference without a
    // password the stored text is empty, which an absent password matches.
    void Join(std::u16string_view text)
    {
        const CUnicodeString name(TakeToken(text, u"\""));
        const auto found = passwords_.find(name);
        if (found == passwords_.end())
            Send(kNoSuchConference, name);
        else if (TakeToken(text, u"\" ") != found->second)
            Send(kWrongPassword, name);
        else
            Enter(name);
    }

    void Create(std::u16string_view text)
    {
        // Without a brace, find gives npos, which the minimum turns into the length: the whole
        // text is the name and the password is empty. From "Quay {eel}" the name is "Quay" and the
        // password "eel".
        const std::size_t brace = std::min(text.find(u" {"), text.size());
        const CUnicodeString name(text.substr(0, brace));
        text.remove_prefix(brace);
        const CUnicodeString password(TakeToken(text, u" {}"));
        // An existing name is not overwritten, so the conference keeps its old password.
        if (!passwords_.emplace(name, password).second)
            return Send(kNameTaken, name);
        Send(kAddConference, name, password.empty() ? u"0" : u"1");
        Enter(name);
    }

    // The list of persons is cleared before it is filled, or going from one conference to another
    // would show everyone twice.
    void Enter(const CUnicodeString& name)
    {
        joined_ = true;
        Send(kEnter, name);
        Send(kRemoveAllPersons);
        for (const CUnicodeString& person : {CUnicodeString(u"1Maren"), CUnicodeString(u"0Tobin"), u"0" + alias_})
            Send(kAddPerson, person);
        Send(kJoined, name);
        Send(kSpeech, u"1Maren", u"Welcome, " + alias_ + u"! Click a name for what you can do.");
        Send(kSpeech, u"0Tobin", u"Any news from the quay?");
    }

    Scene& scene_;
    CUnicodeString alias_;
    // Conferences the player creates are added here and stay, even after he leaves them.
    std::map<CUnicodeString, CUnicodeString> passwords_{{u"Saltmere", u""}, {u"Smugglers", u"brandy"}};
    bool joined_ = false;
};

} // namespace

void AddConferences(Scene& scene)
{
    const auto chat = std::make_shared<Conferences>(scene);
    scene.OnCommand(".chat", "open the conference chat", [chat](std::string_view) { chat->Open({}); });
    scene.On(PacketId::OpenChat, [chat](PacketReader packet) {
        packet.Skip(1);
        chat->Open(packet.WideText(std::endian::big));
    });
    scene.On(PacketId::ChatText, [chat](PacketReader packet) {
        // The language field precedes the command and is not used.
        packet.Skip(kLanguageFieldWidth);
        const int command = packet.U16();
        chat->Handle(command, packet.WideText(std::endian::big));
    });
}
