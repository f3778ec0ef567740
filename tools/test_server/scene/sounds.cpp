// The town's music, and commands that play any song or sound.

#include "sample_data/catalog.h"
#include "test_server/scene/features.h"

namespace {

int NumberOr(std::string_view text, int otherwise)
{
    // An empty argument gives the default, but a word without digits gives 0. The copy is there
    // because atoi needs a terminating null, which a view need not have.
    return text.empty() ? otherwise : std::atoi(std::string(text).c_str());
}

void SendSound(Scene& scene, int sound, bool ambient, TilePos at)
{
    scene.Send(BeginPacket(PacketId::Sound).U8(!ambient).U16(sound).U16(0).U16(at.x).U16(at.y).U16(at.z));
}

} // namespace

void AddSounds(Scene& scene)
{
    scene.OnEnter([&scene] { scene.Send(BeginPacket(PacketId::Music).U16(SampleSong::kTown)); });
    scene.OnCommand(".music", "play song N once", [&scene](std::string_view song) {
        constexpr int kOneOff = 0x1000;
        // The remainder is taken before the |, so a large number cannot spill into the kOneOff
        // bit: 4097 becomes 1, and goes out as 0x1001.
        scene.Send(BeginPacket(PacketId::Music).U16(kOneOff | NumberOr(song, SampleSong::kDigitalOnly) % kOneOff));
    });
    scene.OnCommand(".sound", "play sound N at the street lamp", [&scene](std::string_view sound) {
        SendSound(scene, NumberOr(sound, SampleSound::kSpell), false, SamplePlace::kLamp);
    });
    scene.OnCommand(".ambience", "loop sound N; 0 ends it", [&scene](std::string_view sound) {
        SendSound(scene, NumberOr(sound, SampleSound::kSurf), true, {});
    });
}
