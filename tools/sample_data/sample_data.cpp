/*
 * Gathers the records of a sample data folder in memory and then writes them as files. Functions
 * registered through `SampleContent` fill one `SampleData` by its Add methods, which encode art,
 * sounds and the like at once but keep tiles, messages and radar colours as plain tables.
 * `PrepareSampleFolder` decides whether a folder may be used, and `Write` encodes the tables and
 * puts everything on disk. Land and static art share one numbering, in which statics start at
 * `kStaticArtRecordBase`.
 */
#include "sample_data/sample_data.h"

#include "sample_data/formats/atlas_plans.h"

#include <cstdio>
#include <numeric>

#include "base/report.h"
#include "sample_data/formats/output_file.h"
#include "sample_data/formats/text_files.h"

namespace {

// A static inside the function is built on first use. The `SampleContent` constants of other
// source files register while statics are initialised, in an order between files that the language
// leaves open, so a plain global might not exist yet.
std::vector<void (*)(SampleData&)>& Contents()
{
    static std::vector<void (*)(SampleData&)> contents;
    return contents;
}

void AddRecord(IndexedFileWriter& file, const char* kind, int number, IndexedRecord record)
{
    ExpectNew(file.Add(number, std::move(record)), kind, std::to_string(number));
}

/// Of the pixels that are not transparent.
Pixel GetMeanColour(const Painting& picture)
{
    Rgba sum;
    ForEachPoint(picture.Bounds(), [&](Point at) {
        const Rgba colour = picture.At(at);
        // Weighting by alpha keeps transparent pixels from darkening the mean: one opaque red
        // pixel beside a transparent one gives full red, not half.
        sum = {sum.red + colour.red * colour.alpha, sum.green + colour.green * colour.alpha,
               sum.blue + colour.blue * colour.alpha, sum.alpha + colour.alpha};
    });
    // A picture without a visible pixel has an alpha sum of 0 and must not reach the division.
    return sum.alpha > 0 ? ToPixel(sum * (1 / sum.alpha)) : 0;
}

Bytes EncodeRadarColours(const std::map<int, Pixel>& colours)
{
    constexpr int kEntries = 0x10000;
    // Two bytes for each entry, low byte first: colour 0x7C1F at entry 3 puts 0x1F in byte 6 and
    // 0x7C in byte 7. Entries must lie below 0x10000, and those without a colour stay 0.
    Bytes file(2 * kEntries);
    for (const auto& [entry, colour] : colours) {
        file[2 * entry] = colour & 0xFF;
        file[2 * entry + 1] = colour >> 8;
    }
    return file;
}

/// A tile's name has sections such as "%s%" and "%ves/f%": the plural, and after a slash the singular.
std::string GetSingular(std::string name)
{
    for (std::size_t open; (open = name.find('%')) != std::string::npos;) {
        const std::size_t close = std::min(name.find('%', open + 1), name.size());
        // In "loa%ves/f%" `open` is 3, `close` 9 and `singular` 8, which leaves "loaf". Without a
        // slash, or with one only beyond the section, `close - 1` wins, `singular` equals `close`
        // and the section vanishes: "apple%s%" becomes "apple". A section that is never closed
        // runs to the end of the name.
        const std::size_t singular = std::min(name.find('/', open), close - 1) + 1;
        name.replace(open, close + 1 - open, name.substr(singular, close - singular));
    }
    return name;
}

} // namespace

void ExpectNew(bool isNew, const char* kind, const std::string& name)
{
    if (!isNew)
        std::fprintf(stderr, "sample-data: warning: %s %s is given twice.\n", kind, name.c_str());
}

SampleContent::SampleContent(void (*add)(SampleData&))
{
    Contents().push_back(add);
}

void SampleContent::AddAll(SampleData& data)
{
    for (const auto add : Contents())
        add(data);
}

void SampleData::AddGumps(std::initializer_list<GumpArtLine> lines)
{
    for (const GumpArtLine& line : lines) {
        // Counts on within one line only: a line with id 100 and three pictures takes 100, 101 and
        // 102, so the next line must not start below 103.
        GumpArtId id = line.id;
        for (const Painting& picture : line.pictures)
            AddGump(id++, picture.ToRaw());
    }
}

void SampleData::AddGump(GumpArtId id, const RawPicture& picture)
{
    AddRecord(gumps_, "gump art", id, EncodeGumpArt(picture));
}

// Only the tile is checked for a repeat, as the art and the radar colour go in under the same
// graphic and one report is enough.
void SampleData::AddStatic(GraphicId graphic, const RawStaticTile& tile, const Painting& picture)
{
    ExpectNew(staticTiles_.emplace(graphic, tile).second, "static", std::to_string(graphic));
    constexpr MessageId kFirstItemName = 1020000;
    // Static 5 gets its name as message 1020005. A message already added under that number stays,
    // without a report.
    messages_.emplace(kFirstItemName + graphic, GetSingular(tile.name));
    radarColours_.emplace(kStaticArtRecordBase + graphic, GetMeanColour(picture));
    art_.Add(kStaticArtRecordBase + graphic, EncodeStaticArt(picture.ToRaw()));
}

void SampleData::AddAnimatedStatic(GraphicId graphic, RawStaticTile tile, const Paintings& frames, int interval)
{
    std::vector<int> offsets(frames.size());
    std::iota(offsets.begin(), offsets.end(), 0);
    // Stored for the first graphic alone, before the loop below advances it. Four frames from
    // graphic 100 on give offsets 0, 1, 2, 3 and the statics 100 to 103, each with the animated
    // flag.
    tileAnimations_[graphic] = {offsets, interval};
    tile.flags |= RawTileFlag::kAnimated;
    for (const Painting& frame : frames)
        AddStatic(graphic++, tile, frame);
}

void SampleData::AddLand(GraphicId graphic, RawLandTile tile, const Painting& flat, const Painting& texture)
{
    // Replaces whatever texture the caller set. The texture record below goes in under this same
    // number, which is how `WriteAtlasPlans` finds it again.
    tile.texture = graphic + 1; // Texture 0 means none.
    landTiles_.emplace(graphic, tile);
    radarColours_.emplace(graphic, GetMeanColour(texture));
    AddRecord(art_, "land tile", graphic, EncodeLandArt(flat.ToRaw()));
    textures_.Add(tile.texture, EncodeTexture(texture.ToRaw()));
}

void SampleData::AddAnimation(int recordNumber, IndexedRecord record)
{
    AddRecord(animations_, "animation", recordNumber, std::move(record));
}

void SampleData::AddLight(int index, Size size, ByteSpan intensities)
{
    AddRecord(lights_, "light", index, EncodeLight(size, intensities));
}

void SampleData::AddMulti(int id, const std::vector<RawMultiPiece>& pieces)
{
    AddRecord(multis_, "multi", id, EncodeMulti(pieces));
}

void SampleData::AddSound(int id, std::string_view name, std::span<const std::int16_t> samples)
{
    AddRecord(sounds_, "sound", id, EncodeSound(name, samples));
}

void SampleData::AddMessage(MessageId number, const std::string& text)
{
    ExpectNew(messages_.emplace(number, text).second, "message", std::to_string(number));
}

void SampleData::AddSkill(int id, std::string_view name, bool hasAction)
{
    AddRecord(skills_, "skill", id, EncodeSkill(name, hasAction));
}

// Keeps a copy of the bytes, so the caller may pass a view of a temporary.
void SampleData::AddFile(const std::string& name, ByteSpan bytes)
{
    ExpectNew(files_.emplace(name, Bytes(bytes.begin(), bytes.end())).second, "file", name);
}

// Works from the encoded records, so it must run after all content is added.
void SampleData::WriteAtlasPlans(const std::string& folder) const
{
    constexpr std::uint32_t kPartialHueFlag = 0x40000;
    constexpr std::size_t kArtSizeOffset = 4;
    std::map<int, StaticArtPiece> pieces;
    for (const auto& [number, record] : art_.Records()) {
        // Skips land tiles, which lie below the base, and records too short to hold the width and
        // height after the first four bytes.
        if (number < kStaticArtRecordBase || record.data.size() < kArtSizeOffset + 4)
            continue;
        ByteReader reader(ByteSpan(record.data).subspan(kArtSizeOffset));
        const int graphic = number - kStaticArtRecordBase;
        // The braces matter: they evaluate from left to right, so the width is read before the
        // height.
        const Size size{reader.U16(), reader.U16()};
        const auto tile = staticTiles_.find(graphic);
        pieces[graphic] = {size, tile != staticTiles_.end() && (tile->second.flags & kPartialHueFlag) != 0};
    }
    std::map<int, int> terrain;
    for (const auto& [graphic, tile] : landTiles_) {
        const auto texture = textures_.Records().find(tile.texture);
        // Land whose texture has no record is left out of the plan.
        if (texture != textures_.Records().end())
            terrain[graphic] = texture->second.extra == 0 ? 64 : 128;
    }
    std::map<int, std::vector<Size>> frames;
    for (const auto& [group, record] : animations_.Records())
        frames[group] = GetAnimationFrameSizes(record.data);
    const AnimationPlan animation = EncodeAnimationPlan(frames);
    const auto path = [&](const std::string& name) { return folder + '/' + name; };
    WriteOutputFile(path("blueprints.tbp"), EncodeStaticArtPlan(pieces));
    WriteOutputFile(path("tile256.txt"), AsBytes(EncodeTerrainPlan(terrain)));
    WriteOutputFile(path("antx256.bin"), animation.atlases);
    WriteOutputFile(path("anim256.bin"), animation.frames);
}

// Goes from the refusals to the cases that may pass, and relies on `ReportFatal` not returning: a
// refused file would otherwise fall through to the making of a folder.
void PrepareSampleFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    // `status` follows links, so a link that leads nowhere looks like a missing folder. Only
    // `symlink_status` sees the link itself.
    if (!fs::exists(status) && fs::is_symlink(fs::symlink_status(folder, error))) {
        ReportFatal("'%s' is a link to '%s', which does not exist, so nothing was written. Make that folder first, or "
                    "name another one.",
                    folder.c_str(), fs::read_symlink(folder, error).c_str());
    }
    if (fs::exists(status) && !fs::is_directory(status)) {
        ReportFatal(
            "'%s' is a file, not a folder, so nothing was written. Name a folder that does not exist yet, or an "
            "empty one.",
            folder.c_str());
    }
    if (!fs::is_directory(status)) {
        // Tests `error` and not the result, which is also false when the folder exists already.
        // Missing parents are made too.
        if (fs::create_directories(folder, error); error)
            ReportFatal("Cannot make the folder '%s' (%s).", folder.c_str(), error.message().c_str());
        return;
    }
    if (fs::exists(fs::path(folder) / kSampleFolderMark, error))
        return;
    fs::directory_iterator entries(folder, error);
    // Must come before the test for emptiness: after a failure the iterator equals the end
    // iterator, and an unreadable folder would pass for an empty one.
    if (error)
        ReportFatal("Cannot read the folder '%s'.", folder.c_str());
    if (entries == fs::directory_iterator())
        return;
    ReportFatal("'%s' holds files that sample-data did not write, such as '%s', so nothing was written there. Name a "
                "folder that does not exist yet, or an empty one, such as '%s'; a folder that sample-data made is "
                "renewed.",
                folder.c_str(), entries->path().filename().c_str(), (fs::path(folder) / "kestral").c_str());
}

// Does not look at what the folder holds; that is the task of `PrepareSampleFolder`, which has to
// come first.
void SampleData::Write(const std::string& folder) const
{
    constexpr int kLightCount = 100;
    const auto path = [&](const std::string& name) { return folder + '/' + name; };
    WriteOutputFile(path(kSampleFolderMark), AsBytes(std::string_view("Made by sample-data, which renews this folder "
                                                                      "when it is named again.\n")));
    // Twice the base makes room for both halves of the numbering, land tiles and then as many
    // statics.
    art_.Write(path("artidx.mul"), path("art.mul"), 2 * kStaticArtRecordBase);
    gumps_.Write(path("gumpidx.mul"), path("gumpart.mul"));
    textures_.Write(path("texidx.mul"), path("texmaps.mul"));
    animations_.Write(path("anim.idx"), path("anim.mul"));
    lights_.Write(path("lightidx.mul"), path("light.mul"), kLightCount);
    multis_.Write(path("multi.idx"), path("multi.mul"));
    sounds_.Write(path("soundidx.mul"), path("sound.mul"));
    skills_.Write(path("skills.idx"), path("skills.mul"));
    map_.Write(folder);
    WriteOutputFile(path("tiledata.mul"), EncodeTileData(landTiles_, staticTiles_));
    WriteOutputFile(path("animdata.mul"), EncodeAnimData(tileAnimations_));
    WriteOutputFile(path("radarcol.mul"), EncodeRadarColours(radarColours_));
    WriteAtlasPlans(folder);
    WriteOutputFile(path("cliloc.enu"), EncodeMessages(messages_));
    for (const auto& [name, bytes] : files_)
        WriteOutputFile(path(name), bytes);
}
