/*
 * Turns the art, terrain and animation frames of the data files into textures, and tells callers
 * which rectangle of which texture holds a piece. Load reads the plans that say where pieces go,
 * while the textures are built on the first request for something in them. Art outside a plan is
 * decoded and packed into shared pages, which change in memory only until Upload sends them to the
 * device, so Upload has to follow the lookups and come before drawing. Results are cached,
 * failures mostly included. The pieces point to textures that these tables own and must not be
 * used after them.
 */
#include "client3d/scene/world/world_textures.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "client3d/device/surface_pixels.h"
#include "client3d/device/texel_formats.h"
#include "client3d/scene/client_random.h"
#include "data/hues.h"
#include "data/records.h"
#include "data/tile_data.h"
#include "pixels/anim_frame.h"
#include "pixels/art.h"
#include "pixels/surface.h"
#include "platform/files.h"
#include "world/animation/anim_group.h"
#include <cstdio>

namespace {

constexpr int kLandSide = 44;
// The sum of all row widths of the diamond: 2 + 4 + ... + 44, twice. The data stores just these
// pixels, without the corners of the square.
constexpr int kLandPixels = 1012;
constexpr std::uint16_t kOpaque = 0x8000;
constexpr int kSmallTerrainSide = 64;
constexpr int kLargeTerrainSide = 128;
/// Pieces stand one texel apart, so that filtering never reaches a neighbour.
constexpr int kGap = 1;

/// Row r of the diamond holds 2 x min(r + 1, 44 - r) pixels, centred.
constexpr int LandRowWidth(int row)
{
    // Row 0 gives 2, rows 21 and 22 give 44, and row 43 gives 2 again.
    return 2 * std::min(row + 1, kLandSide - row);
}

std::uint16_t Opaque(std::uint16_t pixel)
{
    // In the data a pixel of 0 means nothing is drawn, so it must stay 0; any other pixel gets the
    // alpha bit, as 0x7FFF becomes 0xFFFF.
    return pixel == 0 ? 0 : static_cast<std::uint16_t>(pixel | kOpaque);
}

bool IsGreyPixel(std::uint16_t pixel)
{
    // Grey means that the three 5-bit channels are equal. An empty pixel of 0 passes as well,
    // which does no harm where Opaque keeps it at 0 or the caller skips it first.
    const int red = (pixel >> 10) & 31;
    return red == ((pixel >> 5) & 31) && red == (pixel & 31);
}

void UploadTexels(DeviceTexture& texture, const std::vector<std::uint16_t>& texels, Size size)
{
    // The source rows lie close together and those of the lock a pitch apart, so they are copied
    // one by one. Without bits the loop does not run.
    const LockedPixels locked = texture.Lock();
    for (int row = 0; locked.bits != nullptr && row < size.height; ++row)
        std::memcpy(static_cast<std::uint8_t*>(locked.bits) + static_cast<std::ptrdiff_t>(row) * locked.pitch,
                    texels.data() + static_cast<std::ptrdiff_t>(row) * size.width,
                    static_cast<std::size_t>(size.width) * 2);
    texture.Unlock();
}

} // namespace

std::optional<std::vector<std::uint16_t>> DecodeLandArt(int graphic)
{
    if (graphic < 0 || graphic >= CWorldTextureTables::kFirstStaticArt)
        return std::nullopt;
    const PixelRun pixels(GetLandArt(graphic).data);
    // Checked once here, so the loop below can read its 1012 pixels without a bounds check.
    if (pixels.Count() < kLandPixels)
        return std::nullopt;
    std::vector<std::uint16_t> texels(kLandSide * kLandSide);
    // The running count is the only link between rows, as the stored rows have no offsets. Row 0
    // takes stored pixels 0 and 1 to columns 21 and 22; row 1 goes on from pixel 2 at column 20.
    for (int row = 0, stored = 0; row < kLandSide; ++row) {
        const int width = LandRowWidth(row);
        const int left = kLandSide / 2 - width / 2;
        for (int i = 0; i < width; ++i)
            texels[TexelIndex(left + i, row, kLandSide)] = Opaque(pixels[stored + i]);
        stored += width;
    }
    return texels;
}

namespace {

int g_lastGeneration = 0;

} // namespace

// Each set of tables gets a number one higher than the last, starting at 1, so a set made anew can
// be told from the one before it.
CWorldTextureTables::CWorldTextureTables(RenderDevice& device) : device_(device), generation_(++g_lastGeneration) {}

CWorldTextureTables::~CWorldTextureTables() = default;

const AtlasPiece* CWorldTextureTables::FindArt(int artId)
{
    if (artId < 0 || artId >= kArtIdCount)
        return nullptr;
    // Once a static plan is loaded it answers for all static art, and the pages serve only land
    // art.
    if (staticPlan_ && artId >= kFirstStaticArt)
        return FindPlannedArt(artId - kFirstStaticArt);
    // An entry without a piece records an earlier failure, so bad art is not decoded again on each
    // request.
    if (const auto known = art_.find(artId); known != art_.end()) {
        const std::optional<AtlasPiece>& piece = known->second;
        return piece ? &*piece : nullptr;
    }

    std::optional<Image> image;
    if (artId < kFirstStaticArt) {
        if (auto texels = DecodeLandArt(artId))
            image = Image{{kLandSide, kLandSide}, std::move(*texels)};
    } else {
        const bool partialCopy = TileFlags{GetStaticTileData(artId - kFirstStaticArt).flags}.Has(TileFlag::PartialHue);
        image = DecodeStaticArt(artId - kFirstStaticArt, partialCopy);
        if (image && partialCopy) {
            // Packed here and not through Remember, which would take the double-width image for
            // one wide piece. With the flag, the piece covers the left half only.
            std::optional<AtlasPiece>& slot = art_[artId];
            slot = Pack(*image, true);
            return slot ? &*slot : nullptr;
        }
    }
    return Remember(art_, artId, image);
}

namespace {

void ReadVariantLines(std::string_view all, std::unordered_map<int, DefEntry>& table)
{
    for (const std::string_view text : SplitLines(all)) {
        if (const std::optional<DefLine> line = CDefTable::ParseLine(text); line && !line->entry.replacements.empty())
            table.try_emplace(line->id, line->entry); // the first line for an id holds
    }
}

} // namespace

void CWorldTextureTables::LoadVariantTables(std::string_view artVariants, std::string_view landVariants)
{
    // Both tables are emptied first, so loading replaces the old variants, and an empty text
    // leaves every id without any.
    artVariants_.clear();
    landVariants_.clear();
    ReadVariantLines(artVariants, artVariants_);
    ReadVariantLines(landVariants, landVariants_);
}

int CWorldTextureTables::ChooseArtVariant(int artId, int x, int y) const
{
    const auto found = artVariants_.find(artId);
    if (found == artVariants_.end())
        return artId;
    const auto& variants = found->second.replacements;
    // The product is taken unsigned, so large or negative coordinates wrap without undefined
    // behaviour. The same place gives the same variant each time: at (3, 5) with 4 variants it is
    // 15 % 4 = 3. The list cannot be empty, as ReadVariantLines drops such lines.
    const auto place = static_cast<std::uint32_t>(x) * static_cast<std::uint32_t>(y);
    return variants[place % variants.size()];
}

LandTextureChoice CWorldTextureTables::ChooseLandTexture(int landId, int x, int y) const
{
    constexpr int kTurnedByPlace = -1;
    constexpr int kQuarterTurns = 4;
    const auto found = landVariants_.find(landId);
    if (found == landVariants_.end())
        return {landId, 0};
    const auto place = static_cast<std::uint32_t>(x) * static_cast<std::uint32_t>(y);
    const auto& variants = found->second.replacements;
    // The value of the line sets the turn: 0 to 3 is a fixed number of quarter turns, -1 draws one
    // from the random table by place, and anything else means no turn. A value of 2 at (3, 5) with
    // 3 variants gives the first variant, turned twice.
    const int value = found->second.value;
    int rotation = 0;
    if (value == kTurnedByPlace)
        rotation = RandomTableBelow(place, kQuarterTurns);
    else if (value >= 0 && value < kQuarterTurns)
        rotation = value;
    return {variants[place % variants.size()], rotation};
}

std::optional<CWorldTextureTables::Image> CWorldTextureTables::DecodeStaticArt(int number, bool partialCopy)
{
    const ArtImage art = GetArtImage(number);
    if (!art)
        return std::nullopt;
    const Size size = art.GetSize();
    // With the copy the image is twice as wide: for art 20 wide a row is 40 texels long, and the
    // pixel at column 3 has its grey copy at column 23.
    const int width = size.width * (partialCopy ? 2 : 1);
    Image decoded{{width, size.height},
                  std::vector<std::uint16_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(size.height))};
    for (int row = 0; row < size.height; ++row) {
        art.ForEachRun(row, [&](int column, PixelRun run) {
            // A run is cut at the width of the art; otherwise it would spill into the copy on the
            // right or into the next row.
            for (int i = 0; i < run.Count() && column + i < size.width; ++i) {
                const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(column + i);
                decoded.texels[at] = Opaque(run[i]);
                // The copy to the right keeps only the grey pixels, which a partial hue tints.
                if (partialCopy && IsGreyPixel(run[i]))
                    decoded.texels[at + static_cast<std::size_t>(size.width)] = Opaque(run[i]);
            }
            return true;
        });
    }
    return decoded;
}

// Gives a texture that the caller owns, outside the pages and the caches, so each call decodes the
// art again.
std::unique_ptr<DeviceTexture> CWorldTextureTables::MakeHuedArt(int artId, HueId hue, bool partial)
{
    if (artId < kFirstStaticArt || artId >= kArtIdCount)
        return nullptr;
    std::optional<Image> image = DecodeStaticArt(artId - kFirstStaticArt, false);
    if (!image)
        return nullptr;
    // The mask leaves only the number of the hue; other bits in it would point to a wrong entry.
    const Hue& colours = GetHue(hue & kHueNumberMask);
    for (std::uint16_t& texel : image->texels) {
        if ((texel & kOpaque) == 0 || (partial && !IsGreyPixel(texel)))
            continue;
        // The red channel, 0 to 31, picks the colour, so a grey of 10, 10, 10 becomes colour 10 of
        // the hue. The alpha bit is set again, or the texel would turn transparent.
        texel = static_cast<std::uint16_t>(colours.colours[static_cast<std::size_t>((texel >> 10) & 31)] | kOpaque);
    }
    auto texture = device_.CreateTexture(image->size, PixelFormat::Argb1555, false);
    if (texture)
        UploadTexels(*texture, image->texels, image->size);
    return texture;
}

const AtlasPiece* CWorldTextureTables::FindLandTexture(int landId)
{
    if (landId < 0 || landId >= kFirstStaticArt)
        landId = kFallbackLand;
    // The fallback serves ids that the plan does not name. A tile that is named but has no texture
    // or no place gives null instead.
    auto tile = terrainTiles_.find(landId);
    if (tile == terrainTiles_.end())
        tile = terrainTiles_.find(kFallbackLand);
    if (tile == terrainTiles_.end() || tile->second.texture < 0 || !tile->second.at)
        return nullptr;
    // Looked up by the id of the tile found, not the one asked for, so all ids that fall back
    // share one entry.
    if (const auto known = terrain_.find(tile->first); known != terrain_.end()) {
        const std::optional<AtlasPiece>& piece = known->second;
        return piece ? &*piece : nullptr;
    }
    // The entry is made before the texture is built, so a failed build is remembered as an empty
    // one.
    std::optional<AtlasPiece>& slot = terrain_[tile->first];
    TerrainTexture& texture = terrainTextures_[static_cast<std::size_t>(tile->second.texture)];
    if (DeviceTexture* built = BuildTerrainTexture(texture)) {
        const Point at = tile->second.at.value_or(Point{});
        const int side = tile->second.side;
        // Right and bottom edges belong to the piece: a side of 64 at x = 128 covers 128 to 191.
        slot = AtlasPiece{
            built, {at.x, at.y, at.x + side - 1, at.y + side - 1}, {side, side}, {kTerrainSide, kTerrainSide}};
    }
    return slot ? &*slot : nullptr;
}

bool CWorldTextureTables::HasPixelAt(int artId, Point at)
{
    if (artId < 0 || artId >= kArtIdCount || at.x < 0 || at.y < 0)
        return false;
    // Static art is asked in the data itself, so the answer does not depend on a texture having
    // been built.
    if (artId >= kFirstStaticArt)
        return GetArtPixel(GetArtImage(artId - kFirstStaticArt), at) != 0;
    if (at.y >= kLandSide)
        return false;
    // Land is tested by the shape of the diamond alone: in row 0 only columns 21 and 22 count,
    // whatever the art holds there.
    const int width = LandRowWidth(at.y);
    const int left = kLandSide / 2 - width / 2;
    return at.x >= left && at.x < left + width;
}

const AtlasPiece* CWorldTextureTables::Remember(std::unordered_map<int, std::optional<AtlasPiece>>& table, int id,
                                                const std::optional<Image>& image)
{
    // The entry is made even without an image, which is how a failure is remembered.
    std::optional<AtlasPiece>& slot = table[id];
    if (image)
        slot = Pack(*image);
    return slot ? &*slot : nullptr;
}

std::optional<AtlasPiece> CWorldTextureTables::Pack(const Image& image, bool partialCopy)
{
    const Size size = image.size;
    if (size.width <= 0 || size.height <= 0 || size.width > kPageSize || size.height > kPageSize)
        return std::nullopt;
    // Shelves: a piece goes to the right of the last one on the current shelf, or starts a new shelf below it.
    const auto fits = [&](Page& page) {
        // The check also moves the page on: a full shelf is closed and the next one begins below
        // its tallest piece, even if the piece then turns out too high for the page.
        if (page.shelfLeft + size.width > kPageSize) {
            page.shelfTop += page.shelfHeight + kGap;
            page.shelfLeft = 0;
            page.shelfHeight = 0;
        }
        return page.shelfTop + size.height <= kPageSize;
    };
    // Only the last page is tried; room left on earlier ones stays unused.
    if (pages_.empty() || !fits(pages_.back())) {
        auto texture = device_.CreateTexture({kPageSize, kPageSize}, PixelFormat::Argb1555, false);
        if (!texture)
            return std::nullopt;
        // The memory copy starts as zeros, so the gaps between pieces are transparent.
        pages_.push_back({std::move(texture), std::vector<std::uint16_t>(kPageSize * kPageSize)});
    }
    Page& page = pages_.back();
    // The place is read before the shelf moves on. A first piece 44 wide lies at 0 to 43 and
    // leaves the next one to start at 45.
    const Point at{page.shelfLeft, page.shelfTop};
    page.shelfLeft += size.width + kGap;
    page.shelfHeight = std::max(page.shelfHeight, size.height);
    for (int row = 0; row < size.height; ++row) {
        std::copy_n(image.texels.begin() + static_cast<std::ptrdiff_t>(row) * size.width, size.width,
                    page.texels.begin() + static_cast<std::ptrdiff_t>(at.y + row) * kPageSize + at.x);
    }
    // Without this mark Upload passes the page over and the new piece never reaches the device.
    page.changed = true;
    // The whole image took its place on the shelf, but the piece reports the left half alone; the
    // grey copy starts one piece width to the right.
    const Size piece{partialCopy ? size.width / 2 : size.width, size.height};
    return AtlasPiece{page.texture.get(),
                      {at.x, at.y, at.x + piece.width - 1, at.y + piece.height - 1},
                      piece,
                      {kPageSize, kPageSize},
                      partialCopy};
}

void CWorldTextureTables::Upload()
{
    for (Page& page : pages_) {
        if (!page.changed)
            continue;
        page.changed = false;
        const LockedPixels locked = page.texture->Lock();
        if (locked.bits != nullptr) {
            for (int row = 0; row < kPageSize; ++row)
                std::memcpy(static_cast<std::uint8_t*>(locked.bits) + static_cast<std::ptrdiff_t>(row) * locked.pitch,
                            page.texels.data() + static_cast<std::ptrdiff_t>(row) * kPageSize, kPageSize * 2);
        }
        page.texture->Unlock();
    }
}

bool CWorldTextureTables::Load(const std::string& folder)
{
    // The text is only a view into the mapped file, which is open for this statement alone, so the
    // plan has to be taken in fully before it ends.
    if (const auto terrain = FileMapping::Open(folder + "/tile256.txt"))
        LoadTerrainPlan(
            std::string_view(reinterpret_cast<const char*>(terrain->Data().data()), terrain->Data().size()));
    if (const auto plan = FileMapping::Open(folder + "/blueprints.tbp"))
        LoadStaticArtPlan(plan->Data());
    // The text is copied, as the mapping closes on return. A missing file gives an empty text and
    // so no variants.
    const auto text = [&](const char* name) {
        const auto file = FileMapping::Open(folder + "/" + name);
        return file ? std::string(reinterpret_cast<const char*>(file->Data().data()), file->Data().size())
                    : std::string();
    };
    LoadVariantTables(text("art.def"), text("texterr.def"));
    // Of all the files only these two decide the result; the plans before them may be missing, and
    // what was read from them stays loaded even when this returns false.
    const auto atlases = FileMapping::Open(folder + "/antx256.bin");
    const auto frames = FileMapping::Open(folder + "/anim256.bin");
    if (!atlases || !frames)
        return false;
    LoadAnimationPlan(atlases->Data(), frames->Data());
    return true;
}

void CWorldTextureTables::LoadAnimationPlan(ByteSpan atlases, ByteSpan frames)
{
    constexpr std::size_t kRecord = 20;
    constexpr int kLargestSide = 4096;
    const auto records = [](ByteSpan bytes, auto use) {
        // Five 4-byte numbers make a record of 20 bytes; a shorter rest at the end is ignored.
        for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
            ByteReader reader(bytes.subspan(at, kRecord));
            // Read in separate statements because the order in which arguments are evaluated is
            // not fixed.
            const int a = static_cast<std::int32_t>(reader.U32());
            const int b = static_cast<std::int32_t>(reader.U32());
            const int c = static_cast<std::int32_t>(reader.U32());
            const int d = static_cast<std::int32_t>(reader.U32());
            const int e = static_cast<std::int32_t>(reader.U32());
            use(a, b, c, d, e);
        }
    };
    const auto side = [](int value) { return value >= 1 && value <= kLargestSide; };
    records(atlases, [&](int index, int cellWidth, int cellHeight, int width, int height) {
        // An atlas is at least 256 square; a cell must fit inside it.
        width = std::max(width, 256);
        height = std::max(height, 256);
        // The first record for an index holds. Atlases have to be read before the frames, which
        // are checked against their sizes.
        if (index < 0 || index >= kAnimAtlasCount || animAtlases_.contains(index) || !side(width) || !side(height) ||
            !side(cellWidth) || !side(cellHeight) || cellWidth > width || cellHeight > height)
            return;
        AnimAtlas& atlas = animAtlases_[index];
        atlas.size = {width, height};
        atlas.cell = {cellWidth, cellHeight};
    });
    int lastGroup = -1;
    int number = 0;
    records(frames, [&](int group, int frameId, int atlasIndex, int x, int y) {
        // Frames are numbered by their place in an unbroken run of one group, and records rejected
        // below count too. Ids 100, 101 and 102 of group 7 become frames 0, 1 and 2, and stay so
        // if 101 is left out.
        number = group == lastGroup ? number + 1 : 0;
        lastGroup = group;
        const auto atlas = animAtlases_.find(atlasIndex);
        if (group < 0 || group >= kAnimGroupCount || frameId < 0 || frameId >= kAnimFrameIdCount ||
            atlas == animAtlases_.end() || animFrames_.contains(frameId))
            return;
        // A cell that would reach out of its atlas is left out.
        const Size cell = atlas->second.cell;
        if (x < 0 || y < 0 || x + cell.width > atlas->second.size.width || y + cell.height > atlas->second.size.height)
            return;
        // Only frame 0 can open a group, and the first one recorded stays. A group whose frame 0
        // was rejected has no start and is not found.
        if (number == 0)
            animFirstFrames_.emplace(group, frameId);
        animFrames_[frameId] = {number, group, atlasIndex, {x, y}};
        atlas->second.frames.push_back(frameId);
    });
}

int CWorldTextureTables::GetAnimFirstFrame(int group) const
{
    const auto found = animFirstFrames_.find(group);
    return found != animFirstFrames_.end() ? found->second : -1;
}

const AnimFramePiece* CWorldTextureTables::FindAnimFrame(int group, int frame)
{
    const int first = GetAnimFirstFrame(group);
    if (first < 0 || frame < 0)
        return nullptr;
    const auto entry = animFrames_.find(first + frame);
    // The id is only a guess from the first frame. If group 7 has ids 100 to 102, frame 3 leads to
    // 103, which may belong to another group; the check turns that into null.
    if (entry == animFrames_.end() || entry->second.group != group || entry->second.number != frame)
        return nullptr;
    AnimAtlas& atlas = animAtlases_.at(entry->second.atlas);
    // The first request for any frame builds the whole atlas with all its frames, so that call is
    // a slow one.
    BuildAnimAtlas(atlas);
    const auto piece = atlas.pieces.find(first + frame);
    // A frame whose record could not be read has no piece, although the plan names it.
    return piece != atlas.pieces.end() && piece->second.piece.texture != nullptr ? &piece->second : nullptr;
}

void CWorldTextureTables::BuildAnimAtlas(AnimAtlas& atlas)
{
    if (atlas.built)
        return;
    // Set before the texture is made, so a device that fails is not asked again for every frame.
    atlas.built = true;
    atlas.texture = device_.CreateTexture(atlas.size, PixelFormat::Argb1555, false);
    if (!atlas.texture)
        return;
    std::vector<std::uint16_t> texels(static_cast<std::size_t>(atlas.size.width * atlas.size.height));
    std::vector<Pixel> frame;
    for (const int id : atlas.frames) {
        const AnimFrameEntry& entry = animFrames_.at(id);
        const std::optional<AnimFrameRecord> record = FetchAnimFrame({.group = entry.group, .frame = entry.number});
        if (!record || record->size.width <= 0 || record->size.height <= 0)
            continue;
        // The frame is drawn about its anchor into a buffer of its own size, then copied into its cell.
        const Size size{std::min(record->size.width, atlas.cell.width),
                        std::min(record->size.height, atlas.cell.height)};
        // The buffer keeps the full size of the frame, even where the cell is smaller, so drawing
        // stays inside it; the copy below takes only what fits the cell. Refilling with 0 clears
        // the frame before it.
        frame.assign(static_cast<std::size_t>(record->size.width) * static_cast<std::size_t>(record->size.height), 0);
        const Surface surface(frame.data(), record->size.width, Rect::At({}, record->size));
        // The anchor is measured from the top left of the frame. A centre of (20, 5) and a height
        // of 60 put it at (20, 65).
        const Point anchor{record->center.x, record->center.y + record->size.height};
        DrawAnimFrame(surface, {anchor, false}, record->runs, PixelRun(record->palette), 0);
        for (int row = 0; row < size.height; ++row) {
            for (int column = 0; column < size.width; ++column) {
                const Pixel pixel = frame[TexelIndex(column, row, record->size.width)];
                if (pixel != 0)
                    texels[TexelIndex(entry.at.x + column, entry.at.y + row, atlas.size.width)] = Opaque(pixel);
            }
        }
        AtlasPiece piece{.texture = atlas.texture.get(),
                         .rect = {entry.at.x, entry.at.y, entry.at.x + size.width - 1, entry.at.y + size.height - 1},
                         .size = size,
                         .textureSize = atlas.size};
        // The negated anchor is the way from the point where the body stands to the top left of
        // the piece: (-20, -65) for an anchor of (20, 65).
        atlas.pieces[id] = {piece, -anchor};
    }
    UploadTexels(*atlas.texture, texels, atlas.size);
}

void CWorldTextureTables::LoadTerrainPlan(std::string_view text)
{
    constexpr int kSmallSide = 64;
    constexpr int kLargeSide = 128;
    terrainTextures_.resize(kTerrainTextureCount);
    // Line by line: a line that is not two numbers is skipped, never read again and again.
    while (!text.empty()) {
        // A last line without a line end is taken up to the end of the text, and the cut below is
        // limited as well, as removing more than is left is undefined.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string line(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        int id = 0;
        int number = 0;
        if (std::sscanf(line.c_str(), "%d %d", &id, &number) != 2 || id < 0 || id >= kFirstStaticArt || number < 0 ||
            number >= kTerrainTextureCount || terrainTiles_.contains(id))
            continue;
        const MulRecord map = GetMulRecord(DataFile::TextureIndex, DataFile::Texture, GetLandTileData(id).textureId);
        // The size in bytes must agree with the kind: 64 x 64 texels of 2 bytes are 0x2000, and
        // 128 x 128 are 0x8000. Anything else counts as no texture.
        const int side = map.extra == 0 && map.data.size() == 0x2000   ? kSmallSide
                         : map.extra == 1 && map.data.size() == 0x8000 ? kLargeSide
                                                                       : 0;
        if (side == 0) {
            // The empty entry is kept on purpose by the lookup's rules: the id is then known,
            // draws nothing, does not take the fallback, and ignores later lines.
            terrainTiles_[id] = {};
            continue;
        }
        TerrainTexture& texture = terrainTextures_[static_cast<std::size_t>(number)];
        // Places are not in the file but follow from the order of its lines, so skipping or
        // reordering a tile that takes a place would shift those after it.
        const std::optional<Point> at = PlaceTerrainTile(texture, side);
        terrainTiles_[id] = {number, side, at};
        if (at)
            texture.tiles.emplace_back(GetLandTileData(id).textureId, *at);
    }
}

std::optional<Point> CWorldTextureTables::PlaceTerrainTile(TerrainTexture& texture, int side)
{
    constexpr int kBlock = 128;
    constexpr int kBlocksAcross = kTerrainSide / kBlock;
    // Blocks of 128 are numbered row by row from the top left. Small tiles fill them forwards,
    // four to a block, while large tiles take one each and go backwards, until the two meet.
    const auto block = [](Point at) { return at.y / kBlock * kBlocksAcross + at.x / kBlock; };
    if (side == kBlock) {
        // The last block that small tiles have touched. With the counter at 0 the cursor stands on
        // a fresh block, so the one before it counts: at block 3 a large tile may still take 3,
        // but not once a small tile lies there.
        const int small = block(texture.smallCursor) - (texture.smallCounter == 0 ? 1 : 0);
        if (small >= block(texture.largeCursor) || texture.largeCursor.y < 0)
            return std::nullopt;
        const Point at = texture.largeCursor;
        texture.largeCursor.x -= kBlock;
        // Past the left edge the cursor goes to the right end of the row above. Above the first
        // row y turns negative, which the check before takes as full.
        if (texture.largeCursor.x < 0)
            texture.largeCursor = {kTerrainSide - kBlock, texture.largeCursor.y - kBlock};
        return at;
    }
    // The large cursor stands on a block that is still free, so small tiles may use that one but
    // none after it: with the cursor on block 5, block 5 is allowed and 6 is not.
    if (block(texture.smallCursor) >= block(texture.largeCursor) + 1 || texture.smallCursor.y >= kTerrainSide)
        return std::nullopt;
    // Four steps walk through a block and on to the next: (0, 0), (64, 0), (0, 64), (64, 64), then
    // (128, 0).
    constexpr Point kSteps[] = {{64, 0}, {-64, 64}, {64, 0}, {64, -64}};
    const Point at = texture.smallCursor;
    texture.smallCursor = texture.smallCursor + kSteps[texture.smallCounter];
    texture.smallCounter = (texture.smallCounter + 1) % 4;
    if (texture.smallCursor.x >= kTerrainSide)
        texture.smallCursor = {0, texture.smallCursor.y + kBlock};
    return at;
}

DeviceTexture* CWorldTextureTables::BuildTerrainTexture(TerrainTexture& texture)
{
    if (texture.built)
        return texture.texture.get();
    texture.built = true;
    texture.texture = device_.CreateTexture({kTerrainSide, kTerrainSide}, PixelFormat::Argb1555, false);
    if (!texture.texture)
        return nullptr;
    std::vector<std::uint16_t> texels(kTerrainSide * kTerrainSide);
    for (const auto& [record, at] : texture.tiles) {
        const MulRecord map = GetMulRecord(DataFile::TextureIndex, DataFile::Texture, record);
        // The kind alone is enough here, as the plan took in only records whose size agrees with
        // it.
        const int side = map.extra == 0 ? kSmallTerrainSide : kLargeTerrainSide;
        const PixelRun pixels(map.data);
        for (int y = 0; y < side && y * side < pixels.Count(); ++y) {
            // The alpha bit is set on every texel, a 0 included, so black ground stays solid where
            // Opaque would leave a hole.
            for (int x = 0; x < side && at.x + x < kTerrainSide && at.y + y < kTerrainSide; ++x)
                texels[TexelIndex(at.x + x, at.y + y, kTerrainSide)] =
                    static_cast<std::uint16_t>(pixels[y * side + x] | kOpaque);
        }
    }
    UploadTexels(*texture.texture, texels, {kTerrainSide, kTerrainSide});
    return texture.texture.get();
}

void CWorldTextureTables::LoadStaticArtPlan(ByteSpan plan)
{
    ByteReader reader(plan);
    const int version = reader.U8();
    if (version == 2) {
        // In version 2 a length byte comes first, then that many bytes, then two more; none of
        // them is used.
        reader.Skip(reader.U8());
        reader.Skip(2);
    } else if (version != 1) {
        return;
    }
    const int atlasCount = reader.I16();
    if (atlasCount <= 0 || atlasCount > kMaxStaticAtlases)
        return;
    // Set only once the header has been accepted, as from here on FindArt sends all static art to
    // the plan. A plan refused above leaves the packed pages in use.
    staticPlan_ = true;
    placements_.assign(kFirstStaticArt, std::nullopt);
    plannedArt_.assign(kFirstStaticArt, std::nullopt);
    for (int index = 0; index < atlasCount && reader.Ok(); ++index) {
        if (version == 2)
            reader.Skip(2);
        // Braces fix the order from left to right, so the width is read before the height; the
        // arguments of a function would not promise that.
        const Size size{reader.I16(), reader.I16()};
        const int pieces = reader.U8();
        StaticAtlas atlas{size};
        // An atlas larger than the device allows gets no pieces, but its records are still read,
        // so that the reader stands at the next atlas afterwards.
        const bool usable = size.width > 0 && size.height > 0 && size.width <= device_.GetMaxTextureSize().width &&
                            size.height <= device_.GetMaxTextureSize().height;
        for (int i = 0; i < pieces && reader.Ok(); ++i) {
            const int number = reader.I16();
            const Point at{reader.I16(), reader.I16()};
            if (!usable || number < 0 || number >= kFirstStaticArt || placements_[static_cast<std::size_t>(number)])
                continue;
            const ArtImage art = GetArtImage(number);
            const bool partialHue = TileFlags{GetStaticTileData(number).flags}.Has(TileFlag::PartialHue);
            const Size piece = art.GetSize();
            // Partial-hue art needs room for its copy: 30 wide at x = 100 reaches to 160, not 130.
            const int width = piece.width * (partialHue ? 2 : 1);
            // A piece, or its grey copy, that would reach outside its atlas is left out.
            if (!art || at.x < 0 || at.y < 0 || at.x + width > size.width || at.y + piece.height > size.height)
                continue;
            placements_[static_cast<std::size_t>(number)] = Placement{index, at, piece};
            atlas.pieces.push_back(number);
        }
        // Atlases without any piece are stored too, as a placement refers to its atlas by
        // position.
        staticAtlases_.push_back(std::move(atlas));
    }
}

const AtlasPiece* CWorldTextureTables::FindPlannedArt(int number)
{
    if (!placements_[static_cast<std::size_t>(number)])
        number = 0; // art without a place draws art 0, and nothing when that has none either
    // Cached under the number actually drawn, so all art without a place shares the entry of art
    // 0.
    std::optional<AtlasPiece>& known = plannedArt_[static_cast<std::size_t>(number)];
    if (known)
        return &*known;
    const std::optional<Placement>& placement = placements_[static_cast<std::size_t>(number)];
    if (!placement)
        return nullptr;
    StaticAtlas& atlas = staticAtlases_[static_cast<std::size_t>(placement->atlas)];
    // A failed build is not kept in the cache here, but the atlas remembers it, so later requests
    // get null without another try.
    DeviceTexture* texture = BuildStaticAtlas(atlas);
    if (texture == nullptr)
        return nullptr;
    known = AtlasPiece{texture,
                       {placement->at.x, placement->at.y, placement->at.x + placement->size.width - 1,
                        placement->at.y + placement->size.height - 1},
                       placement->size,
                       atlas.size,
                       TileFlags{GetStaticTileData(number).flags}.Has(TileFlag::PartialHue)};
    return &*known;
}

DeviceTexture* CWorldTextureTables::BuildStaticAtlas(StaticAtlas& atlas)
{
    if (atlas.built)
        return atlas.texture.get();
    atlas.built = true;
    atlas.texture = device_.CreateTexture(atlas.size, PixelFormat::Argb1555, false);
    if (!atlas.texture)
        return nullptr;
    std::vector<std::uint16_t> texels(static_cast<std::size_t>(atlas.size.width * atlas.size.height));
    std::vector<Rect> greyCopies;
    for (const int number : atlas.pieces) {
        const std::optional<Placement>& placed = placements_[static_cast<std::size_t>(number)];
        if (!placed)
            continue;
        const Placement& placement = *placed;
        const ArtImage art = GetArtImage(number);
        const bool partialHue = TileFlags{GetStaticTileData(number).flags}.Has(TileFlag::PartialHue);
        // The copy begins where the art ends: art 30 wide at x = 100 has its copy at x = 130.
        if (partialHue)
            greyCopies.push_back(Rect::At({placement.at.x + placement.size.width, placement.at.y}, placement.size));
        for (int row = 0; row < placement.size.height; ++row) {
            art.ForEachRun(row, [&](int column, PixelRun run) {
                for (int i = 0; i < run.Count() && column + i < placement.size.width; ++i) {
                    const std::size_t at =
                        TexelIndex(placement.at.x + column + i, placement.at.y + row, atlas.size.width);
                    // Here the copy takes every pixel of the art, coloured ones too; they are
                    // removed only after the upload.
                    texels[at] = Opaque(run[i]);
                    if (partialHue)
                        texels[at + static_cast<std::size_t>(placement.size.width)] = Opaque(run[i]);
                }
                return true;
            });
        }
    }
    // The grey filter works on the texture itself, so the texels must be there first; an upload
    // after it would bring the coloured pixels back.
    UploadTexels(*atlas.texture, texels, atlas.size);
    // The copy to the right keeps only the grey pixels, which a partial hue tints.
    for (const Rect& copy : greyCopies)
        KeepGreyPixels(*atlas.texture, copy.left, copy.top, copy.Width(), copy.Height());
    return atlas.texture.get();
}
