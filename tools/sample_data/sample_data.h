// The sample data folder while it is being put together.
#pragma once

#include <filesystem>

#include "sample_data/formats/map_files.h"
#include "sample_data/formats/tables.h"
#include "sample_data/paint/painting.h"

using Paintings = std::vector<Painting>;

/// The file by which `SampleData::Write` knows a folder that it made, and renews it.
inline constexpr const char* kSampleFolderMark = ".sample-data";

/// Refuses, by `ReportFatal`, a folder that holds files but was not made by `SampleData::Write`: it may be a home
/// folder or a real data folder, whose files must not be overwritten. Also a file, and a link that leads nowhere. A
/// folder that does not exist yet is made, so that a name that cannot be one is refused before the data is made.
void PrepareSampleFolder(const std::string& folder);

/// A line of a table of gump art: one picture, or several that take the ids from `id` on.
struct GumpArtLine {
    GumpArtLine(GumpArtId first, Painting picture) : id(first), pictures{std::move(picture)} {}
    GumpArtLine(GumpArtId first, Paintings series) : id(first), pictures(std::move(series)) {}

    GumpArtId id;
    Paintings pictures;
};

/// Where a number or a name is given twice, the first holds and the second is reported on standard error.
class SampleData {
public:
    void AddGumps(std::initializer_list<GumpArtLine> lines);
    void AddGump(GumpArtId id, const RawPicture& picture);

    /// The picture's bottom edge lies on the bottom corner of its tile, and its middle on the tile's.
    void AddStatic(GraphicId graphic, const RawStaticTile& tile, const Painting& picture);
    /// The frames take the graphics from `graphic` on, and each shows for `interval` ticks.
    void AddAnimatedStatic(GraphicId graphic, RawStaticTile tile, const Paintings& frames, int interval);
    /// `flat` is 44 x 44; `texture`, for slopes, 64 x 64.
    void AddLand(GraphicId graphic, RawLandTile tile, const Painting& flat, const Painting& texture);
    void AddAnimation(int recordNumber, IndexedRecord record);
    void AddLight(int index, Size size, ByteSpan intensities);
    void AddMulti(int id, const std::vector<RawMultiPiece>& pieces);
    /// Mono, at `kSoundRecordRate`.
    void AddSound(int id, std::string_view name, std::span<const std::int16_t> samples);
    void AddMessage(MessageId number, const std::string& text);
    void AddSkill(int id, std::string_view name, bool hasAction);
    /// `name` is relative to the folder and may have folders of its own.
    void AddFile(const std::string& name, ByteSpan bytes);

    /// Facets 0 and 1.
    MapFileWriter& Map() { return map_; }

    /// Marks the folder as made here before it writes the rest, so that a folder left unfinished is renewed too.
    void Write(const std::string& folder) const;

private:
    /// How the 3D program packs the art, land textures and animation frames into atlases.
    void WriteAtlasPlans(const std::string& folder) const;

    IndexedFileWriter art_, gumps_, textures_, animations_, lights_, multis_, sounds_, skills_;
    std::map<int, RawLandTile> landTiles_;
    std::map<int, RawStaticTile> staticTiles_;
    std::map<int, RawTileAnimation> tileAnimations_;
    std::map<int, Pixel> radarColours_; ///< By art record.
    std::map<MessageId, std::string> messages_;
    std::map<std::string, Bytes> files_;
    MapFileWriter map_;
};

/// A constant of this type, in any source file, has its function called for every folder that is made.
class SampleContent {
public:
    explicit SampleContent(void (*add)(SampleData&));

    /// In the order of linking, which is that of the files' names.
    static void AddAll(SampleData& data);
};

/// The whole of a readable source of the project; a file that cannot be read stops the program.
std::string ReadSourceFile(const std::filesystem::path& path);

/// Tells that something is given twice unless `isNew`.
void ExpectNew(bool isNew, const char* kind, const std::string& name);
