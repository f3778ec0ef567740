// What the player says is a command, or comes back to be shown overhead.

#include "base/text.h"
#include "net/requests/fields.h"
#include "test_server/scene/features.h"
#include "test_server/scene/object_packets.h"

namespace {

SpeechStyle ReadStyle(PacketReader& packet)
{
    return {packet.U8(), packet.U16(), packet.U16()};
}

/// False when the line is no command.
bool RunCommand(Scene& scene, std::string_view line)
{
    const std::string_view word = line.substr(0, line.find(' '));
    const auto found = scene.Commands().find(word);
    if (found == scene.Commands().end())
        return false;
    found->second.run(line.substr(std::min(word.size() + 1, line.size())));
    return true;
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
        if (!RunCommand(scene, UniStrToAscii(text)))
            scene.Send(BuildUnicodeSpeech(scene.Player(), style, language, text));
    });

    scene.OnCommand(".help", "list these commands", [&scene](std::string_view) {
        for (const auto& [word, command] : scene.Commands())
            scene.Tell(word + " " + command.help);
    });
    scene.OnEnter([&scene] { scene.Tell("Say .help to see what this server can show."); });
}
