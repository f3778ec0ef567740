/*
 * Pairs parsers of outside bytes with functions that push each one far enough to use what it
 * parsed, and with seeds to start from. Each reader gets a number and a span of bytes. The number
 * supplies what the bytes lack, such as a place, a size or a mode, and several readers split it
 * into bit fields. Seeds are cut from the sample data or built by encoders, and their numbers have
 * to match the way their reader splits them. Nearly all state is local to a call; the exceptions
 * are the static seed model in ReadModelFile and the static manager in ReadModelText, which live
 * on from input to input.
 */
#include <algorithm>
#include <iterator>

#include "audio/mpeg/mpeg_decoder.h"
#include "audio/music/music_player.h"
#include "client3d/scene/model_manager.h"
#include "client3d/scene/runtime/model_runtime.h"
#include "data/anim_files.h"
#include "data/file_manager.h"
#include "data/records.h"
#include "data/string_table.h"
#include "fuzz/readers.h"
#include "net/stream/packet_decoder.h"
#include "pixels/anim_frame.h"
#include "pixels/art.h"
#include "pixels/gump_art.h"
#include "pixels/html/html_text.h"
#include "sample_data/formats/model_files.h"
#include "sample_data/formats/text_files.h"
#include "session/creation/professions.h"
#include "session/macros/macro_file.h"
#include "session/options/options_script.h"
#include "settings/desktop_file.h"
#include "support3d/gltf_fixtures.h"
#include "test_server/wire/huffman_encoder.h"
#include "world/documents/overview_map.h"
#include "world/status/skill_groups.h"

namespace {

constexpr Size kCanvas{96, 96};
constexpr std::size_t kMaxRecordSeeds = 6;
// TakeRecords cuts at this size, TakeFiles at twice it (12000 bytes) and MakeMpegSeeds at a
// quarter of it (1500).
constexpr std::size_t kMaxSeedSize = 6000;
constexpr std::size_t kMaxTextSeedSize = 2000;
constexpr int kMpegReads = 6;
constexpr std::string_view kMacroSeed = "F1 0 0 0\r\nSay hello\r\n+Open Backpack\r\n########\r\n";

/// Partly or wholly off the canvas, at times.
Point GetPlace(std::uint32_t number)
{
    // Each coordinate is one signed byte of the number: 0x05F0 gives x = -16 and y = 5. The range
    // of -128 to 127 reaches past the 96-pixel canvas on both sides.
    return {static_cast<std::int8_t>(number), static_cast<std::int8_t>(number >> 8)};
}

// The low 16 bits of the number are the place and the high 16 the hue. The same place is then used
// as a point within the picture, so negative coordinates are looked up too.
void ReadArt(std::uint32_t number, ByteSpan record)
{
    const ArtImage image(record);
    BlitArt(PixelBuffer(kCanvas).View(), GetPlace(number), image, KeyedHueOp(number >> 16));
    GetArtPixel(image, GetPlace(number));
}

// The size of the picture comes from the number and not from the record: 0x00200010 asks for 32 by
// 16. TakeRecords therefore passes on the extra value of the index as the seed's number.
void ReadGumpArt(std::uint32_t extra, ByteSpan record)
{
    const GumpImage image({static_cast<int>(extra >> 16), static_cast<int>(extra & 0xFFFF)}, record);
    DrawGumpImage(PixelBuffer(kCanvas).View(), {-5, -5}, image, KeyedHueOp(0));
}

// Bit 0 of the number counts twice, as the lowest bit of x and as the flag of the placement, so
// the flag is set just when the byte for x is odd. The high 16 bits go to the drawing call alone.
void ReadAnimation(std::uint32_t number, ByteSpan record)
{
    const AnimGroup group(record);
    const PixelBuffer canvas(kCanvas);
    const AnimFramePlacement place{GetPlace(number) + Point{48, 80}, number % 2 != 0};
    // The steps double, visiting frames 0, 1, 3, 7, 15 and so on, so a record that claims a huge
    // number of frames still costs only a few rounds.
    for (int index = 0; index < group.FrameCount(); index += 1 + index) {
        if (const auto frame = group.Frame(index)) {
            DrawAnimFrame(canvas.View(), place, frame->runs, PixelRun(frame->palette), number >> 16);
            DrawAnimFrameShadow(canvas.View(), place, frame->runs);
            HitTestAnimFrame({48, 60}, place, frame->runs);
        }
    }
}

void ReadMpeg(std::uint32_t, ByteSpan file)
{
    const auto decoder = std::make_unique<MpegDecoder>();
    if (!decoder->Open(SkipToFirstFrame(file)))
        return;
    // An odd length cannot hold a whole number of two-byte samples, so a read may have to stop
    // inside one and the next has to go on from there.
    std::array<std::uint8_t, 4001> pcm;
    for (int read = 0; read < kMpegReads; ++read) {
        decoder->Read(pcm);
        // A short file is started over, so the six reads also cover decoding after a rewind.
        if (decoder->IsPastEnd())
            decoder->Rewind();
    }
}

void ReadStringTable(std::uint32_t number, ByteSpan file)
{
    const CStringTable table("options", file);
    int index = 0;
    table.GetStringForTime(static_cast<int>(number), index);
    table.GetStyle(index);
    std::vector<CUnicodeString> entries;
    // Keys are asked for from 0 up to the first one without a string, which ends the list. The
    // strings are copied out because the options parser takes a list of its own.
    for (int key = 0; const CUnicodeString* entry = table.GetString(key); ++key)
        entries.push_back(*entry);
    for (OptionRow& row : ParseOptionsScript(entries).rows)
        row.LoadDefault();
}

// Each byte becomes one character, so no character above 0xFF arises here. The low byte of the
// number goes to the layout and the next to the drawing, both signed and so possibly negative; the
// high 16 bits go to the constructor.
void ReadRichText(std::uint32_t number, ByteSpan file)
{
    CHtmlText text(CUnicodeString(file.begin(), file.end()), number >> 16, 0);
    const PixelBuffer canvas(kCanvas);
    text.Layout(GetPlace(number).x);
    text.Render(canvas.View(), GetPlace(number).y);
    text.ActivateLink({5, 5});
    text.CharIndexAtPoint({20, 20}, Rect::At({}, kCanvas), 0);
}

// Bit 0 of the number selects game mode and the rest sets how many bytes arrive at once: 4 and 5
// both give pieces of 3 bytes, the first without game mode and the second with it. Small pieces
// split packets across arrivals.
void ReadPacketStream(std::uint32_t number, ByteSpan stream)
{
    PacketDecoder decoder([](ByteSpan) {});
    decoder.SetGameMode(number % 2 != 0);
    for (ByteReader pieces(stream); !pieces.AtEnd();) {
        // The piece is also held to the decoder's free space, since the copy below writes straight
        // into that buffer.
        const std::size_t size =
            std::min<std::size_t>({1 + number / 2, pieces.Remaining(), decoder.FreeSpace().size()});
        std::ranges::copy(pieces.Take(size), decoder.FreeSpace().begin());
        decoder.AddReceived(size);
        // A size of 0 means that the buffer is full and no packet could be taken out of it.
        // Without this exit the loop would never reach the end of the stream.
        if (size == 0 || !decoder.ExtractPackets())
            return;
    }
}

// Searches 65536 numbers from the first one and keeps up to six records that exist. Fewer, or
// none, come back when the files hold fewer.
std::vector<FileSeed> TakeRecords(DataFile index, DataFile data, int first)
{
    constexpr int kSearched = 0x10000;
    std::vector<FileSeed> seeds;
    for (int number = first; number < first + kSearched && seeds.size() < kMaxRecordSeeds; ++number) {
        const MulRecord record = GetMulRecord(index, data, number);
        const ByteSpan start = record.data.first(std::min(record.data.size(), kMaxSeedSize));
        if (record)
            seeds.push_back({static_cast<std::uint32_t>(record.extra), {start.begin(), start.end()}});
    }
    return seeds;
}

std::vector<FileSeed> TakeFiles(std::initializer_list<const char*> names)
{
    std::vector<FileSeed> seeds;
    for (const char* name : names) {
        Bytes file = FileManager::readWholeFile(name).value();
        // The minimum makes this a cut only; a shorter file keeps its length and is not padded
        // with zeros.
        file.resize(std::min(file.size(), 2 * kMaxSeedSize));
        seeds.push_back({0, file});
    }
    return seeds;
}

/// The sample song's first frames under the header of each version, layer and channel mode.
std::vector<FileSeed> MakeMpegSeeds()
{
    // The loops below overwrite bytes 1 and 3, so the song has to begin with a frame header, with
    // no tag before it.
    Bytes song = FileManager::readWholeFile("music/digital/harbour.mp3").value();
    song.resize(kMaxSeedSize / 4);
    std::vector<FileSeed> seeds;
    // The bits after the sync give version and layer: 0xFB is MPEG-1 Layer III, 0xFD Layer II,
    // 0xFF Layer I, and the other three are the same layers in MPEG-2.
    for (const int versionAndLayer : {0xFB, 0xFD, 0xFF, 0xF3, 0xF5, 0xF7}) {
        // The top two bits are the channel mode: stereo, joint stereo with two different
        // extensions, and mono. With six headers this makes 24 seeds.
        for (const int mode : {0x00, 0x50, 0x70, 0xC0}) {
            song[1] = static_cast<std::uint8_t>(versionAndLayer);
            song[3] = static_cast<std::uint8_t>(mode);
            seeds.push_back({0, song});
        }
    }
    return seeds;
}

/// The sample's tables, and one with every further chunk.
std::vector<FileSeed> MakeStringTableSeeds()
{
    std::vector<FileSeed> seeds =
        TakeFiles({"options.enu", "intro.enu", "tooltips.enu", "chat.enu", "gt_0000.enu", "professn.enu"});
    // There are two strings, and the length of each list splits evenly between them: six values
    // for COLR, two for FONT, four for POSN and TIME, six for TKEY.
    const RawStringTable table{.name = "options",
                               .strings = {u"first", u"second"},
                               .chunks = {{"COLR", {0, 0, 255, 255, 0, 0}},
                                          {"FONT", {1, 2}},
                                          {"POSN", {0, 10, 20, 30}},
                                          {"TIME", {0, 100, 100, 200}},
                                          {"TKEY", {0, 1, 5, 1, 1, 6}}}};
    // The number is the time that ReadStringTable asks for, and 50 falls between the first two
    // values of TIME, 0 and 100.
    seeds.push_back({50, EncodeStringTable(table)});
    return seeds;
}

std::vector<FileSeed> MakeRichTextSeeds()
{
    // The page holds both ends of a link within itself, the reference to #end and the anchor named
    // end, beside a link that leads to a topic.
    const ByteSpan page = AsBytes(
        "<body bgcolor=#102030 text=red link=blue leftmargin=4><basefont color=#FF0000 size=4><h1>A</h1><br><p align="
        "center><b>b <i>c</i></b> <u>d</u> &lt;&amp;<a href=\"#end\">e</a> <a href=\"?topic1\">f</a></p><div "
        "align=right>"
        "<big>g</big><small>h</small></div><center><img src=100 width=9 height=9></center><a "
        "name=end><bq>i</bq></body>");
    return {{80, {page.begin(), page.end()}}};
}

std::vector<FileSeed> MakeStreamSeeds()
{
    // Three packets in a row: 0x33 with 1, then 0x1C whose 16-bit length of 5 counts its id and
    // the length itself and leaves 1 and 2 as the body, then 0x33 with 0.
    const Bytes pausedSpeech = {0x33, 1, 0x1C, 0, 5, 1, 2, 0x33, 0};
    // The compressed copy needs the odd number, because only game mode goes with Huffman coding
    // here.
    return {{4, pausedSpeech}, {5, HuffmanEncode(pausedSpeech)}};
}

/// A model of two bones with a quad on each, and an animation that turns the second.
std::vector<FileSeed> MakeModelSeeds()
{
    const std::vector<RawBone> bones = {{"Bip01", -1, {0, 0, 0}}, {"Bip01 Head", 0, {0, 1, 0}}};
    RawModelMesh mesh;
    mesh.texture = "post.tga";
    for (const std::uint8_t bone : {0, 1}) {
        // Indices count from the first vertex of the current quad: the second quad starts at 4 and
        // gets 4, 5, 6, 4, 6, 7.
        const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
        for (const auto& [x, y] : {std::pair{-0.2F, 0.0F}, {0.2F, 0.0F}, {0.2F, 1.0F}, {-0.2F, 1.0F}}) {
            RawModelVertex vertex;
            // The second quad sits one unit higher, where the second bone has its origin.
            vertex.position = {x, y + bone, 0.0F};
            vertex.joints = {bone, 0, 0, 0};
            mesh.vertices.push_back(vertex);
        }
        for (const int i : {0, 1, 2, 0, 2, 3}) {
            mesh.indices.push_back(static_cast<std::uint16_t>(first + i));
        }
    }
    RawBoneKeys keys;
    keys.bone = 1;
    keys.rotationTimes = {0.0F, 1.0F};
    // From no turn at all to a quarter turn about the z axis.
    keys.rotations = {GltfQuat{0, 0, 0, 1}, GltfQuat{0, 0, 0.7071F, 0.7071F}};
    // The model has to stay the first seed, since ReadModelFile opens it to play animations on.
    std::vector<FileSeed> seeds = {{0, EncodeModelFile(bones, {mesh})}, {1, EncodeAnimationFile(bones, {keys})}};
    // Other makers' shapes and hostile files, each as a model and as an animation.
    std::vector<Bytes> files = {MakeGltfFigure({.parent = Matrix4::RotationX(1.5707964F), .bendChest = true}),
                                MakeGltfFigure({.jointNames = {"", ""}, .bendChest = true}),
                                MakeGltfFigure({.heldImage = {0x89, 'P', 'N', 'G'}})};
    for (HostileModelFile& hostile : HostileModelFiles("/nowhere/picture.tga")) {
        files.push_back(std::move(hostile.file));
    }
    for (const Bytes& file : files) {
        // Two seeds are there already and each round adds two, so this number stays even. The
        // first copy is then read as a model and the second, with an odd number, as an animation.
        const auto number = static_cast<std::uint32_t>(seeds.size());
        seeds.push_back({number, file});
        seeds.push_back({number + 1, file});
    }
    return seeds;
}

/// The built ones, and models of the sample data that fit within an input.
std::vector<FileSeed> MakeModelFileSeeds()
{
    std::vector<FileSeed> seeds = MakeModelSeeds();
    // TakeFiles numbers its seeds 0, so these are read as models.
    std::ranges::move(TakeFiles({"models/Others/CLOAK_F_LOD1.grn", "models/Others/SWORD_LOD1.grn"}),
                      std::back_inserter(seeds));
    return seeds;
}

/// Even numbers are model files, odd ones animation files played on the seed's model.
void ReadModelFile(std::uint32_t number, ByteSpan file)
{
    // Built and opened once, at the first input, and shared by all later ones.
    static const auto post = OpenModel(MakeModelSeeds()[0].content);
    ModelRuntime runtime;
    if (number % 2 == 0) {
        const auto model = OpenModel(file);
        if (model.object) {
            auto sequence = runtime.OpenSequence(*model.object);
            runtime.AdvanceTime(0.5);
            sequence->LockForRendering();
            // On the seed model this ray passes through the middle of the lower quad, which spans
            // x from -0.2 to 0.2 and y from 0 to 1.
            sequence->IntersectRay({0, 0.5F, -5}, {0, 0, 1});
            sequence->GetBoneBounds();
        }
    } else if (post.object) {
        const auto animation = OpenAnimation(file);
        if (animation.object) {
            auto sequence = runtime.OpenSequence(*post.object);
            // The deleter does nothing because the local variable keeps ownership. It is declared
            // before the sequence and so outlives it.
            sequence->AddControlledAnimation(std::shared_ptr<const Animation>(animation.object.get(), [](auto*) {}));
            // For the seed animation this lies between its keys at 0 and 1, so a pose has to be
            // interpolated.
            runtime.AdvanceTime(0.7);
            sequence->LockForRendering();
        }
    }
}

/// The text files of the 3D models, by number: the model table, a category list, the speeds, the stitching rules.
///
/// One manager serves every input: making one costs as much as a hundred inputs. Each file replaces what it gives.
void ReadModelText(std::uint32_t number, ByteSpan file)
{
    // The object is never deleted, so no destructor runs for it at exit.
    static CModelManager& manager =
        *new CModelManager(ModelFileAccess{"/nonexistent-model-folder", {}, {}, {}, {}, {}, {}, {}, {}});
    const std::string_view text = AsText(file);
    switch (number % 4) {
    case 0:
        manager.LoadModelTable(text);
        break;
    case 1:
        manager.LoadCategoryList(3, text);
        break;
    case 2:
        manager.LoadAnimationSpeeds(text);
        break;
    default: {
        manager.LoadStitchingDefs(text);
        EquipmentLayers layers;
        for (const int layer : kLayerOrder) {
            // Every layer in the order is worn, with a model of its own and hue 0 or 1: layer 5
            // gets 405 and hue 1. The parsed rules are thus applied to a full set and not merely
            // stored.
            layers.layers[static_cast<std::size_t>(layer)] = {true, 400 + layer, static_cast<HueId>(layer % 2)};
        }
        manager.Stitches().ComputeLayerModels(layers, false, 401, [](int, int animation) { return animation; });
        break;
    }
    }
}

std::vector<FileSeed> MakeModelTextSeeds()
{
    std::vector<FileSeed> seeds;
    std::uint32_t number = 0;
    // The order is that of the cases in ReadModelText, as the position in this list becomes the
    // seed's number.
    for (const char* name : {"models/models.txt", "models/human.lst", "models/animationspeeds.txt", "stitchin.def"}) {
        Bytes file = FileManager::readWholeFile(name).value();
        // Every line is read alike, and a short file is read many times as often.
        file.resize(std::min(file.size(), kMaxTextSeedSize));
        seeds.push_back({number++, file});
    }
    return seeds;
}

} // namespace

// The seeds are read from the data files during this call, so FileManager has to be able to find
// them by then.
std::vector<Reader> MakeRecordReaders()
{
    return {
        {"art", ReadArt, TakeRecords(DataFile::ArtIndex, DataFile::Art, kFirstStaticArtId)},
        {"gump art", ReadGumpArt, TakeRecords(DataFile::GumpIndex, DataFile::GumpArt, 0)},
        {"animation", ReadAnimation, TakeRecords(DataFile::AnimIndex, DataFile::Anim, 0)},
        {"mpeg", ReadMpeg, MakeMpegSeeds()},
        {"string table", ReadStringTable, MakeStringTableSeeds()},
        {"playlists", [](std::uint32_t, ByteSpan file) { ParsePlaylists(AsText(file)); },
         TakeFiles({"music/digital/config.txt"})},
        {"professions", [](std::uint32_t, ByteSpan file) { ProfessionList{AsText(file)}; }, TakeFiles({"prof.txt"})},
        {"skill groups", [](std::uint32_t, ByteSpan file) { ReadSkillGroups(file); }, {{0, WriteSkillGroups()}}},
        {"macros",
         [](std::uint32_t, ByteSpan file) { FormatMacroFile(ParseMacroFile(AsText(file))); },
         {{0, Bytes(kMacroSeed.begin(), kMacroSeed.end())}}},
        {"desktop",
         [](std::uint32_t, ByteSpan file) { ReadDesktopRecords(file); },
         {{0, WriteDesktopRecords(1, {DesktopRecord{}})}}},
        {"overview map",
         [](std::uint32_t, ByteSpan file) { DrawOverviewMap(file, Rect::At({}, kOverviewWorld), kCanvas); },
         TakeFiles({"mdaridop.rle"})},
        {"rich text", ReadRichText, MakeRichTextSeeds()},
        {"packet stream", ReadPacketStream, MakeStreamSeeds()},
        {"model file", ReadModelFile, MakeModelFileSeeds()},
        {"model text", ReadModelText, MakeModelTextSeeds()},
        MakeParticleReader(),
        MakeInterfaceDefinitionReader(),
    };
}
