/*
 * Composes two short tunes from tables and turns them into the sample music. Compose joins a
 * melody and a chord pattern into a list of timed notes, which EncodeMidi stores as they are or
 * RenderNotes turns into sampled sound for the MP3 file. ComposeHarbourWaltz and RenderNotes are
 * also open to other sources. A tune's melody and chords must add up to the same length, because
 * the two are laid down separately from time 0.
 */
#include "sample_data/audio/tunes.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "base/text.h"
#include "sample_data/catalog.h"
#include "sample_data/sample_data.h"

namespace {

/// A key and its length in half beats.
struct Step {
    int key;
    int length;
};

/// The root of a bar's chord, and the semitones to its third.
struct Chord {
    int root;
    int third;
};

// The lengths add up to 48 half beats, which are the 24 beats of eight bars in three.
constexpr Step kWaltzMelody[] = {{69, 3}, {71, 1}, {72, 2}, {76, 4}, {74, 2}, {72, 3}, {74, 1},
                                 {69, 2}, {71, 4}, {67, 2}, {69, 2}, {72, 2}, {77, 2}, {76, 3},
                                 {74, 1}, {72, 2}, {74, 2}, {71, 2}, {67, 2}, {69, 6}};
constexpr Chord kWaltzChords[] = {{45, 3}, {48, 4}, {41, 4}, {43, 4}, {41, 4}, {48, 4}, {43, 4}, {45, 3}};
constexpr int kWaltzBeats = 24;

// Here the sum is 32 half beats, four bars of four beats.
constexpr Step kMarchMelody[] = {{62, 1}, {62, 1}, {65, 1}, {62, 1}, {69, 3}, {67, 1}, {65, 1},
                                 {65, 1}, {70, 1}, {65, 1}, {74, 4}, {72, 1}, {72, 1}, {67, 1},
                                 {72, 1}, {76, 3}, {74, 1}, {73, 2}, {69, 2}, {64, 2}, {61, 2}};
constexpr Chord kMarchChords[] = {{38, 3}, {34, 4}, {36, 4}, {33, 4}};

std::vector<RawNote> Compose(std::span<const Step> melody, std::span<const Chord> chords, int beatsPerBar, int beatMs,
                             int transposition)
{
    const int halfBeat = beatMs / 2;
    std::vector<RawNote> notes;
    int time = 0;
    for (const Step step : melody) {
        notes.push_back({time, step.length * halfBeat, step.key + transposition});
        time += step.length * halfBeat;
    }
    time = 0;
    for (const Chord chord : chords) {
        // Offsets in semitones from the root, one per half beat. A bar in three uses the first
        // six, a bar in four all eight, so longer bars would need a longer table. Root 45 with a
        // third of 3 gives 45, 52, 57, 60, 57, 52.
        const int pattern[] = {0, 7, 12, 12 + chord.third, 12, 7, 12, 7};
        for (int i = 0; i < 2 * beatsPerBar; ++i, time += halfBeat)
            notes.push_back({time, halfBeat, chord.root + pattern[i] + transposition, 1, i == 0 ? 72 : 54});
    }
    return notes;
}

/// Every song differs in key, pace and instruments.
Bytes EncodeSong(int song)
{
    constexpr int kHarp = 46, kGuitar = 24, kStrings = 48, kHorn = 60, kCello = 42, kChoir = 52;
    constexpr int kLeads[] = {73, 68, 74, 71, 75, 40};
    // Gives -3 to 3 semitones: song 1 is moved by 5 - 3 = 2, song 2 by 10 % 7 - 3 = 0.
    const int transposition = song * 5 % 7 - 3;
    if (song >= SampleSong::kFirstCombat && song <= SampleSong::kLastCombat)
        return EncodeMidi({kHorn, kStrings}, Compose(kMarchMelody, kMarchChords, 4, 440, transposition));
    if (song == SampleSong::kDeath)
        return EncodeMidi({kChoir, kCello}, ComposeHarbourWaltz(900, -12));
    return EncodeMidi({kLeads[song % std::size(kLeads)], song % 2 == 0 ? kHarp : kGuitar},
                      ComposeHarbourWaltz(520 + song % 4 * 50, transposition));
}

void AddMusic(SampleData& data)
{
    constexpr int kMidiFileCount = 49;
    for (int song = 0; song < kMidiFileCount; ++song)
        data.AddFile(Format("music/song%02d.mid", song), EncodeSong(song));

    constexpr int kBeatMs = 500;
    // The sound is exactly as long as the tune, 24 beats of 500 ms, so it can loop without a gap.
    data.AddFile("music/digital/harbour.mp3",
                 EncodeMp3(RenderNotes(ComposeHarbourWaltz(kBeatMs), kWaltzBeats * kBeatMs, 16'000, 2), 48));
    data.AddFile("music/digital/config.txt", AsBytes(Format("# A song number, then its files.\r\n%d harbour,loop\r\n"
                                                            "%d harbour\r\n",
                                                            SampleSong::kLogin, SampleSong::kDigitalOnly)));
}

const SampleContent kContent(AddMusic);

} // namespace

std::vector<RawNote> ComposeHarbourWaltz(int beatMs, int transposition)
{
    return Compose(kWaltzMelody, kWaltzChords, 3, beatMs, transposition);
}

RawSound RenderNotes(const std::vector<RawNote>& notes, int lengthMs, int rate, int channels)
{
    constexpr int kPartials = 3;
    constexpr int kRingMs = 1200;
    // Dividing the rate first keeps the product small: 12000 ms at 16000 gives 12000 * 160 / 10 =
    // 192000 frames. The rate should be a multiple of 100, and the length must give at least one
    // frame.
    const int frames = lengthMs * (rate / 100) / 10;
    std::vector<float> mix(std::size_t{1} * frames * channels);
    for (const RawNote& note : notes) {
        // The angle per frame, with key 69 at 440 Hz and a doubling every 12 keys.
        const double pitch = 2 * std::numbers::pi * 440 * std::exp2((note.key - 69) / 12.0) / rate;
        // Each partial is a point that turns and shrinks by the same factor every frame.
        std::complex<float> partials[kPartials];
        std::complex<float> turns[kPartials];
        for (int k = 0; k < kPartials; ++k) {
            // Starting on the real axis makes the imaginary part begin near 0, so a note sets in
            // without a click.
            partials[k] = 70.0F * note.velocity / ((k + 1) * (k + 1));
            // The first partial shrinks to under 1 % within the 1.2 seconds of ringing, and higher
            // ones fade faster.
            turns[k] = std::polar(std::exp(-(4.0 + k) / rate), pitch * (k + 1));
        }
        // A note that rings past the end continues at the beginning, which makes the sound loop
        // smoothly. The ring time is the same for every note, whatever its written length.
        int frame = note.startMs * (rate / 100) / 10 % frames;
        for (int age = 0; age < kRingMs * rate / 1000; ++age, frame = frame + 1 < frames ? frame + 1 : 0) {
            float value = 0;
            for (int k = 0; k < kPartials; ++k)
                value += (partials[k] *= turns[k]).imag();
            for (int channel = 0; channel < channels; ++channel)
                mix[frame * channels + channel] += value * (channel == note.channel % channels ? 1 : 0.6F);
        }
    }
    return {rate, channels, {mix.begin(), mix.end()}};
}
