/*
 * Encodes music, sound and video into byte buffers in memory. MIDI notes become events sorted by
 * time, MP3 goes through LAME, and AVI is put together from nested RIFF chunks. Sizes stand before
 * contents in MIDI and AVI, so inner parts are built in writers of their own and then appended to
 * the outer ones.
 */
#include "sample_data/formats/media_files.h"

#include <lame/lame.h>

#include <map>
#include <memory>

#include "base/byte_writer.h"
#include "base/report.h"

namespace {

// Seven bits to a byte, highest first, and the top bit says that more follow: 500 becomes 0x83
// 0x74. Values must be below 2^28.
void WriteVariableLength(ByteWriter& out, int value)
{
    for (int shift = 21; shift > 0; shift -= 7) {
        if (value >> shift != 0)
            out.U8(value >> shift | 0x80);
    }
    out.U8(value & 0x7F);
}

// The size leaves out the padding byte, which keeps the next chunk at an even offset.
void WriteChunk(ByteWriter& out, std::string_view tag, ByteSpan data)
{
    out.FixedText(tag, 4).U32(std::ssize(data)).Append(data).Zeros(data.size() % 2);
}

// The size also counts the four bytes of `type`, hence the added 4.
void WriteList(ByteWriter& out, std::string_view tag, std::string_view type, const ByteWriter& chunks)
{
    out.FixedText(tag, 4).U32(std::ssize(chunks.Data()) + 4).FixedText(type, 4).Append(chunks.Data());
}

void WriteStream(ByteWriter& out, std::string_view type, int rate, std::int64_t length, int sampleSize,
                 const ByteWriter& format)
{
    ByteWriter header;
    header.FixedText(type, 4).Zeros(16).U32(1).U32(rate).U32(0).U32(length).Zeros(8).U32(sampleSize).Zeros(8);
    ByteWriter chunks;
    WriteChunk(chunks, "strh", header.Data());
    WriteChunk(chunks, "strf", format.Data());
    WriteList(out, "LIST", "strl", chunks);
}

ByteWriter EncodeAviHeaders(const RawVideo& video)
{
    constexpr int kRunLength8 = 1;
    constexpr int kPcm = 1;
    const auto [width, height] = video.size;
    const RawSound& sound = video.sound;
    const int blockSize = 2 * sound.channels;

    ByteWriter main;
    main.U32(1'000'000 / video.framesPerSecond).Zeros(12).U32(video.frameCount).U32(0).U32(2).U32(0);
    main.U32(width).U32(height).Zeros(16);
    ByteWriter bitmap;
    bitmap.U32(40).U32(width).U32(height).U16(1).U16(8).U32(kRunLength8).Zeros(12).U32(256).U32(0);
    // The header announces 256 colours, so a shorter palette is filled up with black.
    for (std::size_t i = 0; i < 256; ++i)
        bitmap.U32(i < video.palette.size() ? video.palette[i] : 0);
    ByteWriter wave;
    wave.U16(kPcm).U16(sound.channels).U32(sound.rate).U32(sound.rate * blockSize).U16(blockSize).U16(16);

    ByteWriter headers;
    WriteChunk(headers, "avih", main.Data());
    WriteStream(headers, "vids", video.framesPerSecond, video.frameCount, 0, bitmap);
    // The length is counted in sample frames, one sample for each channel, to match the rate.
    WriteStream(headers, "auds", sound.rate, std::ssize(sound.samples) / sound.channels, blockSize, wave);
    return headers;
}

/// From the bottom row up: pairs of a count and a colour. A count of 0 ends the row, or with 1 the picture.
Bytes EncodeRuns(ByteSpan pixels, std::size_t width)
{
    Bytes runs;
    for (; !pixels.empty(); pixels = pixels.first(pixels.size() - width)) {
        const ByteSpan row = pixels.last(width);
        for (std::size_t x = 0; x < width;) {
            std::uint8_t count = 1;
            // The count must fit a byte: 300 equal pixels become runs of 255 and 45. Runs never
            // cross the end of a row.
            while (count < 255 && x + count < width && row[x + count] == row[x])
                ++count;
            runs.push_back(count);
            runs.push_back(row[x]);
            x += count;
        }
        runs.push_back(0);
        // Only the top row, the last one left, makes this true, so the picture ends with 0 1 and
        // the other rows with 0 0.
        runs.push_back(pixels.size() == width);
    }
    return runs;
}

} // namespace

Bytes EncodeMidi(const std::vector<int>& programs, const std::vector<RawNote>& notes)
{
    constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kProgramChange = 0xC0;
    constexpr int kTicksPerBeat = 500; // At the default tempo that makes a tick a millisecond.
    ByteWriter track;
    for (int channel = 0; channel < std::ssize(programs); ++channel)
        track.U8(0).U8(kProgramChange + channel).U8(programs[channel]);

    // By time and status, so that a key is let go before it is struck again.
    std::multimap<std::pair<int, int>, const RawNote*> events;
    // The map points into `notes`, which must not change meanwhile. Note-off statuses are lower
    // than note-on ones, so at equal times they sort first.
    for (const RawNote& note : notes) {
        events.insert({{note.startMs, kNoteOn + note.channel}, &note});
        events.insert({{note.startMs + note.lengthMs, kNoteOff + note.channel}, &note});
    }
    int now = 0;
    for (const auto& [event, note] : events) {
        // Times are stored as the distance from the event before, which is never negative because
        // the map is sorted.
        WriteVariableLength(track, event.first - now);
        now = event.first;
        track.U8(event.second).U8(note->key).U8(note->velocity);
    }
    // The end of the track waits for the last note to die away.
    WriteVariableLength(track, kTicksPerBeat);
    track.U8(0xFF).U8(0x2F).U8(0);

    // Only the file header has numbers wider than a byte, so the track could be built in the
    // default byte order.
    ByteWriter file(std::endian::big);
    file.FixedText("MThd", 4).U32(6).U16(0).U16(1).U16(kTicksPerBeat);
    return file.FixedText("MTrk", 4).U32(std::ssize(track.Data())).Append(track.Data()).Data();
}

Bytes EncodeMp3(const RawSound& sound, int bitrate, bool jointStereo)
{
    constexpr int kQuickQuality = 7;
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, sound.rate);
    lame_set_out_samplerate(lame, sound.rate);
    lame_set_num_channels(lame, sound.channels);
    lame_set_mode(lame, sound.channels == 1 ? MONO : jointStereo ? JOINT_STEREO : STEREO);
    lame_set_brate(lame, bitrate);
    lame_set_quality(lame, kQuickQuality);
    lame_set_bWriteVbrTag(lame, 0);
    // The settings above take effect here, so they must come before this call.
    if (lame_init_params(lame) < 0)
        ReportFatal("cannot encode MP3 at %d Hz and %d kbit/s", sound.rate, bitrate);

    auto* samples = const_cast<std::int16_t*>(sound.samples.data());
    const int frames = static_cast<int>(sound.samples.size()) / sound.channels;
    // LAME's documented worst case is 1.25 bytes per frame plus 7200, and the flush may need
    // another 7200. This covers both.
    const int room = 2 * frames + 16'384;
    Bytes file(room);
    // Mono passes the same samples as left and right.
    int length = sound.channels == 1 ? lame_encode_buffer(lame, samples, samples, frames, file.data(), room)
                                     : lame_encode_buffer_interleaved(lame, samples, frames, file.data(), room);
    if (length < 0)
        ReportFatal("cannot encode MP3: error %d", length);
    // The flush brings out the frames LAME still holds back; without it the end of the sound would
    // be lost.
    length += std::max(lame_encode_flush(lame, &file[length], room - length), 0);
    file.resize(length);
    return file;
}

Bytes EncodeAvi(const RawVideo& video)
{
    const RawSound& sound = video.sound;
    const auto soundBefore = [&](int frame) {
        // Counting from the start keeps rounding from adding up: at 44100 Hz and 24 frames a
        // second the first frames get 1837 and 1838 samples. Channels are multiplied in last, so
        // no sample frame is split. Past the end of the sound the chunks are empty.
        const std::size_t count = std::size_t{1} * frame * sound.rate / video.framesPerSecond * sound.channels;
        return reinterpret_cast<const std::uint8_t*>(sound.samples.data() + std::min(count, sound.samples.size()));
    };
    ByteWriter frames;
    Bytes pixels(std::size_t{1} * video.size.width * video.size.height);
    for (int frame = 0; frame < video.frameCount; ++frame) {
        // The buffer is reused, so pixels that `paint` leaves alone keep their value from the
        // frame before.
        video.paint(frame, pixels);
        WriteChunk(frames, "00dc", EncodeRuns(pixels, video.size.width));
        WriteChunk(frames, "01wb", {soundBefore(frame), soundBefore(frame + 1)});
    }

    ByteWriter lists;
    WriteList(lists, "LIST", "hdrl", EncodeAviHeaders(video));
    WriteList(lists, "LIST", "movi", frames);
    ByteWriter file;
    WriteList(file, "RIFF", "AVI ", lists);
    return file.Data();
}
