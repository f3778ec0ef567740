#include <algorithm>
#include <utility>

#include "client3d/scene/data_files/block_cache.h"
#include "client3d/scene/data_files/patch_file.h"
#include "client3d/scene/world/macro_actions_3d.h"
#include "client3d/scene/world/world_textures.h"
#include "client3d/shell/kretd_desktop.h"
#include "data/anim_data.h"
#include "data/file_manager.h"
#include "data/hues.h"
#include "data/tile_data.h"
#include "fuzz/readers.h"
#include "pixels/image_files.h"
#include "session/macros/macro_file.h"
#include "support3d/recording_device.h"

namespace {

constexpr std::size_t kMaxSeedSize = 6000;
constexpr int kPiecesAsked = 12;
constexpr int kCacheMegabytes = 1;
constexpr int kAnimFramesAsked = 4;
constexpr std::size_t kAnimAtlasesInSeed = 100;
constexpr std::size_t kAnimFramesInSeed = 200;
constexpr std::size_t kAnimPlanRecord = 20;

Bytes ReadSample(const char* name)
{
    Bytes file = FileManager::readWholeFile(name).value();
    file.resize(std::min(file.size(), kMaxSeedSize));
    return file;
}

/// A picture of 4 x 4 in 32-bit pixels with their masks, as an uncompressed texture file holds it.
Bytes MakeDdsSeed()
{
    constexpr std::uint32_t kHasAlphaAndRgb = 0x41;
    ByteWriter file;
    file.Append(AsBytes("DDS ")).U32(124).U32(0x100F).U32(4).U32(4).U32(16).U32(0).U32(1);
    for (int i = 0; i < 11; ++i)
        file.U32(0);
    file.U32(32).U32(kHasAlphaAndRgb).U32(0).U32(32).U32(0xFF0000).U32(0xFF00).U32(0xFF).U32(0xFF000000);
    for (int i = 0; i < 5; ++i)
        file.U32(0);
    for (std::uint32_t texel = 0; texel < 16; ++texel)
        file.U32(texel * 0x10203040U);
    return file.Data();
}

/// The animation plan's two files as one: the size of the first in 16 bits, then both.
Bytes MakeAnimationPlanSeed()
{
    const Bytes atlases = FileManager::readWholeFile("antx256.bin").value();
    const Bytes frames = FileManager::readWholeFile("anim256.bin").value();
    const ByteSpan someAtlases =
        ByteSpan(atlases).first(std::min(atlases.size(), kAnimAtlasesInSeed * kAnimPlanRecord));
    const ByteSpan someFrames = ByteSpan(frames).first(std::min(frames.size(), kAnimFramesInSeed * kAnimPlanRecord));
    return ByteWriter().U16(someAtlases.size()).Append(someAtlases).Append(someFrames).Data();
}

void ReadImage(std::uint32_t, ByteSpan file)
{
    DecodeImage(file);
}

/// By number: the terrain plan, the static art's plan, one of the two variant tables or the animation plan; then pieces
/// are asked for and sent to the card as a frame would.
void ReadAtlasPlan(std::uint32_t number, ByteSpan file)
{
    RecordingDevice device;
    CWorldTextureTables tables(device);
    const std::string_view text = AsText(file);
    const int first = static_cast<int>(number >> 8 & 0x3FFF);
    switch (number % 5) {
    case 0:
        tables.LoadTerrainPlan(text);
        break;
    case 1:
        tables.LoadStaticArtPlan(file);
        break;
    case 2:
        tables.LoadVariantTables(text, {});
        break;
    case 3:
        tables.LoadVariantTables({}, text);
        break;
    default: {
        ByteReader plans(file);
        const ByteSpan atlases = plans.Take(plans.U16());
        const ByteSpan frames = plans.TakeRest();
        tables.LoadAnimationPlan(atlases, frames);
        // The groups of the first frames, moved on by the number.
        ByteReader groups(frames);
        for (int i = 0; i < kAnimFramesAsked; ++i) {
            tables.FindAnimFrame(static_cast<int>(groups.U32()) + first, i % 2);
            groups.Skip(kAnimPlanRecord - 4);
        }
        break;
    }
    }
    for (int i = 0; i < kPiecesAsked; ++i) {
        tables.FindLandTexture(tables.ChooseLandTexture(first + i, i, 2 * i).land);
        tables.FindArt(CWorldTextureTables::kFirstStaticArt + tables.ChooseArtVariant(first + i, i, i));
    }
    tables.Upload();
}

/// The patch file stands in for records and replaces groups of the tables, which are read again afterwards so that
/// each input starts from the same tables.
Reader MakePatchFileReader(const SampleFolderCopy& folder)
{
    const std::string path = folder / "verdata.fuzz";
    const auto read = [&folder, path](std::uint32_t number, ByteSpan content) {
        folder.Write("verdata.fuzz", content);
        {
            const PatchFile patches(path);
            for (int id = 0; id < kPiecesAsked; ++id)
                patches.Find(static_cast<DataFile>(number % kDataFileCount), static_cast<int>(number >> 8) + id);
        }
        LoadTileData();
        LoadAnimData();
        LoadHues();
    };
    return {"patch file", read, {{0, ReadSample("verdata.mul")}}};
}

/// Each six bytes ask the cache for a block: its file, its number and, for a new one, its size.
void UseBlockCache(std::uint32_t, ByteSpan requests)
{
    BlockCache cache(kCacheMegabytes, OwnPathOf(FileManager::getRootDir() + "/block-cache.fuzz"));
    ByteReader reader(requests);
    while (reader.Remaining() >= 6) {
        const auto file = static_cast<DataFile>(reader.U8() % kDataFileCount);
        const int action = reader.U8();
        const int block = reader.U16();
        const int size = reader.U16() * (1 + action % 16);
        if (action % 3 == 0) {
            if (const auto bytes = cache.Find(file, block))
                std::ranges::fill(*bytes, std::uint8_t{1});
        } else if (action % 3 == 1) {
            if (const auto bytes = cache.Allocate(file, block, size))
                std::ranges::fill(*bytes, std::uint8_t{2});
        } else {
            cache.Drop(file, block);
        }
    }
}

std::vector<FileSeed> MakeCacheSeeds()
{
    ByteWriter requests(std::endian::big);
    for (int block = 0; block < 40; ++block)
        requests.U8(block % 5).U8(1 + block % 2 * 15).U16(block).U16(4000 + block);
    for (int block = 0; block < 40; block += 3)
        requests.U8(block % 5).U8(0).U16(block).U16(0).U8(block % 5).U8(2).U16(block).U16(0);
    return {{0, requests.Data()}};
}

/// Read with the 3D program's actions, written and read again: what a player saves comes back as it was.
void ReadMacros3D(std::uint32_t, ByteSpan file)
{
    Macros& macros = Macros::Get();
    const auto actions = std::exchange(macros.actions, KretdMacroActions());
    const std::vector<Macro> read = ParseMacroFile(AsText(file));
    const Bytes written = FormatMacroFile(read);
    if (ParseMacroFile(AsText(written)) != read)
        std::abort();
    macros.actions = actions;
}

/// Each action of the table once, on keys of their own, with a name and an argument.
Bytes MakeMacroSeed3D()
{
    std::vector<Macro> macros;
    for (int i = 0; const MacroActionInfo& info : KretdMacroActions()) {
        Macro macro{.key = Key::F1, .modifiers = {.ctrl = i % 2 == 1, .alt = i % 3 == 1, .shift = i % 5 == 1}};
        macro.name = UniStrFromAscii(Format("macro %d", i++));
        macro.actions.push_back({info.type, 1, info.argument == MacroArgument::Text ? u"hello" : u""});
        macros.push_back(std::move(macro));
    }
    return FormatMacroFile(macros);
}

} // namespace

std::vector<Reader> MakeReaders3D(const SampleFolderCopy& folder)
{
    return {
        {"image file",
         ReadImage,
         {{0, ReadSample("models/maps/swoople.tga")},
          {0, ReadSample("models/maps/shadow_blob.bmp")},
          {0, MakeDdsSeed()}}},
        {"atlas plan",
         ReadAtlasPlan,
         {{0, ReadSample("tile256.txt")},
          {1, ReadSample("blueprints.tbp")},
          {2, ReadSample("art.def")},
          {3, ReadSample("texterr.def")},
          {4, MakeAnimationPlanSeed()}}},
        MakePatchFileReader(folder),
        {"block cache", UseBlockCache, MakeCacheSeeds()},
        {"3D desktop",
         [](std::uint32_t, ByteSpan file) { ReadDesktopRecords(file, kKretdDesktopDialect); },
         {{0, WriteDesktopRecords(1, {DesktopRecord{}, DesktopRecord{.kind = DesktopKind::MenuBar}},
                                  kKretdDesktopDialect)}}},
        {"3D macros", ReadMacros3D, {{0, MakeMacroSeed3D()}}},
    };
}
