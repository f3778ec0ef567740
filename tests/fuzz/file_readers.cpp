/*
 * Makes a reader for each data file and settings file in the table, which puts fuzzed bytes in the
 * file's place and runs the program's own loader on them. Many loaders keep what they read in
 * shared state, so a reader puts the sample's bytes back and loads again before it returns. Small
 * files are replaced whole; large or mapped ones are overwritten in place over a short stretch.
 * Where loading alone would use little of the content, the loader here also draws or looks up a
 * few records. The patcher's instructions have a reader of their own, which works in a scratch
 * folder.
 */
#include <algorithm>
#include <filesystem>

#include "audio/sound/sound_channel.h"
#include "base/report.h"
#include "client2d/view/views/land_drawing.h"
#include "data/data_module.h"
#include "fuzz/readers.h"
#include "pixels/ascii_font.h"
#include "pixels/ascii_text.h"
#include "pixels/unicode_font.h"
#include "pixels/unicode_text.h"
#include "platform/files.h"
#include "session/help/help.h"
#include "session/login/credits.h"
#include "session/login/login_choices.h"
#include "session/macros/macro_file.h"
#include "session/startup/patch_hand_off.h"
#include "session/startup/system_survey.h"
#include "settings/character_data.h"
#include "settings/config_file.h"
#include "settings/filter_lists.h"
#include "world/housing/design_lists.h"
#include "world/housing/multi_cache.h"
#include "world/housing/supp_info.h"
#include "world/map/map_blocks.h"
#include "world/map/map_state.h"
#include "world/map/radar_block.h"
#include "world/objects/multi_records.h"

namespace {

constexpr std::size_t kMaxSeedSize = 3000;
constexpr Size kCanvas{96, 32};
constexpr int kRecordsRead = 8;
constexpr int kSlopeThreshold = 8;
constexpr int kMapBlocksRead = 2;
// The second line names a file that the scratch folder does not have, so the seed also covers a
// missing file.
constexpr std::string_view kHandOffSeed =
    "moveandreplacefile art.mul art.new\r\nmoveandreplacefile absent art.mul\r\nchangepatchnumber Base 9\r\n";

/// How an input gets into its file.
enum class Input {
    Whole,
    Patch, ///< Over the sample file, at the place that the number gives. For large files and mapped ones.
};

struct FileRow {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*load)();
    Input input = Input::Whole;
    std::string_view seed = {}; ///< For a file that the sample folder lacks.
};

void LoadAndDrawAsciiFonts()
{
    LoadAsciiFonts();
    // Drawing a few characters makes use of the sizes and pixels just loaded, which loading alone
    // would not do.
    DrawAsciiText(PixelBuffer(kCanvas).View(), {}, 0, 0, " !\"#$%");
}

void DrawUnicodeFont()
{
    const ScopedUnicodeFont font(0);
    DrawUnicodeText(PixelBuffer(kCanvas).View(), {}, u" !\"#$%Aa", 1);
}

void LoadDesignLists()
{
    DesignLists lists;
    lists.Load();
    for (const DesignCategory category : {DesignCategory::Walls, DesignCategory::Stairs, DesignCategory::Roof}) {
        // Asks for the last page and then for the last style of the first page, where a wrong
        // count would show. With a count of 0 the index asked for is -1.
        lists.GetCategoryHeads(category, lists.CountHeadPages(category) - 1);
        lists.GetCategoryStyle(category, 0, lists.CountStyles(category, 0) - 1);
    }
}

void LoadHelp()
{
    // The topics are shared by the whole program; without this, those of the input before would
    // still be there and their pages would be built too.
    Help::Get().topics.clear();
    InitHelp();
    BuildCurrentHelpPage();
    for (const auto& [id, topic] : Help::Get().topics)
        BuildHelpPage({HelpPageKind::Related, id});
}

template <auto ReadRecord>
void ReadFirstRecords()
{
    // Enough for a patch near the start of an index to be met; records further on are not read.
    for (int number = 0; number < kRecordsRead; ++number)
        ReadRecord(number);
}

void ReadMulti(int number)
{
    GetMultiBounds(GetMultiFileRecords(number));
}

/// Land graphics lead to their textures through the tile data.
void DrawLand(int number)
{
    GetLandTexture(number);
    // Odd and even numbers take the two values of the last flag, so both ways of drawing are run.
    DrawFlatLandTile(PixelBuffer(kCanvas).View(), {}, number, number % 2 != 0);
}

/// The first two blocks of the map, and the radar's picture of the corner. Fewer calls than 256 keep the fuzzer's
/// counters from wrapping round to nothing.
void ReadMapCorner()
{
    for (int x = 0; x < kTilesPerBlockSide; ++x) {
        for (int y = 0; y < kMapBlocksRead * kTilesPerBlockSide; ++y) {
            GetMapCell({x, y});
            // The height passed is that of the tile's own first corner, so the flatness test
            // starts from a value in the same patched map.
            IsFlatArea({x, y}, GetLandCornerZ({x, y})[0]);
            ClassifyLandSlope({x, y}, kSlopeThreshold);
        }
    }
    BuildRadarBlock({}, RadarColours(), RadarConditions::Now());
}

void ReadVersions()
{
    ReadVerinfoBuild();
    ReadEditionId();
}

// Files that are loaded together share a loader, but each row changes only its own file and the
// others keep the sample's content. The readers refer to these rows, so the table must outlive
// them, as it does by being static.
constexpr FileRow kFiles[] = {
    {"animdata.mul", LoadAnimData},
    {"animinfo.mul", LoadAnimInfo, Input::Whole, "\4\2\4\2"},
    {"body.def", [] { CBodyDefTable().Load("body.def"); }},
    {"corpse.def", [] { CBodyDefTable().Load("corpse.def"); }},
    {"art.def", [] { CArtDefTable().Load("art.def"); }, Input::Whole, "5 {1, 2} 0\r\n"},
    {"sound.def", [] { CSoundDefTable().Load("sound.def"); }, Input::Whole, "5 {1, 2} 0\r\n"},
    {"bodyconv.def", [] { LoadBodyConversions(); }, Input::Whole, "5\t1\t-1\t-1\t-1\r\n"},
    {"Equipconv.def", [] { LoadEquipConv(); }},
    {"mobtypes.txt", [] { CMobTypeTable::LoadMobTypes(); }},
    {"hues.mul", LoadHues},
    {"tiledata.mul", LoadTileData},
    {"speech.mul", LoadSpeechKeywords},
    {"langcode.iff", [] { LoadLanguageCodes(); }},
    {"cliloc.enu", [] { MegaCliloc::Get().Load("cliloc.enu"); }},
    {"stadifl0.mul", [] { LoadDiffLists({.statics = {kRecordsRead}}); }, Input::Whole, "block"},
    {"helpindx.dat", LoadHelp},
    {"credits.dat", [] { LoadCredits(); }},
    {"walls.txt", LoadDesignLists},
    {"stairs.txt", LoadDesignLists},
    {"roof.txt", LoadDesignLists},
    {"doors.txt", LoadDesignLists},
    {"floors.txt", LoadDesignLists},
    {"misc.txt", LoadDesignLists},
    {"teleprts.txt", LoadDesignLists},
    {"suppinfo.txt", [] { SuppInfo().Load(); }},
    {"kr.cfg", [] { LoadConfigFile(kConfigFileName, false); }},
    {"login.cfg", [] { LoadConfigFile("login.cfg", false); }},
    {"verinfo", ReadVersions},
    {"keynames.txt", LoadMacros},
    {kCharacterDataFileName, LoadCharacterData, Input::Whole, "\1"},
    {kIgnoreListFileName, LoadIgnoreLists, Input::Whole, "\1"},
    {kWordListFileName, LoadIgnoreLists, Input::Whole, "\1"},
    {"Multicache.dat", [] { CMultiCache::Get().Load(); }, Input::Whole, "1 2 3 4 5 6 1\r\n1 2 3 4 5\r\n"},
    {"fonts.mul", LoadAndDrawAsciiFonts, Input::Patch},
    {"unifont.mul", DrawUnicodeFont, Input::Patch},
    {"skills.idx", LoadSkillNames, Input::Patch},
    {"skills.mul", LoadSkillNames, Input::Patch},
    {"lightidx.mul", ReadFirstRecords<GetLightShape>, Input::Patch},
    {"staidx0.mul", ReadFirstRecords<GetStaticsBlock>, Input::Patch},
    {"statics0.mul", ReadMapCorner, Input::Patch},
    {"map0.mul", ReadMapCorner, Input::Patch},
    {"radarcol.mul", ReadMapCorner, Input::Patch},
    {"multi.idx", ReadFirstRecords<ReadMulti>, Input::Patch},
    {"multi.mul", ReadFirstRecords<ReadMulti>, Input::Patch},
    {"texidx.mul", ReadFirstRecords<DrawLand>, Input::Patch},
    {"texmaps.mul", ReadFirstRecords<DrawLand>, Input::Patch},
    {"soundidx.mul", ReadFirstRecords<GetSoundSamples>, Input::Patch},
    {"sound.mul", ReadFirstRecords<GetSoundSamples>, Input::Patch},
};

// Only `FatalError` counts as a refusal. Any other exception passes through and stops the fuzzer
// as a finding.
void LoadOrRefuse(const FileRow& row)
{
    try {
        row.load();
    } catch (const FatalError&) {
        // Refusing a file with a message is sound.
    }
}

// The sample is copied into the reader, as it is needed after this function returns, but the
// folder and the row are held by reference and must outlive it.
Reader MakeReader(const SampleFolderCopy& folder, const FileRow& row)
{
    const std::string sample = folder.Read(row.name);
    const std::string path = folder / row.name;
    // No longer a link into the shared sample folder.
    folder.Write(row.name, sample);

    const auto read = [&folder, &row, sample, path](std::uint32_t number, ByteSpan content) {
        // Read again once the sample is back, so that the next input starts from the sample's state.
        if (row.input == Input::Whole) {
            // The new content may have any length, as the whole file is written anew both times.
            folder.Write(row.name, content);
            LoadOrRefuse(row);
            folder.Write(row.name, sample);
            LoadOrRefuse(row);
            return;
        }
        // The number is brought into the file and the content cut at its end, so the file keeps
        // its size. With a sample of 1000 bytes, number 2995 and 20 bytes of content, the offset
        // is 995 and 5 bytes are replaced. The sample must not be empty, as its size is the
        // divisor.
        const std::size_t offset = number % sample.size();
        const ByteSpan before = AsBytes(sample).subspan(offset, std::min(content.size(), sample.size() - offset));
        if (!WriteFileAt(OwnPathOf(path), offset, content.first(before.size())))
            std::abort();
        LoadOrRefuse(row);
        // Puts back just the bytes that were covered, which is quicker than writing a large file
        // whole. If that fails, every later input would start from a damaged sample, hence the
        // abort.
        if (!WriteFileAt(OwnPathOf(path), offset, before))
            std::abort();
        LoadOrRefuse(row);
    };
    // The row's own seed counts only when the sample is empty. Larger samples give their first
    // `kMaxSeedSize` bytes. The number 0 means that a patch seed lies exactly over the bytes it
    // came from.
    const std::string_view seed = sample.empty() ? row.seed : std::string_view(sample).substr(0, kMaxSeedSize);
    return {row.name, read, {{0, Bytes(seed.begin(), seed.end())}}};
}

/// The patcher's instructions, carried out in a folder of their own with a few files to replace and a version file.
Reader MakeHandOffReader(const SampleFolderCopy& folder)
{
    const std::string scratch = folder / "handoff";
    const std::string versions = folder.Read("verinfo");
    const auto read = [scratch, versions](std::uint32_t, ByteSpan content) {
        std::filesystem::create_directory(scratch);
        // The file names in the instructions are relative, so the scratch folder is made the
        // current one for the time of the run, and the old one is kept to return to.
        const std::string before = GetCurrentFolder();
        // The folder is changed first: if that fails, the files after it are not written, as they
        // would land in the wrong place.
        if (!SetCurrentFolder(scratch) || !WritePlayerFile(OwnPathOf("verinfo"), AsBytes(versions)) ||
            !WritePlayerFile(OwnPathOf("art.mul"), AsBytes("old")) ||
            !WritePlayerFile(OwnPathOf("art.new"), AsBytes("new")))
            std::abort();
        CarryOutPatchInstructions(AsText(content));
        if (!SetCurrentFolder(before))
            std::abort();
        // Only after leaving the folder. Whatever the instructions made or removed goes with it,
        // so the next input starts from the same three files.
        std::filesystem::remove_all(scratch);
    };
    return {"patpat.def", read, {{0, Bytes(kHandOffSeed.begin(), kHandOffSeed.end())}}};
}

} // namespace

std::vector<Reader> MakeFileReaders(const SampleFolderCopy& folder)
{
    std::vector<Reader> readers;
    // The order matters: an input names its reader by its place in the group, so a row added in
    // the middle makes older inputs for the later rows of that group reach a different reader.
    for (const FileRow& row : kFiles)
        readers.push_back(MakeReader(folder, row));
    readers.push_back(MakeHandOffReader(folder));
    return readers;
}
