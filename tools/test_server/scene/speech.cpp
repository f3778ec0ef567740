// What the player says is a command, or comes back to be shown overhead.

#include "base/text.h"
#include "net/requests/fields.h"
#include "test_server/scene/features.h"
#include "test_server/scene/object_packets.h"

namespace {

SpeechStyle ReadStyle(PacketReader& packet)
{
    // Braces evaluate their values from left to right, which keeps these three reads in the order
    // of the packet. The reader comes by reference, so that the caller goes on reading behind
    // them.
    return {packet.U8(), packet.U16(), packet.U16()};
}

/// False when the line is no command.
bool RunCommand(Scene& scene, std::string_view line)
{
    // Without a space, find gives npos, and the whole line is the word.
    const std::string_view word = line.substr(0, line.find(' '));
    const auto found = scene.Commands().find(word);
    if (found == scene.Commands().end())
        return false;
    // The min keeps substr from throwing when nothing follows the word: for ".help" it gives 5
    // rather than 6, and so an empty argument. ".sound 12" leaves "12".
    found->second.run(line.substr(std::min(word.size() + 1, line.size())));
    return true;
}

void AddPrompt(Scene& scene)
{
    scene.OnCommand(".prompt", "be asked a question", [&scene](std::string_view) {
        scene.Tell("What shall the fountain be called?");
        scene.Send(BeginPacket(PacketId::AsciiPrompt).U32(scene.Player().serial).U32(1).U32(0).Text(""));
    });
    scene.On(PacketId::AsciiPrompt, [&scene](PacketReader packet) {
        // Three numbers come before the answer, as they did in the question.
        packet.Skip(3 * sizeof(std::uint32_t));
        scene.Tell("From now on it is called " + packet.Text() + ".");
    });
}

} // namespace

void AddSpeech(Scene& scene)
{
    scene.On(PacketId::AsciiSpeechRequest, [&scene](PacketReader packet) {
        const SpeechStyle style = ReadStyle(packet);
        const std::string text = packet.Text();
        if (!RunCommand(scene, text))
            scene.Send(BuildAsciiSpeech(scene.Player(), style, text));
    });
    scene.On(PacketId::UnicodeSpeechRequest, [&scene](PacketReader packet) {
        const SpeechStyle style = ReadStyle(packet);
        const std::string language = packet.FixedText(kLanguageFieldWidth);
        const std::u16string text = packet.WideText(std::endian::big);
        // Only the lookup uses the ASCII form. What is shown overhead is the wide text as it came,
        // with its language.
        if (!RunCommand(scene, UniStrToAscii(text)))
            scene.Send(BuildUnicodeSpeech(scene.Player(), style, language, text));
    });

    AddPrompt(scene);
    scene.OnCommand(".help", "list these commands", [&scene](std::string_view) {
        for (const auto& [word, command] : scene.Commands())
            scene.Tell(word + " " + command.help);
    });
    scene.OnEnter([&scene] { scene.Tell("Say .help to see what this server can show."); });
}
